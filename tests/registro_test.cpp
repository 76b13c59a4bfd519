// What the build writes beside the game, against the record kept in tests/registro/. The
// catalogue test only proves the files agree with the painters; this one proves the painters,
// the sound synthesis, the map writer and the manual writer still make what was looked at and
// listened to when the record was written. Each file that differs is named, with where.
//
// Exact files (the cell map, the manual) are recorded whole or line by line. Pictures and
// sounds go through libm, and the MP3s through the encoder and decoder, whose versions may move
// a pixel or a sample: they are recorded in a form that tolerates that and still shows a changed
// colour, a mirrored sprite, a swapped or retuned sound.
//
// An intended change of art or sound rewrites the record: REGISTRO_ESCRIBE=1 ./pruebas
// --gtest_filter='Registro.*' in the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "assets/catalogo.h"
#include "assets/sonidos.h"
#include "platform/plataforma.h"
#include "tests/apoyo/audio.h"
#include "tests/apoyo/digesto.h"

namespace {

namespace fs = std::filesystem;

const fs::path Registro = CARPETA_REGISTRO;

bool Escribiendo() {
    const char* v = std::getenv("REGISTRO_ESCRIBE");
    return v && std::string(v) == "1";
}

std::vector<std::string> Lineas(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::vector<std::string> l;
    for (std::string s; std::getline(f, s);) l.push_back(s);
    return l;
}

void EscribeLineas(const fs::path& ruta, const std::vector<std::string>& l) {
    fs::create_directories(ruta.parent_path());
    std::ofstream f(ruta, std::ios::binary);
    for (const std::string& s : l) f << s << '\n';
    ASSERT_TRUE(f.good()) << ruta.string() << ": cannot write the record";
}

// The names of the files in a folder with the given extension, sorted.
std::set<std::string> Nombres(const fs::path& carpeta, const std::vector<std::string>& extensiones) {
    std::set<std::string> n;
    if (fs::is_directory(carpeta))
        for (const auto& e : fs::directory_iterator(carpeta))
            if (std::ranges::count(extensiones, e.path().extension().string()))
                n.insert(e.path().filename().string());
    return n;
}

// How one kind of file is recorded: `graba` makes a file's record (empty, after a failure,
// when the file does not read); `compara` checks a file against its record and says what
// differs, or "".
struct TipoForma {
    std::function<std::vector<std::string>(const fs::path&)> graba;
    std::function<std::string(const fs::path&, const std::vector<std::string>&)> compara;
};

// One file against its record: what differs, headed by the file's path, or "".
std::string RevisaArchivo(const fs::path& archivo, const fs::path& registro, const TipoForma& forma) {
    if (!fs::is_regular_file(archivo)) return archivo.string() + ": the build did not write it";
    if (!fs::is_regular_file(registro)) return archivo.string() + ": not in the record";
    const std::string d = forma.compara(archivo, Lineas(registro));
    return d.empty() ? "" : archivo.string() + ": " + d;
}

// Every file the build wrote into `carpeta` against its record (file name + ".txt") in
// `registro`; a file without a record, or a record without a file, differs too.
std::vector<std::string> RevisaCarpeta(const fs::path& carpeta, const std::vector<std::string>& extensiones,
                                       const fs::path& registro, const TipoForma& forma) {
    const std::set<std::string> hechos = Nombres(carpeta, extensiones);
    std::set<std::string> anotados;
    for (const std::string& n : Nombres(registro, {".txt"})) anotados.insert(n.substr(0, n.size() - 4));
    std::vector<std::string> d;
    if (hechos.empty()) d.push_back(carpeta.string() + ": the build wrote nothing there");
    for (const std::string& n : anotados)
        if (!hechos.count(n)) d.push_back((carpeta / n).string() + ": in the record, but the build did not write it");
    for (const std::string& n : hechos)
        if (std::string e = RevisaArchivo(carpeta / n, registro / (n + ".txt"), forma); !e.empty()) d.push_back(e);
    return d;
}

void EscribeRegistro(const fs::path& archivo, const fs::path& registro, const TipoForma& forma) {
    std::vector<std::string> l = forma.graba(archivo);
    if (!l.empty()) EscribeLineas(registro, l);
}

// The test of one folder: its record rewritten when asked, else every difference a failure.
void CompruebaCarpeta(const fs::path& carpeta, const std::vector<std::string>& extensiones, const fs::path& registro,
                      const TipoForma& forma) {
    if (Escribiendo()) {
        fs::remove_all(registro);
        for (const std::string& n : Nombres(carpeta, extensiones))
            EscribeRegistro(carpeta / n, registro / (n + ".txt"), forma);
        return;
    }
    for (const std::string& d : RevisaCarpeta(carpeta, extensiones, registro, forma)) ADD_FAILURE() << d;
}

void CompruebaArchivo(const fs::path& archivo, const fs::path& registro, const TipoForma& forma) {
    if (Escribiendo())
        EscribeRegistro(archivo, registro, forma);
    else if (std::string d = RevisaArchivo(archivo, registro, forma); !d.empty())
        ADD_FAILURE() << d;
}

// ---------------------------------------------------------------- pictures

// A picture as the mean colour of square blocks (the last row and column of blocks may be cut
// short by the edge). Blocks of 8 by 8 of the picture's own pixels (the Spectrum look paints
// squares of 2), coarser only for pictures so large that the record would grow past 40000
// blocks (the towns: a street moved by one 40-pixel cell still shows).
struct TipoMedias {
    int32_t Ancho = 0, Alto = 0, Lado = 0;
    int32_t Grano = 1;  // side of the squares the picture is painted in
    std::vector<Color> Media;  // row by row
    int32_t Columnas() const { return (Ancho + Lado - 1) / Lado; }
    int32_t Filas() const { return (Alto + Lado - 1) / Lado; }
    // Pixels in block (bx, by).
    int32_t Pixeles(int32_t bx, int32_t by) const {
        return (std::min(Ancho, (bx + 1) * Lado) - bx * Lado) * (std::min(Alto, (by + 1) * Lado) - by * Lado);
    }
};

TipoMedias MediasDe(const Superficie& s, int32_t grano) {
    TipoMedias m{s.Ancho, s.Alto, 8 * grano, grano, {}};
    while (int64_t(m.Columnas()) * m.Filas() > 40000) m.Lado *= 2;
    const int32_t cols = m.Columnas();
    std::vector<uint64_t> suma(size_t(cols) * m.Filas() * 3, 0);
    for (int32_t y = 0; y < s.Alto; y++) {
        uint64_t* fila = &suma[size_t(y / m.Lado) * cols * 3];
        const Color* p = s.Px + size_t(y) * s.Paso;
        for (int32_t x = 0; x < s.Ancho; x++) {
            uint64_t* b = fila + size_t(x / m.Lado) * 3;
            b[0] += Rojo(p[x]);
            b[1] += Verde(p[x]);
            b[2] += Azul(p[x]);
        }
    }
    for (int32_t by = 0; by < m.Filas(); by++)
        for (int32_t bx = 0; bx < cols; bx++) {
            const uint64_t* b = &suma[(size_t(by) * cols + bx) * 3];
            const uint64_t n = uint64_t(m.Pixeles(bx, by));
            m.Media.push_back(RGB(int((b[0] + n / 2) / n), int((b[1] + n / 2) / n), int((b[2] + n / 2) / n)));
        }
    return m;
}

// First line "width height side grain", then one line per row of blocks, RRGGBB per block.
std::vector<std::string> TextoMedias(const TipoMedias& m) {
    std::vector<std::string> l{std::to_string(m.Ancho) + " " + std::to_string(m.Alto) + " " + std::to_string(m.Lado) +
                               " " + std::to_string(m.Grano)};
    for (int32_t by = 0; by < m.Filas(); by++) {
        std::string fila;
        for (int32_t bx = 0; bx < m.Columnas(); bx++) {
            char t[8];
            Color c = m.Media[size_t(by) * m.Columnas() + bx];
            std::snprintf(t, sizeof t, "%02X%02X%02X", Rojo(c), Verde(c), Azul(c));
            fila += t;
        }
        l.push_back(fila);
    }
    return l;
}

// Empty Ancho when the text is not a record of this form.
TipoMedias MediasDeTexto(const std::vector<std::string>& l) {
    TipoMedias m;
    if (l.empty()) return m;
    std::istringstream cab(l[0]);
    if (!(cab >> m.Ancho >> m.Alto >> m.Lado >> m.Grano) || m.Ancho <= 0 || m.Alto <= 0 || m.Lado <= 0 ||
        int32_t(l.size()) != 1 + m.Filas())
        return {};
    for (int32_t by = 0; by < m.Filas(); by++) {
        const std::string& f = l[size_t(by) + 1];
        if (int32_t(f.size()) != 6 * m.Columnas()) return {};
        for (int32_t bx = 0; bx < m.Columnas(); bx++) {
            unsigned v = unsigned(std::stoul(f.substr(size_t(bx) * 6, 6), nullptr, 16));
            m.Media.push_back(RGB(int(v >> 16), int((v >> 8) & 255), int(v & 255)));
        }
    }
    return m;
}

std::string Texto(Color c) {
    return "(" + std::to_string(Rojo(c)) + ", " + std::to_string(Verde(c)) + ", " + std::to_string(Azul(c)) + ")";
}

// A block differs when one channel's mean moved by more than one and a half of the picture's
// squares turned from black to white would move it (never less than 3 levels): what another
// libm or compiler does to an edge square or two passes, a material or a sprite changed does not.
std::string DiferenciaMedias(const TipoMedias& ahora, const TipoMedias& antes) {
    if (antes.Ancho == 0) return "the record does not read as block means";
    if (ahora.Ancho != antes.Ancho || ahora.Alto != antes.Alto)
        return std::to_string(ahora.Ancho) + " x " + std::to_string(ahora.Alto) + ", the record has " +
               std::to_string(antes.Ancho) + " x " + std::to_string(antes.Alto);
    if (ahora.Lado != antes.Lado || ahora.Grano != antes.Grano)
        return "painted in squares of " + std::to_string(ahora.Grano) + ", the record has " + std::to_string(antes.Grano);
    int32_t distintos = 0, peor = -1, cuanto = 0;
    for (int32_t by = 0; by < ahora.Filas(); by++)
        for (int32_t bx = 0; bx < ahora.Columnas(); bx++) {
            const int32_t i = by * ahora.Columnas() + bx;
            const Color a = ahora.Media[size_t(i)], b = antes.Media[size_t(i)];
            const int32_t d = std::max({std::abs(Rojo(a) - Rojo(b)), std::abs(Verde(a) - Verde(b)),
                                        std::abs(Azul(a) - Azul(b))});
            const int32_t tolera = std::max(3, 384 * ahora.Grano * ahora.Grano / ahora.Pixeles(bx, by));
            if (d > tolera) {
                distintos++;
                if (d > cuanto) cuanto = d, peor = i;
            }
        }
    if (!distintos) return "";
    const int32_t bx = peor % ahora.Columnas(), by = peor / ahora.Columnas(), l = ahora.Lado;
    return std::to_string(distintos) + " blocks of " + std::to_string(l) + " x " + std::to_string(l) +
           " pixels changed colour; the most the block at (" + std::to_string(bx * l) + ", " + std::to_string(by * l) +
           "): mean " + Texto(ahora.Media[size_t(peor)]) + ", the record has " + Texto(antes.Media[size_t(peor)]);
}

// The Spectrum look's pictures are painted in squares of 2 by 2 pixels.
int32_t GranoDe(const fs::path& ruta) { return ruta.filename().string().find("Spectrum") != std::string::npos ? 2 : 1; }

std::vector<std::string> GrabaDibujo(const fs::path& ruta) {
    Superficie s;
    std::string error;
    if (!CargaBMP(s, ruta.string(), error)) {
        ADD_FAILURE() << error;
        return {};
    }
    return TextoMedias(MediasDe(s, GranoDe(ruta)));
}

std::string ComparaDibujo(const fs::path& ruta, const std::vector<std::string>& registro) {
    Superficie s;
    std::string error;
    if (!CargaBMP(s, ruta.string(), error)) return error;
    return DiferenciaMedias(MediasDe(s, GranoDe(ruta)), MediasDeTexto(registro));
}

const fs::path Build() { return CarpetaBinario(); }

const TipoForma FormaDibujo{GrabaDibujo, ComparaDibujo};

TEST(Registro, CadaDibujoEsElAnotado) {
    CompruebaCarpeta(Build() / CarpetaDibujos, {".bmp"}, Registro / CarpetaDibujos, FormaDibujo);
}

// The Spectrum look's town, one picture the size of the town.
TEST(Registro, LaCiudadSpectrumEsLaAnotada) {
    CompruebaArchivo(Build() / "MapaSpectrum.bmp", Registro / "MapaSpectrum.bmp.txt", FormaDibujo);
}

// ---------------------------------------------------------------- the cell map

// Exact: the two last indexes, then every cell's code in hex, one line per row of cells.
std::vector<std::string> GrabaMapa(const fs::path& ruta) {
    const Bytes b = Lee(ruta);
    if (b.size() < 4) {
        ADD_FAILURE() << ruta.string() << ": shorter than its header";
        return {};
    }
    const uint32_t ancho = LE(b, 0, 2) + 1;
    std::vector<std::string> l{std::to_string(LE(b, 0, 2)) + " " + std::to_string(LE(b, 2, 2))};
    for (size_t p = 4; p < b.size(); p += ancho) {
        std::string fila;
        for (size_t k = p; k < std::min(b.size(), p + ancho); k++) {
            char t[4];
            std::snprintf(t, sizeof t, "%02X", b[k]);
            fila += t;
        }
        l.push_back(fila);
    }
    return l;
}

std::string ComparaMapa(const fs::path& ruta, const std::vector<std::string>& registro) {
    const std::vector<std::string> ahora = GrabaMapa(ruta);
    if (ahora.empty()) return "does not read";
    if (registro.empty()) return "the record is empty";
    if (ahora[0] != registro[0]) return "last indexes " + ahora[0] + ", the record has " + registro[0];
    if (ahora.size() != registro.size())
        return std::to_string(ahora.size() - 1) + " rows of cells, the record has " + std::to_string(registro.size() - 1);
    int32_t distintas = 0;
    std::string primera;
    for (size_t f = 1; f < ahora.size(); f++) {
        if (ahora[f].size() != registro[f].size()) return "row " + std::to_string(f - 1) + " has another length";
        for (size_t c = 0; c < ahora[f].size(); c += 2)
            if (ahora[f].compare(c, 2, registro[f], c, 2) != 0 && !distintas++)
                primera = "; the first at column " + std::to_string(c / 2) + ", row " + std::to_string(f - 1) + ": code 0x" +
                          ahora[f].substr(c, 2) + ", the record has 0x" + registro[f].substr(c, 2);
    }
    return distintas ? "changed cells: " + std::to_string(distintas) + primera : "";
}

const TipoForma FormaMapa{GrabaMapa, ComparaMapa};

TEST(Registro, ElMapaDeCeldasEsElAnotado) {
    CompruebaArchivo(Build() / "MapaDim.map", Registro / "MapaDim.map.txt", FormaMapa);
}

// ---------------------------------------------------------------- the manual

// Exact, and a changed line is named: one 64-bit FNV-1a digest per line of the file.
uint64_t Digesto(const std::string& s) {
    uint64_t h = DigestoVacio;
    MezclaBytes(h, s.data(), s.size());
    return h;
}

std::vector<std::string> GrabaManual(const fs::path& ruta) {
    std::vector<std::string> l;
    for (const std::string& s : Lineas(ruta)) {
        char t[20];
        std::snprintf(t, sizeof t, "%016llX", static_cast<unsigned long long>(Digesto(s)));
        l.push_back(t);
    }
    return l;
}

std::string ComparaManual(const fs::path& ruta, const std::vector<std::string>& registro) {
    const std::vector<std::string> texto = Lineas(ruta), ahora = GrabaManual(ruta);
    int32_t distintas = 0;
    std::string cuales;
    for (size_t i = 0; i < std::min(ahora.size(), registro.size()); i++)
        if (ahora[i] != registro[i] && distintas++ < 3)
            cuales += "; line " + std::to_string(i + 1) + " now reads: " + texto[i].substr(0, 240);
    std::string d = distintas ? "changed lines: " + std::to_string(distintas) + cuales : "";
    if (ahora.size() != registro.size())
        d = std::to_string(ahora.size()) + " lines, the record has " + std::to_string(registro.size()) +
            (d.empty() ? "" : "; " + d);
    return d;
}

const TipoForma FormaManual{GrabaManual, ComparaManual};

TEST(Registro, ElManualEsElAnotado) {
    CompruebaArchivo(Build() / "Manual.rtf", Registro / "Manual.rtf.txt", FormaManual);
}

// ---------------------------------------------------------------- sounds

// A sound as its length and, per 10 ms window, its loudness (RMS) and how often it crosses zero
// (a measure of pitch).
constexpr size_t Ventana = MuestrasPorSegundo / 100;
struct TipoHuella {
    size_t Muestras = 0;
    std::vector<int32_t> Rms, Cruces;
};

// Zero crossings are counted on the sound smoothed over 8 samples (a low-pass near 5 kHz): the
// hiss an encoder adds or takes above that does not count, the pitch does.
TipoHuella HuellaDe(const std::vector<int16_t>& m) {
    TipoHuella h{m.size(), {}, {}};
    int32_t suma = 0, signo = 0;
    for (size_t v = 0; v < m.size(); v += Ventana) {
        const size_t fin = std::min(m.size(), v + Ventana);
        double e = 0;
        int32_t cruces = 0;
        for (size_t k = v; k < fin; k++) {
            e += double(m[k]) * m[k];
            suma += m[k] - (k >= 8 ? m[k - 8] : 0);
            const int32_t ahora = suma > 0 ? 1 : suma < 0 ? -1 : signo;
            if (signo && ahora != signo) cruces++;
            signo = ahora;
        }
        h.Rms.push_back(int32_t(std::lround(std::sqrt(e / double(fin - v)))));
        h.Cruces.push_back(cruces);
    }
    return h;
}

std::string Lista(const std::vector<int32_t>& v) {
    std::string s;
    for (int32_t x : v) s += " " + std::to_string(x);
    return s;
}

std::vector<int32_t> Numeros(const std::string& linea, const std::string& clave) {
    std::istringstream e(linea);
    std::string k;
    std::vector<int32_t> v;
    if (!(e >> k) || k != clave) return {};
    for (int32_t x; e >> x;) v.push_back(x);
    return v;
}

std::vector<std::string> GrabaSonido(const fs::path& ruta) {
    const std::vector<int16_t> m = LeeSonido(ruta);
    if (m.empty()) {
        ADD_FAILURE() << ruta.string() << ": does not read as PCM WAV or tagged MP3";
        return {};
    }
    const TipoHuella h = HuellaDe(m);
    return {"muestras " + std::to_string(h.Muestras), "rms" + Lista(h.Rms), "cruces" + Lista(h.Cruces)};
}

std::string Segundos(size_t ventana) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2f s", double(ventana * Ventana) / MuestrasPorSegundo);
    return t;
}

// The length is exact (the MP3s carry their padding in the tag). The tolerances take what two
// encodings of the same samples differ by, twice over: in one window the loudness may move by a
// quarter plus a little, on average by 12 %; the pitch, counted over the windows loud enough
// to have one, by 4 % (a semitone is 6 %).
std::string ComparaSonido(const fs::path& ruta, const std::vector<std::string>& registro) {
    const std::vector<int16_t> m = LeeSonido(ruta);
    if (m.empty()) return "does not read as PCM WAV or tagged MP3";
    const TipoHuella h = HuellaDe(m);
    const std::vector<int32_t> rms = Numeros(registro.size() == 3 ? registro[1] : "", "rms"),
                               cruces = Numeros(registro.size() == 3 ? registro[2] : "", "cruces");
    if (registro.size() != 3 || rms.size() != cruces.size())
        return "the record does not read as a sound's length, loudness and crossings";
    if (registro[0] != "muestras " + std::to_string(h.Muestras))
        return std::to_string(h.Muestras) + " samples long, the record has " + registro[0];
    if (rms.size() != h.Rms.size()) return "the record has another number of windows";
    int32_t distintas = 0;
    size_t primera = 0;
    double diferencia = 0, total = 0;
    int64_t cruzan = 0, cruzaban = 0;
    for (size_t v = 0; v < rms.size(); v++) {
        const int32_t d = std::abs(h.Rms[v] - rms[v]);
        if (d > std::max(h.Rms[v], rms[v]) / 4 + 500 && !distintas++) primera = v;
        diferencia += d;
        total += rms[v];
        if (rms[v] > 1000) {
            cruzan += h.Cruces[v];
            cruzaban += cruces[v];
        }
    }
    std::string d;
    if (distintas)
        d = "loudness changed in " + std::to_string(distintas) + " windows of 10 ms; at " + Segundos(primera) +
            " RMS " + std::to_string(h.Rms[primera]) + ", the record has " + std::to_string(rms[primera]);
    else if (diferencia > 0.12 * total)
        d = "loudness changed by " + std::to_string(int(100 * diferencia / total)) + " % on average";
    if (std::abs(cruzan - cruzaban) > 0.04 * double(cruzaban))
        d += std::string(d.empty() ? "" : "; ") + "pitch changed: " + std::to_string(cruzan) +
             " zero crossings in the loud windows, the record has " + std::to_string(cruzaban);
    return d;
}

const TipoForma FormaSonido{GrabaSonido, ComparaSonido};

TEST(Registro, CadaSonidoEsElAnotado) {
    CompruebaCarpeta(Build() / "Sonidos", {".wav", ".mp3"}, Registro / "Sonidos", FormaSonido);
}

// The record's checks themselves, on copies of the build's files spoiled as a faulty painter,
// synthesis or writer would spoil them: each is named with what changed, and an untouched copy
// passes. Should a tolerance grow until a fault a player notices slips through, this fails.
TEST(Registro, UnCambioQueSeNotaNombraSuArchivo) {
    const fs::path dir = fs::temp_directory_path() / ("registro_" + std::to_string(getpid()));
    auto dibujo = [](const fs::path& f, const std::function<void(Superficie&)>& cambia) {
        Superficie s;
        std::string error;
        ASSERT_TRUE(CargaBMP(s, f.string(), error)) << error;
        cambia(s);
        ASSERT_TRUE(GuardaBMP(s, f.string()));
    };
    struct Caso {
        const char* nombre;
        std::string archivo, registro;  // relative to the build folder and to the record
        const TipoForma* forma;
        std::function<void(const fs::path&)> estropea;
        const char* dice;
    } casos[] = {
        {"untouched", "Dibujos/FormSprites.VehiculoE1.bmp", "Dibujos/FormSprites.VehiculoE1.bmp.txt", &FormaDibujo,
         [](const fs::path&) {}, ""},
        {"a car facing the other way", "Dibujos/FormSprites.VehiculoE1.bmp", "Dibujos/FormSprites.VehiculoE1.bmp.txt",
         &FormaDibujo,
         [&](const fs::path& f) {
             dibujo(f, [](Superficie& s) {
                 for (int32_t y = 0; y < s.Alto; y++) std::reverse(s.Px + y * s.Paso, s.Px + y * s.Paso + s.Ancho);
             });
         },
         "blocks of 8 x 8 pixels changed colour"},
        {"the traffic lights a shade redder", "Dibujos/FormSprites.Semaforos.bmp",
         "Dibujos/FormSprites.Semaforos.bmp.txt", &FormaDibujo,
         [&](const fs::path& f) {
             dibujo(f, [](Superficie& s) {
                 for (int32_t y = 0; y < s.Alto; y++)
                     for (int32_t x = 0; x < s.Ancho; x++) {
                         Color& c = s.Px[y * s.Paso + x];
                         c = RGB(std::min(255, Rojo(c) + 12), Verde(c), Azul(c));
                     }
             });
         },
         "blocks of 8 x 8 pixels changed colour"},
        {"the other scream in its place", "Sonidos/gritotia.mp3", "Sonidos/gritotia.mp3.txt", &FormaSonido,
         [](const fs::path& f) { fs::copy_file(Build() / "Sonidos/gritotio.mp3", f, fs::copy_options::overwrite_existing); },
         "loudness changed"},
        {"the sonar a semitone higher", "Sonidos/Sonar.wav", "Sonidos/Sonar.wav.txt", &FormaSonido,
         [](const fs::path& f) {
             Bytes b = Lee(f);
             const std::vector<int16_t> m = LeeWav(b);
             ASSERT_FALSE(m.empty());
             for (size_t i = 0; i < m.size(); i++) {
                 const double t = double(i) * 1.06;
                 const size_t k = size_t(t);
                 const double v = k + 1 < m.size() ? m[k] + (t - double(k)) * (m[k + 1] - m[k]) : 0.0;
                 const uint16_t u = uint16_t(int16_t(std::lround(v)));
                 b[44 + 2 * i] = uint8_t(u & 255);
                 b[45 + 2 * i] = uint8_t(u >> 8);
             }
             std::ofstream(f, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
         },
         "pitch changed"},
        {"one cell of the map", "MapaDim.map", "MapaDim.map.txt", &FormaMapa,
         [](const fs::path& f) {
             std::fstream m(f, std::ios::binary | std::ios::in | std::ios::out);
             m.seekg(4 + 80 * 160 + 37);
             const char c = char(m.get() ^ 1);
             m.seekp(4 + 80 * 160 + 37);
             m.put(c);
         },
         "the first at column 37, row 80"},
        {"one letter of the manual", "Manual.rtf", "Manual.rtf.txt", &FormaManual,
         [](const fs::path& f) {
             Bytes b = Lee(f);
             auto letra = std::find_if(b.begin() + std::ptrdiff_t(b.size() / 2), b.end(),
                                       [](unsigned char c) { return c >= 'a' && c <= 'z'; });
             ASSERT_NE(letra, b.end());
             *letra = uint8_t(*letra - 'a' + 'A');
             std::ofstream(f, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
         },
         "changed lines: "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fs::remove_all(dir);
        const fs::path copia = dir / caso.archivo;
        fs::create_directories(copia.parent_path());
        fs::copy_file(Build() / caso.archivo, copia);
        caso.estropea(copia);
        const std::string d = RevisaArchivo(copia, Registro / caso.registro, *caso.forma);
        if (*caso.dice == 0) {
            EXPECT_EQ(d, "");
        } else {
            EXPECT_EQ(d.rfind(copia.string() + ": ", 0), 0u) << d;
            EXPECT_NE(d.find(caso.dice), std::string::npos) << d;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
