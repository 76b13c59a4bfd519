// The SDL window: one borderless window that shows the main window, its controls and the modal
// windows on top (composed by us into SDL's software frame buffer), the message pump with its
// pacing, keyboard and mouse input with Windows key codes, and ending the program.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif
#include <unistd.h>
#include <vector>

#include "platform/interno.h"
#include "platform/ritmo.h"
#include "platform/sdl_interno.h"
#include "platform/sdl_obrero.h"

namespace {

constexpr int64_t PeriodoLectura = 1'000'000;  // read SDL's queue at most once a ms
constexpr int32_t ReposoMaximo = 50;           // ms a non-counting wait rests with no message

struct TipoSDL {
    SDL_Window* Ventana = nullptr;
    SDL_Surface* Marco = nullptr;     // the window's frame buffer
    bool Directo = false;             // frame buffer in our pixel format and not scaled
    bool Directo32 = false;           // frame buffer in our pixel format
    float Escala = 1;                 // window pixels per logical pixel
    int32_t DespX = 0, DespY = 0;     // where the logical screen starts in the window
    // Scaled: window pixel -> left/top logical pixel of its bilinear sample and the weight
    // (0..256) of the right/bottom one; -1 outside the picture.
    std::vector<int32_t> ColLogica, FilaLogica, PesoCol, PesoFila;
    Superficie Logica;                // composed logical screen, when scaling
    TipoCambios& Cambiado = Cambios();
    TipoRitmo Ritmo;
    bool ConRitmo = true;
    int64_t ProximaLectura = 0;
    int32_t Saltos = 0;           // calls that may still pass without reading the clock
    int64_t Contadas = 0;         // calls since the clock was last read
    int64_t UltimoReloj = 0;      // when the clock was last read (ns)
    SDL_Cursor* Cruz = nullptr;
    SDL_Cursor* Flecha = nullptr;
    bool EnCruz = false;
    // Kept between presents, so that presenting allocates nothing.
    std::vector<SDL_Rect> Rects;
    std::vector<Rect> Grandes;
    TipoBandas Bandas;
    // The last whole copy onto the shown view, to know one that repeats it.
    struct {
        const Superficie* Origen = nullptr;
        const Superficie* Destino = nullptr;
        uint64_t VersionOrigen = 0, VersionDestino = 0;
        int32_t X = 0, Y = 0;
        Rect Lugar;
    } UltimaCopia;
};

TipoSDL& Sdl() {
    static TipoSDL& s = *new TipoSDL;
    return s;
}

const TipoRelojSDL* RelojPrueba = nullptr;  // a test's clock; null in the game

int64_t AhoraNs() {
    if (RelojPrueba) return RelojPrueba->Ahora();
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The pump reads the time at every call; the system clock costs 40 ns or more in a virtual
// machine, the processor's time-stamp counter less than half. The counter is converted with a
// rate measured against the system clock and re-anchored at every queue read.
struct TipoRelojRapido {
    bool Calibrado = false;
    uint64_t Tsc0 = 0, TscAncla = 0;
    int64_t Ns0 = 0, NsAncla = 0;
    double NsPorTic = 0;
};

TipoRelojRapido& RelojRapido() {
    static TipoRelojRapido r;
    return r;
}

#if defined(__x86_64__) || defined(__i386__)
inline uint64_t Tics() { return RelojPrueba ? RelojPrueba->Tics() : __rdtsc(); }

inline int64_t AhoraRapido() {
    auto& r = RelojRapido();
    if (!r.Calibrado) return AhoraNs();
    return r.NsAncla + int64_t(double(Tics() - r.TscAncla) * r.NsPorTic);
}

void AnclaReloj() {
    auto& r = RelojRapido();
    uint64_t t = Tics();
    int64_t ns = AhoraNs();
    if (r.Tsc0 == 0) {
        r.Tsc0 = t;
        r.Ns0 = ns;
        return;
    }
    if (ns - r.Ns0 >= 20'000'000 && t > r.Tsc0) {
        r.NsPorTic = double(ns - r.Ns0) / double(t - r.Tsc0);
        r.Calibrado = true;
    }
    r.TscAncla = t;
    r.NsAncla = ns;
}
#else
inline int64_t AhoraRapido() { return AhoraNs(); }
void AnclaReloj() {}
#endif

void DuermeHasta(int64_t ns) {
    if (RelojPrueba) {
        RelojPrueba->DuermeHasta(ns);
        return;
    }
    timespec t{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
    }
}

// The frame buffer and how the logical screen maps onto it.
void PreparaMarco() {
    auto& s = Sdl();
    s.Marco = SDL_GetWindowSurface(s.Ventana);
    if (!s.Marco) return;
    Rect p = RectPantalla();
    int32_t w = s.Marco->w, h = s.Marco->h;
    s.Escala = std::min(1.0f, std::min(float(w) / float(p.Ancho), float(h) / float(p.Alto)));
    int32_t ew = int32_t(float(p.Ancho) * s.Escala + 0.5f), eh = int32_t(float(p.Alto) * s.Escala + 0.5f);
    s.DespX = (w - ew) / 2;
    s.DespY = (h - eh) / 2;
    uint32_t f = s.Marco->format->format;
    bool nuestro = f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888;
    s.Directo = nuestro && s.Escala == 1.0f;
    s.Directo32 = nuestro;
    // Bilinear sampling, so that one-pixel lines of the picture fade rather than vanish.
    auto mapa = [&](int32_t n, int32_t desp, int32_t lado, std::vector<int32_t>& idx, std::vector<int32_t>& peso,
                    int32_t total) {
        idx.assign(size_t(total), -1);
        peso.assign(size_t(total), 0);
        for (int32_t i = 0; i < n; i++) {
            float u = std::clamp((i + 0.5f) / s.Escala - 0.5f, 0.0f, float(lado - 1));
            int32_t k = std::min(lado - 2, int32_t(u));
            if (lado < 2) k = 0;
            idx[size_t(i + desp)] = k;
            peso[size_t(i + desp)] = lado < 2 ? 0 : int32_t((u - float(k)) * 256.0f + 0.5f);
        }
    };
    mapa(ew, s.DespX, p.Ancho, s.ColLogica, s.PesoCol, w);
    mapa(eh, s.DespY, p.Alto, s.FilaLogica, s.PesoFila, h);
    if (!s.Directo && (s.Logica.Ancho != p.Ancho || s.Logica.Alto != p.Alto)) s.Logica.Crea(p.Ancho, p.Alto, 0);
    // Letterbox bands stay black.
    SDL_FillRect(s.Marco, nullptr, 0);
    MarcaPantallaEntera();
}

void ActualizaMarco(std::vector<SDL_Rect>& rects);

// Sends one composed band of a large change.
void EnviaBanda(const Rect& b, void* dato) {
    auto& rects = *static_cast<std::vector<SDL_Rect>*>(dato);
    if (!b.Vacio()) rects.push_back(SDL_Rect{b.X, b.Y, b.Ancho, b.Alto});
    ActualizaMarco(rects);
}

// Composes and sends one large rectangle.
void PresentaGrande(const Vista& marco, const Rect& g, std::vector<SDL_Rect>& rects) {
    auto& t = Sdl().Bandas;
    t.NumBandas = std::min<int32_t>(MaxBandas, std::max<int32_t>(1, g.Alto / 64));
    t.Marco = marco;
    t.ConCopia = false;
    for (int32_t k = 0; k < t.NumBandas; k++) {
        int32_t y0 = g.Y + g.Alto * k / t.NumBandas, y1 = g.Y + g.Alto * (k + 1) / t.NumBandas;
        t.Banda[k] = Rect{g.X, y0, g.Ancho, y1 - y0};
        t.Fila[k] = y0 - g.Y;
    }
    t.Fila[t.NumBandas] = g.Alto;
    ComponeBandas(t, EnviaBanda, &rects);
}

void ActualizaMarco(std::vector<SDL_Rect>& rects) {
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(Sdl().Ventana, rects.data(), int(rects.size()));
    rects.clear();
}

// Composes a scaled rectangle into the frame buffer; returns the window rectangle it touched.
SDL_Rect ComponeEscalado(const Rect& r) {
    auto& s = Sdl();
    ComponePantalla(VistaDe(s.Logica), 0, 0, r);
    int32_t x0 = std::max(0, int32_t(float(r.X) * s.Escala) - 1) + s.DespX;
    int32_t y0 = std::max(0, int32_t(float(r.Y) * s.Escala) - 1) + s.DespY;
    int32_t x1 = std::min(s.Marco->w, int32_t(float(r.X + r.Ancho) * s.Escala) + 2 + s.DespX);
    int32_t y1 = std::min(s.Marco->h, int32_t(float(r.Y + r.Alto) * s.Escala) + 2 + s.DespY);
    uint8_t* base = static_cast<uint8_t*>(s.Marco->pixels);
    const SDL_PixelFormat* fmt = s.Marco->format;
    auto mezcla = [](Color a, Color b, int32_t w) {
        Color rb = ((a & 0xFF00FF) * uint32_t(256 - w) + (b & 0xFF00FF) * uint32_t(w)) >> 8;
        Color g = ((a & 0x00FF00) * uint32_t(256 - w) + (b & 0x00FF00) * uint32_t(w)) >> 8;
        return (rb & 0xFF00FF) | (g & 0x00FF00);
    };
    for (int32_t y = y0; y < y1; y++) {
        int32_t fy = s.FilaLogica[size_t(y)];
        if (fy < 0) continue;
        int32_t wy = s.PesoFila[size_t(y)];
        const Color* arriba = s.Logica.Fila(fy);
        const Color* abajo = s.Logica.Fila(std::min(fy + 1, s.Logica.Alto - 1));
        uint8_t* fila = base + int64_t(y) * s.Marco->pitch;
        for (int32_t x = x0; x < x1; x++) {
            int32_t fx = s.ColLogica[size_t(x)];
            if (fx < 0) continue;
            int32_t wx = s.PesoCol[size_t(x)], fx1 = std::min(fx + 1, s.Logica.Ancho - 1);
            Color v = mezcla(mezcla(arriba[fx], arriba[fx1], wx), mezcla(abajo[fx], abajo[fx1], wx), wy);
            if (fmt->BytesPerPixel == 4 && s.Directo32) {
                reinterpret_cast<uint32_t*>(fila)[x] = v;
                continue;
            }
            uint32_t q = SDL_MapRGB(fmt, uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
            if (fmt->BytesPerPixel == 4) reinterpret_cast<uint32_t*>(fila)[x] = q;
            else if (fmt->BytesPerPixel == 2) reinterpret_cast<uint16_t*>(fila)[x] = uint16_t(q);
            else std::memcpy(fila + x * fmt->BytesPerPixel, &q, fmt->BytesPerPixel);
        }
    }
    if (x1 <= x0 || y1 <= y0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Sends what changed to the screen.
void Presenta() {
    auto& s = Sdl();
    auto& c = Cambios();
    s.Saltos = 0;  // drawing between pumps: the next one reads the clock and, when due, the queue
    if (!s.Ventana || !c.Hay) return;
    if (!s.Marco) PreparaMarco();
    if (!s.Marco) return;
    if (c.VistaCompleta && s.ConRitmo) {
        // Sequences that copy whole frames with no counted wait still keep a steady pace.
        int64_t espera = s.Ritmo.EsperaCopia(AhoraNs());
        if (espera > 0) DuermeHasta(AhoraNs() + espera);
        s.Ritmo.CopiaMostrada(AhoraNs());
    }
    auto& rects = s.Rects;
    auto& grandes = s.Grandes;
    rects.clear();
    grandes.clear();
    if (SDL_MUSTLOCK(s.Marco)) SDL_LockSurface(s.Marco);
    Vista marco{static_cast<Color*>(s.Marco->pixels), s.Marco->w, s.Marco->h, s.Marco->pitch / 4};
    Rect pantalla = RectPantalla();
    for (const Rect& r0 : c.Rects) {
        Rect r = Interseca(r0, pantalla);
        if (r.Vacio()) continue;
        if (!s.Directo) {
            SDL_Rect q = ComponeEscalado(r);
            if (q.w > 0) rects.push_back(q);
        } else if (int64_t(r.Ancho) * r.Alto >= 256 * 1024 && r.Alto >= 64) {
            grandes.push_back(r);
        } else {
            ComponePantalla(marco, 0, 0, r);
            rects.push_back(SDL_Rect{r.X, r.Y, r.Ancho, r.Alto});
        }
    }
    c.Limpia();
    ActualizaMarco(rects);
    for (const Rect& g : grandes) PresentaGrande(marco, g, rects);
    ActualizaMarco(rects);
    if (SDL_MUSTLOCK(s.Marco)) SDL_UnlockSurface(s.Marco);
}

// A whole frame copied onto the shown view, band by band, each band sent while the helper
// copies the next: one pass over the frame instead of a copy, a compose and then the send.
bool CopiaYPresenta(Superficie& dst, const Superficie& src, int32_t sx, int32_t sy) {
    auto& s = Sdl();
    s.Saltos = 0;
    if (!s.Ventana) return false;
    if (!s.Marco) PreparaMarco();
    int32_t x0 = 0, y0 = 0;
    Rect r = Interseca(LugarVisible(dst, x0, y0), RectPantalla());
    if (!s.Marco || !s.Directo || r.Vacio() || int64_t(dst.Ancho) * dst.Alto < 256 * 1024 || dst.Alto < 64)
        return false;
    if (s.ConRitmo) {
        int64_t espera = s.Ritmo.EsperaCopia(AhoraNs());
        if (espera > 0) DuermeHasta(AhoraNs() + espera);
        s.Ritmo.CopiaMostrada(AhoraNs());
    }
    // What changed elsewhere goes first; changes inside the view are composed again below.
    auto& c = Cambios();
    auto& t = s.Bandas;
    t.SoloCambios =
        std::none_of(c.Rects.begin(), c.Rects.end(), [&](const Rect& e) { return !Interseca(r, e).Vacio(); });
    c.Rects.erase(std::remove_if(c.Rects.begin(), c.Rects.end(), [&](const Rect& e) { return Contiene(r, e); }),
                  c.Rects.end());
    c.Hay = !c.Rects.empty();
    c.VistaCompleta = false;
    Presenta();
    // The same frame again onto an untouched view (the game paused): the screen shows it already.
    auto& u = s.UltimaCopia;
    if (t.SoloCambios && u.Origen == &src && u.VersionOrigen == src.Version && u.Destino == &dst &&
        u.VersionDestino == dst.Version && u.X == sx && u.Y == sy && u.Lugar.X == r.X && u.Lugar.Y == r.Y &&
        u.Lugar.Ancho == r.Ancho && u.Lugar.Alto == r.Alto)
        return true;
    if (SDL_MUSTLOCK(s.Marco)) SDL_LockSurface(s.Marco);
    const int32_t n = std::min<int32_t>(MaxBandas, dst.Alto / 64);
    t.NumBandas = n;
    t.Marco = Vista{static_cast<Color*>(s.Marco->pixels), s.Marco->w, s.Marco->h, s.Marco->pitch / 4};
    t.ConCopia = true;
    t.Destino = VistaDe(dst);
    t.Origen = VistaDe(src);
    t.OrigenX = sx;
    t.OrigenY = sy;
    t.ArribaVista = y0;
    for (int32_t k = 0; k <= n; k++) t.Fila[k] = dst.Alto * k / n;
    for (int32_t k = 0; k < n; k++) {
        int32_t filas = t.Fila[k + 1] - t.Fila[k];
        t.Banda[k] = Interseca(r, Rect{r.X, y0 + t.Fila[k], r.Ancho, filas});
        t.Sola[k] = t.Banda[k].X == x0 && t.Banda[k].Ancho == dst.Ancho && t.Banda[k].Alto == filas &&
                    SolaEn(dst, t.Banda[k]);
    }
    s.Rects.clear();
    ComponeBandas(t, EnviaBanda, &s.Rects);
    if (SDL_MUSTLOCK(s.Marco)) SDL_UnlockSurface(s.Marco);
    u.Origen = &src;
    u.Destino = &dst;
    u.VersionOrigen = src.Version;
    u.VersionDestino = dst.Version;
    u.X = sx;
    u.Y = sy;
    u.Lugar = r;
    return true;
}

// Windows key code for an SDL key; 0 for keys the game never sees.
int16_t CodigoWindows(const SDL_Keysym& k) {
    SDL_Keycode c = k.sym;
    if (c >= SDLK_a && c <= SDLK_z) return int16_t('A' + (c - SDLK_a));
    if (c >= SDLK_0 && c <= SDLK_9) return int16_t('0' + (c - SDLK_0));
    if (c >= SDLK_F1 && c <= SDLK_F12) return int16_t(112 + (c - SDLK_F1));
    if (c >= SDLK_KP_1 && c <= SDLK_KP_9) return int16_t(97 + (c - SDLK_KP_1));
    switch (c) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return 16;
        case SDLK_LCTRL: case SDLK_RCTRL: return 17;
        case SDLK_LALT: case SDLK_RALT: return 18;
        case SDLK_PAUSE: return 19;
        case SDLK_CAPSLOCK: return 20;
        case SDLK_ESCAPE: return 27;
        case SDLK_SPACE: return 32;
        case SDLK_PAGEUP: return 33;
        case SDLK_PAGEDOWN: return 34;
        case SDLK_END: return 35;
        case SDLK_HOME: return 36;
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_INSERT: return 45;
        case SDLK_DELETE: return 46;
        case SDLK_KP_0: return 96;
        case SDLK_KP_MULTIPLY: return 106;
        case SDLK_KP_PLUS: return 107;
        case SDLK_KP_MINUS: return 109;
        case SDLK_KP_PERIOD: return 110;
        case SDLK_KP_DIVIDE: return 111;
        case SDLK_NUMLOCKCLEAR: return 144;
        case SDLK_SCROLLLOCK: return 145;
        case SDLK_SEMICOLON: return 186;
        case SDLK_EQUALS: case SDLK_PLUS: return 187;
        case SDLK_COMMA: return 188;
        case SDLK_MINUS: return 189;
        case SDLK_PERIOD: return 190;
        case SDLK_SLASH: return 191;
        case SDLK_BACKQUOTE: return 192;
        case SDLK_LEFTBRACKET: return 219;
        case SDLK_BACKSLASH: return 220;
        case SDLK_RIGHTBRACKET: return 221;
        case SDLK_QUOTE: return 222;
        default: return 0;
    }
}

int16_t Mayusculas(uint16_t mod) {
    return int16_t(((mod & KMOD_SHIFT) ? 1 : 0) | ((mod & KMOD_CTRL) ? 2 : 0) | ((mod & KMOD_ALT) ? 4 : 0));
}

int16_t Botones(uint32_t estado) {
    return int16_t(((estado & SDL_BUTTON_LMASK) ? 1 : 0) | ((estado & SDL_BUTTON_RMASK) ? 2 : 0) |
                   ((estado & SDL_BUTTON_MMASK) ? 4 : 0));
}

// A window point back on the logical screen.
void ALogica(int32_t x, int32_t y, float& lx, float& ly) {
    auto& s = Sdl();
    lx = float(x - s.DespX) / s.Escala;
    ly = float(y - s.DespY) / s.Escala;
}

void PonCursor(float lx, float ly) {
    auto& s = Sdl();
    Superficie* c = SuperficieBajo(lx, ly);
    bool cruz = c && c->CursorCruz;
    if (cruz == s.EnCruz) return;
    s.EnCruz = cruz;
    if (SDL_Cursor* k = cruz ? s.Cruz : s.Flecha) SDL_SetCursor(k);
}

// The pointer at rest follows what comes to lie under it (the view shown, a screen opened or
// closed), as it does when it moves.
void SigueCursor() {
    auto& s = Sdl();
    if (!s.Ventana || SDL_GetMouseFocus() != s.Ventana) return;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    float lx, ly;
    ALogica(x, y, lx, ly);
    PonCursor(lx, ly);
}

void Atiende(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: {
            int16_t t = CodigoWindows(e.key.keysym);
            if (!t) break;
            int16_t shift = Mayusculas(e.key.keysym.mod);
            EntregaTecla(t, shift, true);  // auto-repeat arrives as more key downs
            int16_t mayus = shift;
            if (e.key.keysym.mod & KMOD_CAPS) mayus ^= 1;
            int16_t ch = CaracterDeTecla(t, t >= 65 && t <= 90 ? mayus : shift);
            if (ch >= 0) EntregaCaracter(ch);
            break;
        }
        case SDL_KEYUP: {
            int16_t t = CodigoWindows(e.key.keysym);
            if (t) EntregaTecla(t, Mayusculas(e.key.keysym.mod), false);
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            int16_t b = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2
                      : e.button.button == SDL_BUTTON_MIDDLE ? 4 : 0;
            if (!b) break;
            float x, y;
            ALogica(e.button.x, e.button.y, x, y);
            EntregaRaton(b, Mayusculas(SDL_GetModState()), x, y, true);
            break;
        }
        case SDL_MOUSEMOTION: {
            float x, y;
            ALogica(e.motion.x, e.motion.y, x, y);
            PonCursor(x, y);
            EntregaRaton(Botones(e.motion.state), Mayusculas(SDL_GetModState()), x, y, false);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                Sdl().Marco = nullptr;
                PreparaMarco();
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                MarcaPantallaEntera();
            } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                if (Ventana* v = Registro().Principal) CierraVentana(*v);
            }
            break;
        case SDL_QUIT:
            if (Ventana* v = Registro().Principal) CierraVentana(*v);
            break;
        default: break;
    }
    if (TrasEventoSDL) TrasEventoSDL(e);
}

void LeeCola() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Atiende(e);
    SigueCursor();
    RecogeHijosSDL();
}

}  // namespace

void (*TrasEventoSDL)(const SDL_Event& e) = nullptr;

void FijaRitmoSDL(bool activo) { Sdl().ConRitmo = activo; }

void FijaRelojSDL(const TipoRelojSDL* reloj) {
    auto& s = Sdl();
    RelojPrueba = reloj;
    RelojRapido() = TipoRelojRapido{};
    s.Ritmo = TipoRitmo{};
    s.ProximaLectura = 0;
    s.Saltos = 0;
    s.Contadas = 0;
    s.UltimoReloj = 0;
}

void MuestraVentanaPrincipal(Ventana& v) {
    auto& s = Sdl();
    PresentaVistaCompleta = Presenta;
    CopiaYPresentaVista = CopiaYPresenta;
    AbrePantallaSDL();
    int32_t w = v.Lienzo.Ancho > 0 ? v.Lienzo.Ancho : 1920, h = v.Lienzo.Alto > 0 ? v.Lienzo.Alto : 1080;
    SDL_Rect pantalla{0, 0, w, h};
    SDL_GetDisplayBounds(0, &pantalla);
    // A smaller display gets a window that fills it, with the picture scaled to fit.
    int32_t ww = std::min(w, pantalla.w), wh = std::min(h, pantalla.h);
    if (ww < w || wh < h) {
        ww = pantalla.w;
        wh = pantalla.h;
    }
    s.Ventana = SDL_CreateWindow(v.Titulo.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                 SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_SHOWN);
    if (!s.Ventana) {
        std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
        std::fflush(stderr);
        _exit(1);
    }
    int x = 0, y = 0;
    SDL_GetWindowPosition(s.Ventana, &x, &y);
    RegistraVentanaPrincipal(v, x, y);
    SDL_StopTextInput();
    s.Cruz = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
    s.Flecha = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    // The window's own arrow from the start, not whatever pointer the desktop shows outside it.
    if (s.Flecha) SDL_SetCursor(s.Flecha);
    s.EnCruz = false;
    SDL_RaiseWindow(s.Ventana);
    ArrancaObrero();  // now, so that play never adds a thread
    PreparaMarco();
    Presenta();  // it shows at once
    AbreAudioSDL();
    s.ProximaLectura = 0;
}

void MuestraModal(Ventana& v, int32_t izquierdaTwips, int32_t arribaTwips) {
    AbreModal(v, izquierdaTwips, arribaTwips);
    SigueCursor();
    while (!v.Cerrada) EsperaMensajes();
}

void CierraVentana(Ventana& v) {
    if (CierraVentanaComun(v)) TerminaPrograma();
}

void Refresca(Ventana&) { Presenta(); }

void BombeaMensajes() {
    auto& s = Sdl();
    // A counted wait calls a hundred thousand times a frame: most calls only count.
    if (s.Saltos > 0) {
        s.Saltos--;
        s.Contadas++;
        if (s.Cambiado.Hay) Presenta();
        return;
    }
    const int64_t llamadas = s.Contadas + 1;
    s.Contadas = 0;
    int64_t ahora = AhoraRapido();
    const int64_t transcurrido = ahora - s.UltimoReloj;
    if (s.ConRitmo) {
        int64_t dormir = s.Ritmo.Bombeo(ahora, llamadas);
        if (dormir > 0) {
            DuermeHasta(ahora + dormir);
            ahora = AhoraRapido();
        }
    }
    if (ahora >= s.ProximaLectura) {
        AnclaReloj();
        ahora = AhoraRapido();
        s.ProximaLectura = ahora + PeriodoLectura;
        LeeCola();
    }
    s.Saltos = TipoRitmo::Saltables(transcurrido, llamadas);
    s.UltimoReloj = ahora;
    if (s.Cambiado.Hay) Presenta();
}

void EsperaMensajes() {
    auto& s = Sdl();
    if (s.Cambiado.Hay) Presenta();  // what was drawn shows before the rest
    // Wakes at once when a message comes; having found none, SDL has just read the queue.
    SDL_Event e;
    if (!s.Ventana) {
        DuermeHasta(AhoraNs() + PeriodoLectura);
        LeeCola();
    } else if (SDL_WaitEventTimeout(&e, ReposoMaximo)) {
        Atiende(e);
        LeeCola();
    } else {
        RecogeHijosSDL();
    }
    AnclaReloj();
    const int64_t ahora = AhoraRapido();
    s.ProximaLectura = ahora + PeriodoLectura;
    s.Ritmo.Reposo(ahora);
    s.Saltos = 0;
    s.Contadas = 0;
    s.UltimoReloj = ahora;
    if (s.Cambiado.Hay) Presenta();
}

void TerminaPrograma() {
    auto& s = Sdl();
    CierraAudioSDL();
    if (s.Ventana) SDL_DestroyWindow(s.Ventana);
    s.Ventana = nullptr;
    SDL_Quit();
    std::fflush(nullptr);
    _exit(0);
}
