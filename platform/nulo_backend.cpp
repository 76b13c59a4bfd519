// The null backend for tests: no window, no sound, no pacing; a scripted queue of events handed
// out one per pump call, a settable clock and folder, and logs of what would have gone out.
#include <deque>
#include <stdexcept>

#include "platform/interno.h"
#include "platform/nulo.h"

namespace {

struct Evento {
    enum Tipo { Tecla, Caracter, Raton, Cierre } T;
    int16_t Codigo = 0, Shift = 0;
    bool Pulsado = true;
    float X = 0, Y = 0;
};

struct TipoEstadoNulo {
    std::deque<Evento> Cola;
    std::function<void(uint64_t)> AlBombear, AlCopiarVista;
    uint64_t Bombeos = 0, CopiasVista = 0;
    float Reloj = 0;
    std::string Carpeta;
    std::vector<std::string> Sonidos, Documentos;
    bool Abridor = true;
};

TipoEstadoNulo& Nulo() {
    static TipoEstadoNulo e;
    return e;
}

// A whole copy onto the shown view, then the test's hook.
bool CopiaYAvisa(Superficie& dst, const Superficie& src, int32_t sx, int32_t sy) {
    Rect r = CopiaVista(VistaDe(dst), 0, 0, dst.Ancho, dst.Alto, VistaDe(src), sx, sy, Rop::SRCCOPY);
    if (!r.Vacio()) MarcaCambio(dst, r.X, r.Y, r.Ancho, r.Alto);
    auto& n = Nulo();
    n.CopiasVista++;
    if (n.AlCopiarVista) {
        auto f = n.AlCopiarVista;  // the callback may replace itself
        f(n.CopiasVista);
    }
    return true;
}

}  // namespace

void NuloReinicia() {
    OlvidaVentanas();
    Nulo() = TipoEstadoNulo{};
    CopiaYPresentaVista = nullptr;
}

void NuloEncolaTecla(int16_t tecla, bool pulsada, int16_t shift) {
    Nulo().Cola.push_back(Evento{Evento::Tecla, tecla, shift, pulsada});
}
void NuloEncolaCaracter(int16_t ascii) { Nulo().Cola.push_back(Evento{Evento::Caracter, ascii}); }
void NuloEncolaPulsacion(int16_t tecla, int16_t shift) {
    NuloEncolaTecla(tecla, true, shift);
    int16_t c = CaracterDeTecla(tecla, shift);
    if (c >= 0) NuloEncolaCaracter(c);
}
void NuloEncolaRaton(int16_t boton, float xVentana, float yVentana, bool pulsado) {
    Nulo().Cola.push_back(Evento{Evento::Raton, boton, 0, pulsado, xVentana, yVentana});
}
void NuloEncolaCierre() { Nulo().Cola.push_back(Evento{Evento::Cierre}); }
size_t NuloEventosPendientes() { return Nulo().Cola.size(); }
bool NuloHayModal() { return !Registro().Modales.empty(); }
void NuloAlBombear(std::function<void(uint64_t)> f) { Nulo().AlBombear = std::move(f); }
void NuloAlCopiarVista(std::function<void(uint64_t)> f) {
    Nulo().AlCopiarVista = std::move(f);
    Nulo().CopiasVista = 0;
    CopiaYPresentaVista = Nulo().AlCopiarVista ? CopiaYAvisa : nullptr;
}
uint64_t NuloBombeos() { return Nulo().Bombeos; }
void NuloFijaReloj(float segundos) { Nulo().Reloj = segundos; }
void NuloFijaCarpeta(const std::string& carpeta) { Nulo().Carpeta = carpeta; }
const std::vector<std::string>& NuloOrdenesSonido() { return Nulo().Sonidos; }
const std::vector<std::string>& NuloDocumentosAbiertos() { return Nulo().Documentos; }
void NuloFijaAbridorDisponible(bool disponible) { Nulo().Abridor = disponible; }

Superficie NuloPantalla() {
    Rect p = RectPantalla();
    Superficie s(p.Ancho, p.Alto, 0);
    ComponePantalla(VistaDe(s), 0, 0, p);
    return s;
}

void BombeaMensajes() {
    auto& n = Nulo();
    n.Bombeos++;
    if (n.AlBombear) {
        auto f = n.AlBombear;  // the callback may replace itself
        f(n.Bombeos);
    }
    Cambios().Limpia();
    if (n.Cola.empty()) {
        if (!Registro().Modales.empty() && !n.AlBombear)
            throw std::logic_error("a modal window is open and no queued event can close it");
        return;
    }
    Evento e = n.Cola.front();
    n.Cola.pop_front();
    switch (e.T) {
        case Evento::Tecla: EntregaTecla(e.Codigo, e.Shift, e.Pulsado); break;
        case Evento::Caracter: EntregaCaracter(e.Codigo); break;
        case Evento::Raton: EntregaRaton(e.Codigo, e.Shift, e.X, e.Y, e.Pulsado); break;
        case Evento::Cierre:
            if (Ventana* v = VentanaActiva()) CierraVentana(*v);
            break;
    }
}

void BuscaPantalla() {}

// No clock to rest on: one pump, as a counted wait's.
void EsperaMensajes() { BombeaMensajes(); }

void MuestraVentanaPrincipal(Ventana& v) { RegistraVentanaPrincipal(v, 0, 0); }

void MuestraModal(Ventana& v, int32_t izquierdaTwips, int32_t arribaTwips) {
    AbreModal(v, izquierdaTwips, arribaTwips);
    // A pump hook may be what closes the window, so it cannot be judged at once; but the game's
    // screens close within a dozen pumps of their key, and a test whose hook never closes one
    // would otherwise spin until the runner's time limit, with no word on why.
    constexpr uint64_t BombeosMaximos = 1'000'000;
    for (uint64_t n = 0; !v.Cerrada; n++) {
        if (n == BombeosMaximos)
            throw std::logic_error("a modal window stayed open for a million pumps: nothing queued or hooked closes it");
        BombeaMensajes();
    }
}

void CierraVentana(Ventana& v) {
    if (CierraVentanaComun(v)) TerminaPrograma();
}

void Refresca(Ventana&) { Cambios().Limpia(); }

void OrdenSonido(std::string_view orden) { Nulo().Sonidos.emplace_back(orden); }

bool AbreDocumento(const std::string& ruta) {
    if (!Nulo().Abridor) return false;
    Nulo().Documentos.push_back(ruta);
    return true;
}

const std::string& CarpetaPrograma() {
    if (!Nulo().Carpeta.empty()) return Nulo().Carpeta;
    return CarpetaBinario();
}

float Reloj() { return Nulo().Reloj; }

void TerminaPrograma() { throw FinPrograma{}; }
