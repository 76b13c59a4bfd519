// The player's manual written beside the game: well-formed RTF whose text reads right.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string LeeManual() {
    std::ifstream f("Manual.rtf", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The text of the document as a reader shows it, in UTF-8: groups and control words dropped,
// Unicode escapes decoded with their fallback skipped, paragraph and tab marks kept as spaces.
// Fails the test on any construct a reader would not accept.
std::string TextoDe(const std::string& rtf) {
    std::string texto;
    int nivel = 0;
    int saltaDestino = -1;  // level of a destination group ({\fonttbl ...}) being skipped
    int saltar = 0;          // fallback characters still to skip after \uN
    auto pon = [&](uint32_t cp) {
        if (saltaDestino >= 0) return;
        if (cp < 0x80) {
            texto += char(cp);
        } else if (cp < 0x800) {
            texto += char(0xC0 | (cp >> 6));
            texto += char(0x80 | (cp & 0x3F));
        } else {
            texto += char(0xE0 | (cp >> 12));
            texto += char(0x80 | ((cp >> 6) & 0x3F));
            texto += char(0x80 | (cp & 0x3F));
        }
    };
    for (size_t i = 0; i < rtf.size();) {
        const unsigned char c = static_cast<unsigned char>(rtf[i]);
        EXPECT_LT(c, 0x80) << "byte outside ASCII at " << i;
        if (c == '{') {
            nivel++;
            i++;
        } else if (c == '}') {
            if (saltaDestino == nivel) saltaDestino = -1;
            nivel--;
            EXPECT_GE(nivel, 0) << "unbalanced } at " << i;
            i++;
        } else if (c == '\\') {
            i++;
            if (i >= rtf.size()) break;
            const char d = rtf[i];
            if (d == '\\' || d == '{' || d == '}') {
                if (saltar > 0) saltar--;
                else pon(uint32_t(d));
                i++;
            } else if (d == '\'') {
                EXPECT_LE(i + 2, rtf.size() - 1);
                const int v = std::stoi(rtf.substr(i + 1, 2), nullptr, 16);
                if (saltar > 0) saltar--;
                else pon(uint32_t(v));
                i += 3;
            } else if (std::isalpha(static_cast<unsigned char>(d))) {
                size_t j = i;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) j++;
                const std::string palabra = rtf.substr(i, j - i);
                size_t k = j;
                if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) {
                    k++;
                    while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) k++;
                }
                const std::string numero = rtf.substr(j, k - j);
                if (k < rtf.size() && rtf[k] == ' ') k++;  // the delimiter space belongs to the word
                i = k;
                if (palabra == "u") {
                    int n = std::stoi(numero);
                    pon(uint32_t(n < 0 ? n + 65536 : n));
                    saltar = 1;
                } else if (palabra == "par" || palabra == "tab") {
                    pon(' ');
                } else if (palabra == "bullet") {
                    pon(0x2022);
                } else if (palabra == "fonttbl" || palabra == "colortbl" || palabra == "info") {
                    saltaDestino = nivel;
                }
            } else {
                ADD_FAILURE() << "unknown control symbol \\" << d << " at " << i;
                i++;
            }
        } else {
            if (c != '\n' && c != '\r') {
                if (saltar > 0) saltar--;
                else pon(c);
            }
            i++;
        }
    }
    EXPECT_EQ(nivel, 0) << "groups left open";
    return texto;
}

TEST(Manual, RtfBienFormadoConSuTexto) {
    const std::string rtf = LeeManual();
    ASSERT_FALSE(rtf.empty()) << "Manual.rtf missing beside the game";
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_EQ(rtf[rtf.find_last_not_of("\n")], '}');
    const std::string texto = TextoDe(rtf);
    // Every key and mouse action, the panel, the screens and the two looks, accents intact.
    for (const char* s : {"Flecha arriba o A", "Flecha abajo o Z", "Espacio", "Control", "F8", "F11",
                          "F12", "F1", "F2", "Esc", "Botón izquierdo", "Botón derecho",
                          "LIBRES", "ABDUCIDAS", "SALVADAS", "LIBERADAS", "MUERTAS", "ESCUDO",
                          "ENERGIA", "NIVEL COMPLETADO", "GAME OVER", "Spectrum", "Nivel 5",
                          "energía", "ñ", "Enhorabuena", "minimapa"})
        EXPECT_NE(texto.find(s), std::string::npos) << s;
}

// A level is lost when the share alive falls to its threshold, not below it: with 100 people the
// threshold's own count of deaths already ends the game. The manual says so for every level and
// never asks for "at least" the threshold alive.
TEST(Manual, PerderAlLlegarAlUmbral) {
    const std::string texto = TextoDe(LeeManual());
    for (int nivel = 1; nivel <= 4; nivel++) {
        const int umbral = 40 + 10 * nivel;
        const std::string linea = "Nivel " + std::to_string(nivel) + ":";
        const size_t desde = texto.find(linea);
        ASSERT_NE(desde, std::string::npos) << linea;
        const std::string punto = texto.substr(desde, texto.find("Nivel", desde + 1) - desde);
        EXPECT_NE(punto.find("Umbral del " + std::to_string(umbral) + " %"), std::string::npos) << punto;
        EXPECT_NE(punto.find("muerte número " + std::to_string(100 - umbral) + " termina"),
                  std::string::npos) << punto;
    }
    EXPECT_NE(texto.find("baja hasta ese umbral"), std::string::npos);
    EXPECT_EQ(texto.find("al menos el"), std::string::npos);
}

}  // namespace
