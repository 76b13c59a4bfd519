// Windows as both backends see them: the main window and the stack of modal windows, which
// surfaces are on screen, the changed areas waiting for a present, composing the screen,
// handing keys and mouse events to the right window, and the modal show and close.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <sys/time.h>
#include <unistd.h>

#include "base/redondeo.h"
#include "platform/interno.h"

// Keeps one shared registry of the main window and the modal stack, and one shared list of changed
// rectangles. A change drawn on a surface goes through MarcaCambio, which moves it to logical
// screen coordinates and adds it to the list; a present then has ComponePantalla paint those areas
// from the visible layers, bottom first. Input goes to the topmost modal, or to the main window
// when there is none. The main window is registered before a modal opens, because modals are
// placed relative to it.
TipoRegistroVentanas& Registro() {
    static TipoRegistroVentanas r;
    return r;
}

TipoCambios& Cambios() {
    static TipoCambios c;
    return c;
}

void TipoCambios::Anade(const Rect& r) {
    if (r.Vacio()) return;
    Hay = true;
    for (const Rect& e : Rects)
        if (Contiene(e, r)) return;
    // Pieces inside the new one go first, so they do not count towards the limit below.
    Rects.erase(std::remove_if(Rects.begin(), Rects.end(), [&](const Rect& e) { return Contiene(r, e); }),
                Rects.end());
    // The list never grows past eight. With boxes {0,0,10,10} and {100,0,10,10} the union is
    // {0,0,110,10}: it may take in unchanged pixels, which only costs extra composing.
    if (Rects.size() >= 8) {
        // Too many pieces: one box around them all.
        Rect u = r;
        for (const Rect& e : Rects) {
            int32_t x0 = std::min(u.X, e.X), y0 = std::min(u.Y, e.Y);
            int32_t x1 = std::max(u.X + u.Ancho, e.X + e.Ancho), y1 = std::max(u.Y + u.Alto, e.Y + e.Alto);
            u = Rect{x0, y0, x1 - x0, y1 - y0};
        }
        Rects.assign(1, u);
        return;
    }
    Rects.push_back(r);
}

Ventana* VentanaActiva() {
    auto& reg = Registro();
    if (!reg.Modales.empty()) return reg.Modales.back();
    return reg.Principal;
}

// Window positions are on the desktop, while the logical screen starts at the main window's
// corner. With the main window at (100, 50), a modal at (400, 250) lands at (300, 200).
Rect RectVentana(const Ventana& v) {
    const Ventana* p = Registro().Principal;
    int32_t x = p ? v.X - p->X : v.X, y = p ? v.Y - p->Y : v.Y;
    if (&v == p) x = y = 0;
    return Rect{x, y, v.Lienzo.Ancho, v.Lienzo.Alto};
}

Rect RectPantalla() {
    const Ventana* p = Registro().Principal;
    // Until a main window with a canvas is registered, the fixed size below stands in, so callers
    // that divide by the size never get zero width.
    if (p && p->Lienzo.Ancho > 0) return Rect{0, 0, p->Lienzo.Ancho, p->Lienzo.Alto};
    return Rect{0, 0, 1920, 1080};
}

void MarcaPantallaEntera() { Cambios().Anade(RectPantalla()); }

void RegistraVentanaPrincipal(Ventana& v, int32_t x, int32_t y) {
    auto& reg = Registro();
    reg.Principal = &v;
    v.X = x;
    v.Y = y;
    v.Visible = true;
    v.Modal = false;
    v.Cerrada = false;
    MarcaPantallaEntera();
}

// Drops the pointers and the pending changes; the windows themselves and their flags stay as they
// are.
void OlvidaVentanas() {
    auto& reg = Registro();
    reg.Principal = nullptr;
    reg.Modales.clear();
    Cambios().Limpia();
}

namespace {

// Where a surface shows on the logical screen: its visible part (empty when it is not shown)
// and the place of its pixel (0, 0).
struct Lugar {
    Rect R;
    int32_t X0 = 0, Y0 = 0;
};

// The search ends at the window that holds the surface, even when it is hidden; the result then
// stays empty. X0 and Y0 are not clipped, so they can lie outside R.
Lugar LugarEnPantalla(const Superficie& s) {
    auto& reg = Registro();
    auto mira = [&](const Ventana* v, Lugar& out) {
        if (!v) return false;
        Rect rv = RectVentana(*v);
        if (&s == &v->Lienzo) {
            if (v->Visible) out = Lugar{rv, rv.X, rv.Y};
            return true;
        }
        for (const Superficie* c : v->Controles)
            if (c == &s) {
                int32_t x0 = rv.X + c->Izquierda, y0 = rv.Y + c->Arriba;
                if (v->Visible && c->Visible)
                    out = Lugar{Interseca(Rect{x0, y0, c->Ancho, c->Alto}, rv), x0, y0};
                return true;
            }
        return false;
    };
    Lugar l;
    if (mira(reg.Principal, l)) return l;
    for (const Ventana* m : reg.Modales)
        if (mira(m, l)) return l;
    return l;
}

struct Capa {
    const Superficie* S;
    Rect R;   // on the logical screen, already clipped to its window
    int32_t X0, Y0;  // logical screen place of the surface's pixel (0, 0)
};

void CapasDe(const Ventana* v, std::vector<Capa>& capas) {
    if (!v || !v->Visible) return;
    Rect rv = RectVentana(*v);
    capas.push_back(Capa{&v->Lienzo, rv, rv.X, rv.Y});
    for (const Superficie* c : v->Controles) {
        if (!c->Visible || !c->Px) continue;
        int32_t x0 = rv.X + c->Izquierda, y0 = rv.Y + c->Arriba;
        // R is clipped but x0 and y0 are not, so the copy can find its source column: a control 10
        // pixels left of the main window's edge has R.X 0 and X0 -10, and is read from column 10.
        capas.push_back(Capa{c, Interseca(Rect{x0, y0, c->Ancho, c->Alto}, rv), x0, y0});
    }
}

// Every layer on the screen, bottom first. Kept per thread (the present helper composes too), so
// that composing allocates nothing once the list has grown.
const std::vector<Capa>& CapasEnPantalla() {
    // The next call on the same thread refills this list, so a caller must finish with the
    // reference before then.
    thread_local std::vector<Capa> capas;
    capas.clear();
    auto& reg = Registro();
    CapasDe(reg.Principal, capas);
    for (const Ventana* m : reg.Modales) CapasDe(m, capas);
    return capas;
}

}  // namespace

// Null until a backend sets it; MarcaCambio then just leaves the change in the list.
void (*PresentaVistaCompleta)() = nullptr;
bool (*CopiaYPresentaVista)(Superficie&, const Superficie&, int32_t, int32_t) = nullptr;

Rect LugarVisible(const Superficie& s, int32_t& x0, int32_t& y0) {
    Lugar l = LugarEnPantalla(s);
    x0 = l.X0;
    y0 = l.Y0;
    return l.R;
}

void MarcaCambio(Superficie& s, int32_t x, int32_t y, int32_t ancho, int32_t alto) {
    // Rises even for a surface that is not shown, because CopiaYPresenta compares versions to
    // recognise a repeated frame.
    s.Version++;
    auto& reg = Registro();
    if (!reg.Principal && reg.Modales.empty()) return;
    Lugar l = LugarEnPantalla(s);
    if (l.R.Vacio()) return;
    // Clipped to the surface first, so a rectangle larger than the surface still counts as a whole
    // repaint below.
    Rect r = Interseca(Rect{x, y, ancho, alto}, Rect{0, 0, s.Ancho, s.Alto});
    if (r.Vacio()) return;
    // A change at (5, 5) on a surface placed at (300, 40) is added at (305, 45), cut to the part
    // that shows.
    Cambios().Anade(Interseca(Rect{l.X0 + r.X, l.Y0 + r.Y, r.Ancho, r.Alto}, l.R));
    // A whole repaint of a non-persistent surface is presented at once; partial or persistent
    // changes wait in the list for a later present.
    if (!s.Persistente && r.X == 0 && r.Y == 0 && r.Ancho == s.Ancho && r.Alto == s.Alto) {
        Cambios().VistaCompleta = true;
        if (PresentaVistaCompleta) PresentaVistaCompleta();
    }
}

// The topmost layer touching `r` decides: it must be `s` and hold all of `r`. An overlap of one
// pixel by a layer above gives false, and so does an area no layer touches.
bool SolaEn(const Superficie& s, const Rect& r) {
    const std::vector<Capa>& capas = CapasEnPantalla();
    for (size_t i = capas.size(); i-- > 0;) {
        if (Interseca(capas[i].R, r).Vacio()) continue;
        return capas[i].S == &s && Contiene(capas[i].R, r);
    }
    return false;
}

void ComponePantalla(const Vista& dst, int32_t ox, int32_t oy, const Rect& r0) {
    // (ox, oy) is the logical screen place of the target's pixel (0, 0).
    Rect r = Interseca(r0, Rect{ox, oy, dst.Ancho, dst.Alto});
    if (r.Vacio()) return;
    const std::vector<Capa>& capas = CapasEnPantalla();
    // Start from the topmost layer that covers the whole rectangle: nothing below it shows.
    size_t desde = 0;
    bool cubierto = false;
    for (size_t i = capas.size(); i-- > 0;)
        if (Contiene(capas[i].R, r)) {
            desde = i;
            cubierto = true;
            break;
        }
    // With no single covering layer there may be gaps, and these must come out black rather than
    // keep old pixels.
    if (!cubierto) RellenaVista(dst, Rect{r.X - ox, r.Y - oy, r.Ancho, r.Alto}, 0);
    for (size_t i = desde; i < capas.size(); i++) {
        Rect q = Interseca(capas[i].R, r);
        if (q.Vacio() || !capas[i].S->Px) continue;
        CopiaVista(dst, q.X - ox, q.Y - oy, q.Ancho, q.Alto, VistaDe(*capas[i].S), q.X - capas[i].X0,
                   q.Y - capas[i].Y0, Rop::SRCCOPY);
    }
}

Imagen Instantanea(const Superficie& s) {
    auto img = std::make_shared<Superficie>();
    // An empty source gives an empty surface, not a null image.
    if (s.Px && s.Ancho > 0 && s.Alto > 0) {
        ReservaSinRellenar(*img, s.Ancho, s.Alto);
        // Both surfaces round their rows up to the same multiple of 16 pixels, so one copy takes
        // the rows with their padding.
        std::memcpy(img->Px, s.Px, size_t(s.Paso) * size_t(s.Alto) * sizeof(Color));
    }
    return img;
}

void AsignaRetenida(Superficie& s, Imagen img) {
    // Only a repaint shows it. What was drawn on a shown persistent surface is already on its way
    // to the screen, so the panel's snapshot of the main window costs no full present.
    s.Retenida = std::move(img);
}

void MuestraSuperficie(Superficie& s, bool visible) {
    if (s.Visible == visible) return;
    // Taken before the flag changes, since a hidden surface has an empty place and the area to
    // repaint would be lost.
    Rect antes = LugarEnPantalla(s).R;
    s.Visible = visible;
    if (visible) {
        // A non-persistent surface paints its held picture when it appears.
        if (!s.Persistente && s.Retenida && s.Retenida->Px)
            CopiaVista(VistaDe(s), 0, 0, s.Ancho, s.Alto, VistaDe(*s.Retenida), 0, 0, Rop::SRCCOPY);
        Cambios().Anade(LugarEnPantalla(s).R);
    } else {
        Cambios().Anade(antes);
    }
}

void AbreModal(Ventana& v, int32_t izquierdaTwips, int32_t arribaTwips) {
    auto& reg = Registro();
    const Ventana* p = reg.Principal;
    // 15 twips a pixel, placed on the main window's screen.
    v.X = (p ? p->X : 0) + RedondeaPar(izquierdaTwips / 15.0);
    // With the main window at Y 50, 3000 twips give 200 pixels and a desktop Y of 250.
    v.Y = (p ? p->Y : 0) + RedondeaPar(arribaTwips / 15.0);
    v.Modal = true;
    v.Cerrada = false;
    v.Visible = true;
    // Only the pointer is kept, so the window must outlive its stay in the stack.
    reg.Modales.push_back(&v);
    Cambios().Anade(RectVentana(v));
}

// True only for the main window, which tells the backend to end the program.
bool CierraVentanaComun(Ventana& v) {
    auto& reg = Registro();
    if (v.AlDescargar) v.AlDescargar();
    if (&v == reg.Principal) return true;
    // Ends the wait loop in MuestraModal.
    v.Cerrada = true;
    auto it = std::find(reg.Modales.begin(), reg.Modales.end(), &v);
    // A window that is not on the stack is only hidden, with no area marked.
    if (it == reg.Modales.end()) {
        v.Visible = false;
        return false;
    }
    Rect tapado = RectVentana(v);
    reg.Modales.erase(it);
    v.Visible = false;
    // What it covered repaints: non-persistent surfaces beneath show their held picture.
    std::vector<Ventana*> debajo;
    if (reg.Principal) debajo.push_back(reg.Principal);
    for (Ventana* m : reg.Modales) debajo.push_back(m);
    for (Ventana* w : debajo) {
        Rect rw = RectVentana(*w);
        for (Superficie* c : w->Controles) {
            if (!c->Visible || c->Persistente || !c->Retenida || !c->Retenida->Px || !c->Px) continue;
            Rect q = Interseca(tapado, Interseca(Rect{rw.X + c->Izquierda, rw.Y + c->Arriba, c->Ancho, c->Alto}, rw));
            if (q.Vacio()) continue;
            // The held picture lines up with its control, so one offset serves both source and
            // target.
            int32_t lx = q.X - rw.X - c->Izquierda, ly = q.Y - rw.Y - c->Arriba;
            CopiaVista(VistaDe(*c), lx, ly, q.Ancho, q.Alto, VistaDe(*c->Retenida), lx, ly, Rop::SRCCOPY);
        }
    }
    Cambios().Anade(tapado);
    return false;
}

// ---------------------------------------------------------------- input

int16_t CaracterDeTecla(int16_t tecla, int16_t shift) {
    // The same bits that Mayusculas builds: 1 for Shift, 2 for Control.
    bool mayus = shift & 1, control = shift & 2;
    if (tecla >= 65 && tecla <= 90) {
        // Control with A to Z gives 1 to 26: 65 - 64 = 1.
        if (control) return int16_t(tecla - 64);
        // Key codes are the capital letters, so 65 + 32 = 97 is 'a'. Atiende has already folded
        // Caps Lock into the Shift bit for letters.
        return mayus ? tecla : int16_t(tecla + 32);
    }
    if (tecla >= 48 && tecla <= 57) return mayus ? int16_t(")!@#$%^&*("[tecla - 48]) : tecla;
    if (tecla >= 96 && tecla <= 105) return int16_t('0' + tecla - 96);
    switch (tecla) {
        case 8: case 9: case 13: case 27: case 32: return tecla;
        case 106: return '*';
        case 107: return '+';
        case 109: return '-';
        case 110: return '.';
        case 111: return '/';
        case 186: return mayus ? ':' : ';';
        case 187: return mayus ? '+' : '=';
        case 188: return mayus ? '<' : ',';
        case 189: return mayus ? '_' : '-';
        case 190: return mayus ? '>' : '.';
        case 191: return mayus ? '?' : '/';
        case 192: return mayus ? '~' : '`';
        case 219: return mayus ? '{' : '[';
        case 220: return mayus ? '|' : '\\';
        case 221: return mayus ? '}' : ']';
        case 222: return mayus ? '"' : '\'';
        // No character; Atiende then delivers only the key itself.
        default: return -1;
    }
}

void EntregaTecla(int16_t tecla, int16_t shift, bool pulsada) {
    Ventana* v = VentanaActiva();
    if (!v) return;
    if (pulsada) {
        if (v->AlPulsarTecla) v->AlPulsarTecla(tecla, shift);
    } else {
        if (v->AlSoltarTecla) v->AlSoltarTecla(tecla, shift);
    }
}

void EntregaCaracter(int16_t ascii) {
    Ventana* v = VentanaActiva();
    if (v && v->AlPulsarCaracter) v->AlPulsarCaracter(ascii);
}

Superficie* SuperficieBajo(float x, float y) {
    Ventana* v = VentanaActiva();
    if (!v) return nullptr;
    Rect rv = RectVentana(*v);
    if (x < rv.X || y < rv.Y || x >= rv.X + rv.Ancho || y >= rv.Y + rv.Alto) return nullptr;
    // Backwards, because later controls are drawn on top. Right and bottom edges are exclusive, so
    // touching controls never share a point.
    for (size_t i = v->Controles.size(); i-- > 0;) {
        Superficie* c = v->Controles[i];
        if (!c->Visible) continue;
        float cx = float(rv.X + c->Izquierda), cy = float(rv.Y + c->Arriba);
        if (x >= cx && y >= cy && x < cx + c->Ancho && y < cy + c->Alto) return c;
    }
    return nullptr;
}

Superficie* EntregaRaton(int16_t boton, int16_t shift, float x, float y, bool pulsado) {
    Superficie* c = SuperficieBajo(x, y);
    if (!c) return nullptr;
    // The active window cannot be null here, as a control was just found in it.
    Rect rv = RectVentana(*VentanaActiva());
    float lx = x - float(rv.X + c->Izquierda), ly = y - float(rv.Y + c->Arriba);
    if (pulsado) {
        if (c->AlPulsarRaton) c->AlPulsarRaton(boton, shift, lx, ly);
    } else {
        if (c->AlMoverRaton) c->AlMoverRaton(boton, shift, lx, ly);
    }
    return c;
}

// ---------------------------------------------------------------- helpers

std::string RutaLocal(const std::string& ruta) {
    std::string r = ruta;
    std::replace(r.begin(), r.end(), '\\', '/');
    return r;
}

std::string CarpetaEjecutable() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    // readlink writes no terminating zero, so the length must come from `n`.
    std::string ruta(buf, size_t(n));
    size_t barra = ruta.rfind('/');
    if (barra == std::string::npos) return ".";
    // Cutting at a slash in first place would leave an empty path instead of the root.
    if (barra == 0) return "/";
    return ruta.substr(0, barra);
}

const std::string& CarpetaBinario() {
    static const std::string carpeta = CarpetaEjecutable();
    return carpeta;
}

float SegundosDesdeMedianoche() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    time_t t = tv.tv_sec;
    tm local{};
    localtime_r(&t, &local);
    // Local time, so it falls back to 0 at midnight. Late in the day a float of this size moves in
    // steps of 1/128 s, so short intervals come out coarse.
    return float(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) + float(tv.tv_usec) / 1e6f;
}
