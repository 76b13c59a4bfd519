// The one way every holder comes about: loaded once, on first use, from the pictures the build
// painted beside the game; or painted afresh by the build itself and the tests.
#include "assets/catalogo.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <tuple>

#include "base/estado.h"
#include "base/rutinas.h"

namespace {

// Each holder once for the life of the process; the pointer is set when it is whole.
template <class T>
std::atomic<T*> Cargado{nullptr};
// Each holder type has its own lock, so loading one never holds up another. The lock is not
// recursive and stays held while a recipe runs, so a recipe must not call the accessor of the
// holder being loaded.
template <class T>
std::mutex Cerrojo;

template <class T>
T& Formulario() {
    // The acquire pairs with the release store below: a thread that sees the pointer also sees the
    // finished pictures, and later calls take no lock.
    if (T* f = Cargado<T>.load(std::memory_order_acquire)) return *f;
    std::lock_guard<std::mutex> l(Cerrojo<T>);
    // Asked again under the lock, since another thread may have finished the load while this one
    // waited.
    if (!Cargado<T>.load(std::memory_order_relaxed)) {
        auto f = std::make_unique<T>();
        std::string error;
        // On a throw, `f` frees the half-loaded holder and the pointer stays null, so a later call
        // tries the load again.
        if (!CargaReceta(RecetaDe(*f), CarpetaBinario() + "/" + CarpetaDibujos, error)) throw ErrorArranque(error);
        Cargado<T>.store(f.release(), std::memory_order_release);
    }
    return *Cargado<T>.load(std::memory_order_relaxed);
}

}  // namespace

template <class T>
void InstalaFormulario(std::unique_ptr<T> f) {
    std::lock_guard<std::mutex> l(Cerrojo<T>);
    // When a holder is already there, `f` keeps the new one and destroys it on return, so
    // references handed out earlier stay valid.
    if (!Cargado<T>.load(std::memory_order_relaxed)) Cargado<T>.store(f.release(), std::memory_order_release);
}
// The template's body is visible only here, so a holder type without a line in this list would
// fail to link.
template void InstalaFormulario(std::unique_ptr<TipoFormMapa>);
template void InstalaFormulario(std::unique_ptr<TipoFormSprites>);
template void InstalaFormulario(std::unique_ptr<TipoFormSpritesSpectrum>);
template void InstalaFormulario(std::unique_ptr<TipoFormNave>);
template void InstalaFormulario(std::unique_ptr<TipoFormOvnis>);
template void InstalaFormulario(std::unique_ptr<TipoFormNubes>);
template void InstalaFormulario(std::unique_ptr<TipoFormNodriza>);
template void InstalaFormulario(std::unique_ptr<TipoFormNodrizaV>);

void CargaFondoPrincipal(Superficie& s) {
    std::string error;
    const std::string ruta = CarpetaBinario() + "/" + CarpetaDibujos + "/" + NombreFondoPrincipal + ".bmp";
    if (!CargaBMP(s, ruta, error, 1920, 1080)) throw ErrorArranque(error);
}

void PiezasVehiculos(std::vector<PiezaGuardada>& piezas, const std::string& formulario,
                     Superficie (&n)[9], Superficie (&s)[9], Superficie (&e)[9], Superficie (&o)[9]) {
    // Deduction turns the arrays into pointers, so the four tuples share one type and &v[m] is the
    // caller's own picture, which must outlive `piezas`.
    for (auto [rumbo, v, girado] : {std::tuple{"N", n, false}, std::tuple{"S", s, false},
                                    std::tuple{"E", e, true}, std::tuple{"O", o, true}})
        for (int m = 0; m < 9; m++) {
            // For m = 3 this gives 24 x 56, so "VehiculoN3" is 24 wide and 56 high while
            // "VehiculoE3" is 56 wide and 24 high.
            const int32_t ancho = m == 0 ? 32 : 24, largo = m == 0 ? 96 : (m <= 4 ? 56 : 48);
            piezas.push_back({formulario + ".Vehiculo" + rumbo + std::to_string(m), &v[m],
                              girado ? largo : ancho, girado ? ancho : largo});
        }
}

void PintaReceta(const Receta& r) {
    // Every picture starts white at its size; painters that size their own sheets do it again.
    for (const PiezaGuardada& p : r.Piezas) p.Dibujo->Crea(p.Ancho, p.Alto);
    // Called unchecked, so a recipe needs a painter, while `Completa` may be empty.
    r.Pinta();
    if (r.Completa) r.Completa();
}

bool CargaReceta(const Receta& r, const std::string& carpeta, std::string& error) {
    for (const PiezaGuardada& p : r.Piezas)
        if (!CargaBMP(*p.Dibujo, carpeta + "/" + p.Nombre + ".bmp", error, p.Ancho, p.Alto)) return false;
    // Runs last because what it makes derives from the pictures; a failed load returns before it.
    if (r.Completa) r.Completa();
    return true;
}

TipoFormMapa& FormMapa() { return Formulario<TipoFormMapa>(); }
TipoFormSprites& FormSprites() { return Formulario<TipoFormSprites>(); }
TipoFormSpritesSpectrum& FormSpritesSpectrum() { return Formulario<TipoFormSpritesSpectrum>(); }
TipoFormNave& FormNave() { return Formulario<TipoFormNave>(); }
TipoFormOvnis& FormOvnis() { return Formulario<TipoFormOvnis>(); }
TipoFormNubes& FormNubes() { return Formulario<TipoFormNubes>(); }
TipoFormNodriza& FormNodriza() { return Formulario<TipoFormNodriza>(); }
TipoFormNodrizaV& FormNodrizaV() { return Formulario<TipoFormNodrizaV>(); }

void PintaExplosion(int32_t x, int32_t y, uint8_t c) {
    const Superficie& tira = FormNave().TiraExplosion;
    // MERGEPAINT whitens the view where the mask is black, then the AND lays the image there; in
    // the other order the image would be wiped out. Frame c = 3 starts at x 192.
    StretchBlt(PicVisible, x, y, 128, 128, tira, 64 * c, 65, 64, 64, Rop::MERGEPAINT);
    StretchBlt(PicVisible, x, y, 128, 128, tira, 64 * c, 1, 64, 64, Rop::SRCAND);
}

void CargaCatalogo() {
    // Loads every holder now, so waits and failures come here and not in mid-game; the first
    // failure throws and leaves the rest unloaded.
    PorCadaFormulario([]<class T>(const char*) { Formulario<T>(); });
}
