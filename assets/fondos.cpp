// The main window's background (title art, the still scene under the view, the key legend and
// the gauge symbols on a dark panel) and the three screens: level completed, congratulations
// and game over.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/formularios.h"
#include "assets/fuente.h"
#include "assets/pincel.h"

namespace {

constexpr Color FondoPanel = RGB(14, 18, 32);
constexpr Color Crema = RGB(246, 236, 204);
constexpr Color Oro = RGB(255, 214, 72);
constexpr Color RojoMarco = RGB(128, 14, 14);
constexpr Color VerdeAviso = RGB(0, 150, 44);

void Rellena(Superficie& s, int x0, int y0, int x1, int y1, Color c) {
    x0 = std::max(x0, 0); y0 = std::max(y0, 0);
    x1 = std::min(x1, s.Ancho - 1); y1 = std::min(y1, s.Alto - 1);
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) s.PonPixel(x, y, c);
}

// A sprite cell drawn the way the game draws it: MERGEPAINT of the mask, then AND of the
// image, stretched from w x h to dw x dh. mx < 0 skips the mask.
void Pega(Superficie& d, int x, int y, int dw, int dh, const Superficie& src, int ix, int iy,
          int mx, int my, int w, int h) {
    if (mx >= 0) StretchBlt(d, x, y, dw, dh, src, mx, my, w, h, Rop::MERGEPAINT);
    StretchBlt(d, x, y, dw, dh, src, ix, iy, w, h, Rop::SRCAND);
}

// Shadow cell: AND only.
void Sombra(Superficie& d, int x, int y, int dw, int dh, const Superficie& src, int sx, int sy, int w, int h) {
    StretchBlt(d, x, y, dw, dh, src, sx, sy, w, h, Rop::SRCAND);
}

void Centrado(Superficie& s, int cx, int y, const std::string& t, const TipoLetra& l, Color c) {
    PintaTexto(s, cx - AnchoTexto(t, l) / 2, y, t, l, c);
}

// A title: filled top to bottom from `arriba` to `abajo`, ringed in `borde`.
void Titulo(Superficie& s, int cx, int y, const std::string& t, const TipoLetra& l, Color arriba,
            Color abajo, Color borde, int grosor) {
    const Color marca = RGB(1, 2, 3);  // a colour no picture uses, recoloured below
    int ancho = AnchoTexto(t, l), x = cx - ancho / 2;
    PintaTextoContorno(s, x, y, t, l, marca, borde, grosor);
    int y0 = y - l.AltoMayuscula / 4 - grosor, y1 = y + l.AltoMayuscula + l.AltoMayuscula / 4 + grosor;
    for (int py = std::max(0, y0); py <= std::min(s.Alto - 1, y1); py++) {
        float t01 = std::clamp(float(py - y) / std::max(1, l.AltoMayuscula - 1), 0.0f, 1.0f);
        Color c = Mezcla(arriba, abajo, t01);
        for (int px = std::max(0, x - grosor); px < std::min(s.Ancho, x + ancho + grosor); px++)
            if (s.Pixel(px, py) == marca) s.PonPixel(px, py, c);
    }
}

// A sprinkle of stars on a dark area.
void Estrellas(Superficie& s, int x0, int y0, int x1, int y1, int cuantas, uint64_t semilla) {
    Azar azar(semilla);
    for (int i = 0; i < cuantas; i++) {
        int x = azar.Entre(x0, x1), y = azar.Entre(y0, y1);
        int b = azar.Entre(90, 230);
        s.PonPixel(x, y, RGB(b, b, std::min(255, b + 20)));
        if (b > 200 && x + 1 <= x1) s.PonPixel(x + 1, y, RGB(b / 2, b / 2, b / 2 + 10));
    }
}

// A bevelled steel frame of width g just outside the rectangle, lit from the upper right.
void Marco(Superficie& s, int x0, int y0, int x1, int y1, int g) {
    const Color luz = RGB(150, 160, 184), sombra = RGB(44, 50, 66), medio = RGB(92, 100, 122);
    Rellena(s, x0 - g, y0 - g, x1 + g, y0 - 1, luz);     // top
    Rellena(s, x1 + 1, y0 - g, x1 + g, y1 + g, luz);     // right
    Rellena(s, x0 - g, y1 + 1, x1 + g, y1 + g, sombra);  // bottom
    Rellena(s, x0 - g, y0 - g, x0 - 1, y1 + g, sombra);  // left
    Rellena(s, x0 - g, y0 - g, x0 - 1, y0 - 1, medio);
    Rellena(s, x1 + 1, y1 + 1, x1 + g, y1 + g, medio);
}

void Forma(Superficie& s, const Dibujo& d, int x, int y, int w, int h) {
    Colocacion c;
    c.centro = {w / 2.0f, h / 2.0f};
    Cobertura cob = Rasteriza(d, w, h, c);
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if (cob.Dentro(i, j)) s.PonPixel(x + i, y + j, cob.ColorEn(i, j));
}

void ArteTitulo(Superficie& s) {
    // Top left: the name over a starry sky, with a craft chasing a saucer.
    Estrellas(s, 0, 0, 403, 221, 160, 11);
    TipoLetra logo{6, 66, 1, true};
    Titulo(s, 202, 44, "VANTRELLE", logo, RGB(255, 240, 120), RGB(255, 90, 20), RGB(90, 8, 8), 5);
    TipoLetra sub{2, 16, 1, false};
    Centrado(s, 202, 140, "DEFIENDE LA CIUDAD", sub, Crema);
    const auto& nave = FormNave().TiraNave;
    const auto& ovni = FormOvnis().TiraOvni;
    Pega(s, 60, 168, 48, 48, nave, 65 * 3, 0, 65 * 3, 260, 64, 64);  // heading 3, blue
    Pega(s, 300, 164, 44, 44, ovni, 0, 0, 195, 0, 64, 64);
}

void EscenaQuieta(Superficie& s) {
    // Under the view, until the first key: a frame of the game itself.
    const int vx = 456, vy = 28, ox = 2700, oy = 1800;
    const auto& mapa = FormMapa().PicMapa;
    for (int y = 0; y < 1024; y++)
        for (int x = 0; x < 1024; x++) {
            int mx = ox + x, my = oy + y;
            s.PonPixel(vx + x, vy + y, mx < mapa.Ancho && my < mapa.Alto ? mapa.Pixel(mx, my) : FondoPanel);
        }
    const auto& fs = FormSprites();
    const auto& nave = FormNave().TiraNave;
    const auto& ovni = FormOvnis().TiraOvni;
    // Drones and UFOs with their shadows, then the craft at its fixed place with its own.
    Sombra(s, vx + 700 - 60, vy + 160 + 80, 64, 64, fs.Dron, 0, 130, 64, 64);
    Pega(s, vx + 700, vy + 160, 64, 64, fs.Dron, 65, 0, 65, 65, 64, 64);
    const int ovnis[3][3] = {{230, 210, 40}, {760, 600, 70}, {330, 760, 25}};
    for (const auto& o : ovnis) {
        Sombra(s, vx + o[0] - o[2], vy + o[1] + o[2], 64, 64, ovni, 260, 0, 64, 64);
        Pega(s, vx + o[0], vy + o[1], 64, 64, ovni, 65, 0, 195, 0, 64, 64);
    }
    Sombra(s, vx + 480 - 60, vy + 480 + 80, 64, 64, nave, 0, 325, 64, 64);
    Pega(s, vx + 480, vy + 480, 64, 64, nave, 0, 0, 0, 260, 64, 64);
    // The prompt, on a dark band near the foot of the view.
    TipoLetra l{4, 36, 1, true};
    std::string aviso = "PULSA UNA TECLA";
    int ancho = AnchoTexto(aviso, l);
    for (int y = vy + 900; y < vy + 972; y++)
        for (int x = vx + 512 - ancho / 2 - 30; x < vx + 512 + ancho / 2 + 30; x++)
            s.PonPixel(x, y, Escala(s.Pixel(x, y), 0.35f));
    Titulo(s, vx + 512, vy + 918, aviso, l, RGB(255, 250, 200), Oro, RGB(20, 10, 0), 3);
}

void ArteMapita(Superficie& s) {
    // Bottom left, where the mini-map will be: a radar screen with the mothership looming.
    const int x0 = 28, y0 = 652, lado = 400;
    for (int y = 0; y < lado; y++)
        for (int x = 0; x < lado; x++) {
            float dx = x + 0.5f - 200, dy = y + 0.5f - 200, r = std::hypot(dx, dy);
            Color c = RGB(6, 22, 16);
            if (int(r) % 50 == 0 || x % 40 == 0 || y % 40 == 0) c = RGB(18, 70, 44);
            float a = std::atan2(dy, dx);  // a fading sweep behind the yellow line
            float tras = std::fmod(0.6f - a + 3.14159265f * 4, 3.14159265f * 2);
            if (r < 196 && tras < 0.9f) c = Mezcla(c, RGB(40, 120, 60), (0.9f - tras) / 0.9f * 0.5f);
            s.PonPixel(x0 + x, y0 + y, c);
        }
    const auto& nodriza = FormNodrizaV().Nave;
    Pega(s, x0 + 60, y0 + 60, 280, 280, nodriza, 0, 0, 0, 401, 400, 400);
    for (int i = 0; i < 190; i++) {  // the sweep line, in the sonar's yellow
        int x = x0 + 200 + int(i * std::cos(0.6f)), y = y0 + 200 + int(i * std::sin(0.6f));
        s.PonPixel(x, y, RGB(255, 255, 0));
    }
}

void Leyenda(Superficie& s) {
    TipoLetra cab{3, 27, 1, false}, l{2, 16, 1, false};
    PintaTexto(s, 1596, 592, "TECLAS", cab, Oro);
    Rellena(s, 1596, 626, 1906, 627, RGB(90, 84, 60));
    const char* filas[][2] = {
        {"\u2191 / A", "ACELERAR"},   {"\u2193 / Z", "VELOCIDAD M\u00CDNIMA"},
        {"\u2190 \u2192", "GIRAR"},   {"ESPACIO", "L\u00C1SER"},
        {"CTRL", "MISIL"},            {"RAT\u00D3N", "DIRIGIR"},
        {"", "BOT\u00D3N IZQ. L\u00C1SER"}, {"", "BOT\u00D3N DCHO. MISIL"},
        {"F1", "PAUSA Y MANUAL"},     {"F2", "PAUSA / SEGUIR"},
        {"F8", "MODO SPECTRUM"},      {"F11", "M\u00C1S LENTO"},
        {"F12", "M\u00C1S R\u00C1PIDO"}, {"ESC", "SALTAR INTRO /"},
        {"", "SALIR"},
    };
    int y = 640;
    for (const auto& f : filas) {
        PintaTexto(s, 1596, y, f[0], l, RGB(255, 230, 90));
        PintaTexto(s, 1690, y, f[1], l, Crema);
        y += 27;
    }
}

void Simbolos(Superficie& s) {
    // A shield under the shield gauge, a lightning bolt under the energy gauge.
    Dibujo escudo;
    auto& e = escudo.PoligonoSimetrico({{0, -13}, {11, -10}, {11, 0}, {7, 8}, {0, 13}}, RGB(70, 150, 240));
    e.relieve = Relieve::Bisel; e.bisel = 2.5f; e.fuerza = 0.6f;
    escudo.PoligonoSimetrico({{0, -7}, {5, -5}, {5, 0}, {3, 4}, {0, 7}}, RGB(200, 230, 255));
    Forma(s, escudo, 1508, 1040, 24, 30);
    Dibujo rayo;
    auto& r = rayo.Poligono({{3, -14}, {-8, 2}, {-1, 2}, {-4, 14}, {8, -3}, {1, -3}, {6, -14}}, RGB(255, 220, 40));
    r.relieve = Relieve::Bisel; r.bisel = 1.5f; r.fuerza = 0.6f;
    Forma(s, rayo, 1540, 1040, 24, 30);
}

// A white card with a dark red frame: the level and game-over screens.
void Tarjeta(Superficie& s, int w, int h) {
    s.Crea(w, h, Blanco);
    Rellena(s, 0, 0, w - 1, 9, RojoMarco);
    Rellena(s, 0, h - 10, w - 1, h - 1, RojoMarco);
    Rellena(s, 0, 0, 9, h - 1, RojoMarco);
    Rellena(s, w - 10, 0, w - 1, h - 1, RojoMarco);
    // A thin inner line keeps the card from looking bare.
    Rellena(s, 16, 16, w - 17, 17, RojoMarco);
    Rellena(s, 16, h - 18, w - 17, h - 17, RojoMarco);
    Rellena(s, 16, 16, 17, h - 17, RojoMarco);
    Rellena(s, w - 18, 16, w - 17, h - 17, RojoMarco);
}

}  // namespace

void PintaFondoPrincipal(Superficie& s) {
    s.Crea(1920, 1080, FondoPanel);
    ArteTitulo(s);
    EscenaQuieta(s);
    ArteMapita(s);
    Marco(s, 456, 28, 1479, 1051, 4);
    Marco(s, 28, 652, 427, 1051, 4);
    // Recessed slots for the bar and the two gauges (painted over by the panel).
    Marco(s, 404, 28, 427, 627, 2);
    Marco(s, 1508, 28, 1531, 1027, 2);
    Marco(s, 1540, 28, 1563, 1027, 2);
    Simbolos(s);
    // The enemy icons and their numbers stand on plain panel colour; a thin rule sets them off.
    Rellena(s, 1590, 140, 1906, 140, RGB(60, 66, 90));
    Rellena(s, 1590, 566, 1906, 566, RGB(60, 66, 90));
    Leyenda(s);
}

void PintaPantallaFase(Superficie& s) {
    Tarjeta(s, 1001, 675);
    TipoLetra grande{14, 126, 1, true};
    Titulo(s, 500, 60, "NIVEL", grande, RGB(255, 60, 40), RGB(170, 0, 0), Negro, 6);
    // The disc: pure black down to y 342, where the level digit ends, then shading to red.
    const float cx = 500, cy = 309, r = 60;
    for (int y = 246; y <= 372; y++)
        for (int x = 437; x <= 563; x++) {
            int dentro = 0;
            for (int j = 0; j < 4; j++)
                for (int i = 0; i < 4; i++)
                    if (std::hypot(x + (i + 0.5f) / 4 - cx, y + (j + 0.5f) / 4 - cy) <= r) dentro++;
            if (!dentro) continue;
            float t = std::clamp((y - 342.0f) / 27.0f, 0.0f, 1.0f);
            Color c = y <= 342 ? Negro : Mezcla(Negro, RGB(220, 0, 0), t);
            s.PonPixel(x, y, Mezcla(Blanco, c, dentro / 16.0f));
        }
    TipoLetra medio{7, 63, 1, true};
    Titulo(s, 500, 420, "COMPLETADO", medio, RGB(255, 60, 40), RGB(170, 0, 0), Negro, 4);
    TipoLetra aviso{3, 27, 1, false};
    Centrado(s, 500, 600, "TECLA PARA CONTINUAR", aviso, VerdeAviso);
}

void PintaEnhorabuena(Superficie& s) {
    s.Crea(940, 675, RGB(10, 14, 30));
    Estrellas(s, 0, 0, 939, 674, 420, 29);
    Marco(s, 12, 12, 927, 662, 6);
    TipoLetra grande{7, 72, 1, true};
    Titulo(s, 470, 60, "\u00A1ENHORABUENA!", grande, RGB(255, 246, 150), RGB(255, 150, 20), RGB(90, 8, 8), 5);
    const auto& nave = FormNave().TiraNave;
    Pega(s, 470 - 64, 190, 128, 128, nave, 0, 0, 0, 260, 64, 64);
    TipoLetra texto{3, 27, 1, false};
    Centrado(s, 470, 360, "HAS DESTRUIDO LAS CUATRO", texto, Crema);
    Centrado(s, 470, 400, "NAVES NODRIZA.", texto, Crema);
    Centrado(s, 470, 460, "LA CIUDAD EST\u00C1 A SALVO.", texto, Oro);
    Centrado(s, 470, 520, "\u00A1GRACIAS, PILOTO!", texto, Crema);
    Centrado(s, 470, 600, "TECLA PARA CONTINUAR", texto, RGB(40, 220, 80));
}

void PintaGameOver(Superficie& s) {
    Tarjeta(s, 518, 435);
    TipoLetra grande{7, 72, 1, true};
    Titulo(s, 259, 120, "GAME OVER!", grande, RGB(255, 60, 40), RGB(170, 0, 0), Negro, 4);
    TipoLetra aviso{4, 36, 1, false};
    Centrado(s, 259, 280, "ESC para salir", aviso, VerdeAviso);
}
