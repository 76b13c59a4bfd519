// Writes the player's manual, "Manual.rtf", that F1 opens beside the game.
// Usage: genera_manual <path of Manual.rtf>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Turns the manual's text, held in the Manual table as UTF-8, into one RTF document in pure ASCII
// and writes it to the path given. Documento walks the table from top to bottom and lets the Tipo
// of a block choose the paragraph formatting. The text goes through Rtf, which escapes it one
// character at a time with the help of Decodifica. The header from Documento and the escapes from
// Rtf depend on each other: the code page and the fallback count must change together with Rtf.
enum class Tipo { Titulo, Subtitulo, Seccion, Parrafo, Punto, Tecla };

// The order of the blocks in Manual is the order on the page. Documento reads texto2 for a Tecla
// block alone; in another kind it would be left out of the manual.
struct Bloque {
    Tipo tipo;
    std::string texto;   // UTF-8
    std::string texto2;  // second column of a key line
};

// clang-format off
const std::vector<Bloque> Manual = {
    {Tipo::Titulo, "VANTRELLE", ""},
    {Tipo::Subtitulo, "Manual del piloto", ""},

    {Tipo::Seccion, "La historia", ""},
    {Tipo::Parrafo, "Una noche cualquiera, sobre los tejados de Vantrelle apareció una nave nodriza del "
        "tamaño de un barrio. Antes de que nadie entendiera lo que pasaba, levantó una barrera de "
        "energía alrededor de la ciudad y soltó dos anillos de platillos volantes. Desde entonces los "
        "platillos bajan a las calles y se llevan a la gente, uno a uno, mientras el tráfico sigue, "
        "los trenes cruzan bajo los puentes y las barcas navegan por el lago como si nada.", ""},
    {Tipo::Parrafo, "Eres el piloto de la única nave de rescate que queda en el hangar de la ciudad. "
        "Tienes cuatro naves por nivel, un láser, misiles y un escudo. Derriba los platillos, recoge "
        "en el aire a las personas que caen de ellos y llévalas a la plataforma de la torre, en el "
        "centro de la ciudad, donde estarán a salvo.", ""},

    {Tipo::Seccion, "El objetivo", ""},
    {Tipo::Parrafo, "Un nivel se supera cuando no queda ningún platillo en el cielo. Se pierde la "
        "partida si se destruye la cuarta nave del nivel o si mueren demasiadas personas: cada nivel "
        "tiene un umbral, la cifra que aparece junto al signo % del panel, y la partida se pierde en "
        "cuanto la parte de la gente que sigue con vida baja hasta ese umbral. Llegar a él ya es "
        "perder: no basta con quedarse justo en la cifra, hay que estar por encima.", ""},
    {Tipo::Punto, "Nivel 1: 30 platillos y 20 drones. Umbral del 50 %: de las 100 personas de la "
        "ciudad, la muerte número 50 termina la partida. Llega la primera nodriza.", ""},
    {Tipo::Punto, "Nivel 2: 40 platillos y 30 drones. Umbral del 60 %: la muerte número 40 termina "
        "la partida. Entra una segunda nodriza por la esquina inferior izquierda.", ""},
    {Tipo::Punto, "Nivel 3: 50 platillos y 40 drones. Umbral del 70 %: la muerte número 30 termina "
        "la partida. La tercera nodriza entra por la esquina superior derecha.", ""},
    {Tipo::Punto, "Nivel 4: 60 platillos y 50 drones. Umbral del 80 %: la muerte número 20 termina "
        "la partida. La cuarta nodriza entra por la esquina superior izquierda.", ""},
    {Tipo::Punto, "Nivel 5: la ciudad ya está evacuada. Quedan un platillo, cien drones y las cuatro "
        "nodrizas, que vuelven a la carga. Destruye el platillo y las cuatro nodrizas para ganar la "
        "partida. En este nivel la punta de la torre ya no es peligrosa.", ""},
    {Tipo::Parrafo, "Las nodrizas disparan a tu nave y en los niveles 1 a 4 no se pueden destruir: "
        "tras un rato sobre la ciudad se retiran a una esquina del mapa y allí esperan. En el nivel 5 "
        "cada nodriza cae tras once impactos de misil.", ""},

    {Tipo::Seccion, "El teclado", ""},
    {Tipo::Tecla, "Flecha arriba o A", "Acelera un punto en cada paso, hasta la velocidad 10."},
    {Tipo::Tecla, "Flecha abajo o Z", "Frena en seco a la velocidad mínima."},
    {Tipo::Tecla, "Flecha izquierda", "Gira la nave a la izquierda mientras la mantienes pulsada."},
    {Tipo::Tecla, "Flecha derecha", "Gira la nave a la derecha mientras la mantienes pulsada."},
    {Tipo::Tecla, "Espacio", "Dispara el láser en la dirección de la nave; si la mantienes, sigue disparando."},
    {Tipo::Tecla, "Control", "Lanza un misil, alternando entre los dos soportes de las alas."},
    {Tipo::Tecla, "F8", "Cambia entre el aspecto normal y el aspecto Spectrum."},
    {Tipo::Tecla, "F11", "Juego más lento."},
    {Tipo::Tecla, "F12", "Juego más rápido."},
    {Tipo::Tecla, "F1", "Pausa el juego y abre este manual."},
    {Tipo::Tecla, "F2", "Pausa el juego o lo reanuda."},
    {Tipo::Tecla, "Esc", "Durante la presentación, la salta y empiezas a volar en el centro de la "
        "ciudad. Durante el juego, sale del programa al instante, sin preguntar."},
    {Tipo::Parrafo, "Al arrancar, el juego espera a que pulses una tecla. Si esa primera tecla es "
        "Esc, no se muestra la presentación.", ""},

    {Tipo::Seccion, "El ratón", ""},
    {Tipo::Tecla, "Mover el puntero", "La nave siempre está en el centro de la vista y apunta hacia el "
        "puntero: es la forma más rápida de girar."},
    {Tipo::Tecla, "Botón izquierdo", "Dispara el láser hacia el punto donde has hecho clic."},
    {Tipo::Tecla, "Botón derecho", "Lanza un misil."},
    {Tipo::Parrafo, "El láser dispara de uno en uno: mientras un disparo está en camino no se prepara "
        "otro. Los misiles necesitan un momento para recargarse entre lanzamiento y lanzamiento. En "
        "pausa el puntero sigue orientando la nave y los clics dejan el disparo preparado para cuando "
        "reanudes.", ""},

    {Tipo::Seccion, "Cómo se juega", ""},
    {Tipo::Parrafo, "Para volar, acelera y orienta la nave; la vista se desplaza con ella sobre la "
        "ciudad. Los platillos buscan a la gente por las aceras; cuando uno atrapa a una persona se "
        "la lleva primero hacia el centro y después hacia una esquina del mapa. Si sale del mapa con "
        "ella, esa persona se pierde.", ""},
    {Tipo::Parrafo, "Un impacto de láser en un platillo que lleva a alguien lo obliga a soltarlo: la "
        "persona cae gritando. Pasa por encima de ella antes de que toque el suelo para subirla a "
        "bordo. Si llega al suelo, muere. Un platillo vacío aguanta cuatro impactos de láser y "
        "estalla con el quinto. Un misil lo destruye de golpe, pero si llevaba a alguien, esa "
        "persona muere con él.", ""},
    {Tipo::Parrafo, "Con gente a bordo, vuela a la plataforma de la torre, en el centro de la ciudad, "
        "marcada con una baliza de colores. La nave se posa, deja bajar a todos y despega sola al "
        "cabo de un momento. Mientras está posada, las teclas no la mueven.", ""},
    {Tipo::Parrafo, "Los drones crecen desde el suelo, flotan un rato a tamaño completo y vuelven a "
        "encogerse. Atraviesa uno mientras está a tamaño completo para capturarlo: te recarga el "
        "escudo.", ""},
    {Tipo::Parrafo, "Los disparos de platillos y nodrizas gastan primero el escudo y, cuando éste se "
        "agota, la energía. Chocar con la barrera de energía del borde de la ciudad te empuja hacia "
        "dentro y también hace daño, y chocar con la punta de la torre destruye la nave. Sin energía, "
        "la nave estalla: si llevabas gente, se pierde con ella, y la cámara vuelve al hangar, donde "
        "despega la siguiente nave.", ""},

    {Tipo::Seccion, "El panel", ""},
    {Tipo::Parrafo, "A la izquierda, bajo el título PERSONAS, el panel cuenta a la gente de la ciudad:", ""},
    {Tipo::Punto, "LIBRES: quienes siguen paseando por la ciudad (verde).", ""},
    {Tipo::Punto, "ABDUCIDAS: quienes van en un platillo o están cayendo (azul).", ""},
    {Tipo::Punto, "SALVADAS: quienes van a bordo de tu nave (amarillo).", ""},
    {Tipo::Punto, "LIBERADAS: quienes ya has dejado en la plataforma de la torre (magenta).", ""},
    {Tipo::Punto, "MUERTAS: quienes se han perdido (rojo).", ""},
    {Tipo::Punto, "%: la parte de la gente que sigue con vida y, a su lado, el umbral del nivel; "
        "cuando la primera cifra baja hasta la segunda, se pierde la partida.", ""},
    {Tipo::Punto, "ESCUDO y ENERGIA: el estado de tu nave, de 0 a 100.", ""},
    {Tipo::Parrafo, "La barra vertical junto a estas cifras reparte a las personas con los mismos "
        "colores; la marca roja a su izquierda señala hasta dónde puede subir el rojo de las "
        "muertas: cuando llega a su altura, se pierde la partida. Junto al borde derecho de la "
        "vista, dos indicadores largos muestran el escudo y la energía.", ""},
    {Tipo::Parrafo, "A la derecha, arriba, están las naves que te quedan en el nivel; debajo, los "
        "platillos que faltan por destruir, los drones que quedan por capturar y, junto a la nodriza, "
        "el número del nivel (en el nivel 5, las nodrizas que quedan).", ""},
    {Tipo::Parrafo, "Abajo a la izquierda, el minimapa muestra la ciudad entera: una flecha con un "
        "aro marca tu nave, y los puntos y marcas de colores señalan a la gente, los vehículos, los "
        "platillos, los drones, los trenes y las nodrizas. Un barrido de sonar lo recorre sin parar.", ""},

    {Tipo::Seccion, "Las pantallas", ""},
    {Tipo::Punto, "NIVEL COMPLETADO: aparece cuando cae el último platillo del nivel. Pulsa una tecla "
        "de letra, número, Espacio o Intro para pasar al siguiente; la nave vuelve al hangar y "
        "despega de nuevo.", ""},
    {Tipo::Punto, "Enhorabuena: aparece al ganar el nivel 5. Pulsa una tecla y disfruta del ascenso "
        "final de tu nave; después el juego termina.", ""},
    {Tipo::Punto, "GAME OVER: aparece al perder. Pulsa Esc para salir.", ""},

    {Tipo::Seccion, "Los dos aspectos", ""},
    {Tipo::Parrafo, "El aspecto normal muestra la ciudad con todo detalle: tráfico y semáforos, "
        "peatones, trenes, la escalera mecánica, barcas en el lago, pájaros, nubes y tormenta, la "
        "barrera de energía, drones y misiles en vuelo, la llama del motor y el destello verde "
        "cuando tu casco recibe un impacto.", ""},
    {Tipo::Parrafo, "El aspecto Spectrum, con F8, pinta la ciudad con los colores vivos y planos de "
        "un ordenador de ocho bits. En él sólo se ven y se mueven los vehículos, la baliza, las "
        "personas, los platillos, las nodrizas y tu nave; todo lo demás queda quieto y oculto, y "
        "sigue donde estaba al volver al aspecto normal. Puedes cambiar de aspecto en cualquier "
        "momento.", ""},

    {Tipo::Seccion, "Consejos", ""},
    {Tipo::Punto, "Dispara con el láser a los platillos que llevan a alguien y guarda los misiles "
        "para los que van vacíos.", ""},
    {Tipo::Punto, "Vigila el minimapa: un platillo que se aleja hacia una esquina lleva a alguien.", ""},
    {Tipo::Punto, "Los drones a tamaño completo son tu reserva de escudo; no los desperdicies.", ""},
    {Tipo::Punto, "Si el juego va demasiado deprisa, F11 lo frena; F12 lo acelera.", ""},
};
// clang-format on

// One UTF-8 character decoded; advances i.
uint32_t Decodifica(std::string_view s, size_t& i) {
    // The caller must ensure i < s.size(), as the first byte is read without a test. The byte is
    // kept unsigned because a negative one, where char is signed, would pass for ASCII on the next
    // line.
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    // The first byte tells how many continuation bytes follow: C3 gives 1, E2 gives 2 and F0 gives
    // 3. The input has to be well-formed UTF-8, as nothing here rejects a bad sequence.
    int resto = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    // Drops the length marker, with a mask of 1F, 0F or 07 for one, two or three continuation
    // bytes. For ñ, stored as C3 B1, C3 leaves 3 and the loop makes (3 << 6) | 0x31 = 0xF1, which
    // is 241.
    uint32_t cp = c & (0x3F >> resto);
    // Each continuation byte adds its low six bits. The size test keeps the read inside s when the
    // text stops in the middle of a character.
    for (int k = 0; k < resto && i < s.size(); k++) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// Text as RTF: the control characters escaped, everything outside ASCII as a Unicode escape
// with its Windows-1252 byte as the fallback for readers without Unicode.
std::string Rtf(std::string_view s) {
    std::string r;
    // Decodifica moves i past the whole character, so the loop has no increment of its own.
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = Decodifica(s, i);
        // In RTF a backslash starts a control word and braces open and close groups, so a bare one
        // in the text would change the structure of the document.
        if (cp == '\\' || cp == '{' || cp == '}') {
            r += '\\';
            r += char(cp);
        } else if (cp < 0x80) {
            r += char(cp);
        } else {
            char buf[32];
            // The fallback must stay exactly one character, because uc1 in the header tells
            // readers to skip one after each Unicode escape. From A0 to FF the code point equals
            // the Windows-1252 byte, so ñ gets \'f1. Between 80 and 9F the two differ, so those
            // get the question mark, as do code points above FF.
            std::string respaldo = "?";
            if (cp >= 0xA0 && cp <= 0xFF) {
                std::snprintf(buf, sizeof buf, "\\'%02x", unsigned(cp));
                respaldo = buf;
            }
            // RTF takes the number as a signed 16-bit value, so 65533 is written as -3. The
            // fallback begins with a backslash or a question mark, which also ends the number, so
            // a digit that follows in the text cannot join it.
            std::snprintf(buf, sizeof buf, "\\u%d", cp > 32767 ? int(cp) - 65536 : int(cp));
            r += buf;
            r += respaldo;
        }
    }
    return r;
}

// Puts together a header, one paragraph for each block and a closing brace. The brace that opens
// the header stays open through the paragraphs until the line after the loop closes it.
std::string Documento() {
    // ansicpg1252 gives the fallback bytes from Rtf their meaning. The colour table starts with an
    // empty entry, colour 0, the reader's default, so cf1 is the red and cf3 the green. Paper and
    // margins are in twips, 1440 to the inch: an A4 page with one-inch margins. The title in the
    // info group does not pass through Rtf, so it must stay ASCII without braces or backslashes.
    std::string d =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}}\n"
        "{\\colortbl;\\red160\\green20\\blue20;\\red30\\green30\\blue30;\\red20\\green90\\blue40;}\n"
        "{\\info{\\title Vantrelle - Manual del piloto}}\n"
        "\\paperw11906\\paperh16838\\margl1440\\margr1440\\margt1440\\margb1440\n";
    // The pard that starts each paragraph clears the indents, spacing and tab stops of the one
    // before, but not the character formatting. So the cases that switch on bold, italics or
    // colour switch them off before par or confine them to a group.
    for (const Bloque& b : Manual) {
        switch (b.tipo) {
        case Tipo::Titulo:
            // The space after the last control word ends it and is not printed; without it a digit
            // at the start of the text would extend the number of cf1. fs counts half points, so
            // 56 is 28 points.
            d += "\\pard\\qc\\sb240\\sa60\\f0\\fs56\\b\\cf1 " + Rtf(b.texto) + "\\b0\\cf0\\par\n";
            break;
        case Tipo::Subtitulo:
            d += "\\pard\\qc\\sa360\\f0\\fs32\\i " + Rtf(b.texto) + "\\i0\\par\n";
            break;
        case Tipo::Seccion:
            // keepn holds the heading on the same page as the paragraph after it.
            d += "\\pard\\sb360\\sa120\\keepn\\f0\\fs32\\b\\cf3 " + Rtf(b.texto) + "\\b0\\cf0\\par\n";
            break;
        case Tipo::Parrafo:
            d += "\\pard\\qj\\sa120\\f1\\fs24 " + Rtf(b.texto) + "\\par\n";
            break;
        case Tipo::Punto:
            // A hanging indent: the bullet starts at 568 - 284 = 284 twips, and the tab moves on
            // to the left indent at 568, where wrapped lines start too.
            d += "\\pard\\qj\\fi-284\\li568\\sa80\\f1\\fs24 \\bullet\\tab " + Rtf(b.texto) + "\\par\n";
            break;
        case Tipo::Tecla:
            // Two columns without a table: fi-2835 brings the key name back to the margin, while
            // the tab stop and the left indent share 2835 twips, about 5 cm, so wrapped lines stay
            // in the description's column. The three numbers must change together. The inner
            // braces end the bold before the tab.
            d += "\\pard\\fi-2835\\li2835\\tx2835\\sa80\\f1\\fs24 {\\b " + Rtf(b.texto) + "}\\tab " +
                 Rtf(b.texto2) + "\\par\n";
            break;
        }
    }
    d += "}\n";
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: genera_manual <ruta de Manual.rtf>\n";
        return 1;
    }
    // Binary mode keeps the line ends as Documento wrote them, on Windows too. Opening the file
    // empties a manual that is already there.
    std::ofstream f(argv[1], std::ios::binary);
    const std::string d = Documento();
    f.write(d.data(), std::streamsize(d.size()));
    f.close();
    // One test covers opening, writing and closing, as the stream keeps its error state. It has to
    // follow close, which flushes the buffer: a full disk may show up only there.
    if (!f) {
        std::cerr << argv[1] << ": no se pudo escribir el manual\n";
        return 1;
    }
    return 0;
}
