// Pixel surfaces: 64-byte aligned rows of 0x00RRGGBB pixels.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <utility>

#include "platform/interno.h"
#include "platform/plataforma.h"

namespace {

// Large pictures on huge pages: a sprite or view copy touches a new 4 KB page every row, and
// the address lookups cost as much as the pixels. Painted or loaded, the town gets them.
Color* ReservaPixeles(size_t bytes) {
    constexpr size_t Enorme = size_t(2) << 20;
    Color* px;
    if (bytes >= Enorme) {
        bytes = (bytes + Enorme - 1) / Enorme * Enorme;
        px = static_cast<Color*>(std::aligned_alloc(Enorme, bytes));
        if (px) madvise(px, bytes, MADV_HUGEPAGE);
    } else {
        px = static_cast<Color*>(std::aligned_alloc(64, bytes));
    }
    if (!px) throw std::bad_alloc();
    return px;
}

}  // namespace

Superficie::Superficie(int32_t ancho, int32_t alto, Color relleno) { Crea(ancho, alto, relleno); }

Superficie::Superficie(Superficie&& o) noexcept { *this = std::move(o); }

Superficie& Superficie::operator=(Superficie&& o) noexcept {
    if (this != &o) {
        std::free(Px);
        Ancho = o.Ancho; Alto = o.Alto; Paso = o.Paso; Px = o.Px;
        Version = std::max(Version, o.Version) + 1;  // never back to a value a reader saw
        Izquierda = o.Izquierda; Arriba = o.Arriba; Visible = o.Visible;
        Persistente = o.Persistente; CursorCruz = o.CursorCruz; AnchoPluma = o.AnchoPluma;
        Retenida = std::move(o.Retenida);
        AlPulsarRaton = std::move(o.AlPulsarRaton);
        AlMoverRaton = std::move(o.AlMoverRaton);
        o.Px = nullptr; o.Ancho = o.Alto = o.Paso = 0; o.Version++;
    }
    return *this;
}

Superficie::~Superficie() { std::free(Px); }

void Superficie::Crea(int32_t ancho, int32_t alto, Color relleno) {
    std::free(Px);
    Px = nullptr;
    Version++;
    Ancho = ancho > 0 ? ancho : 0;
    Alto = alto > 0 ? alto : 0;
    Paso = (Ancho + 15) & ~15;
    if (Ancho == 0 || Alto == 0) return;
    Px = ReservaPixeles(size_t(Paso) * size_t(Alto) * sizeof(Color));
    for (int32_t y = 0; y < Alto; y++) {
        Color* f = Fila(y);
        for (int32_t x = 0; x < Paso; x++) f[x] = relleno;
    }
}

void ReservaSinRellenar(Superficie& s, int32_t ancho, int32_t alto) {
    Superficie nueva;
    nueva.Ancho = ancho;
    nueva.Alto = alto;
    nueva.Paso = (ancho + 15) & ~15;
    nueva.Px = ReservaPixeles(size_t(nueva.Paso) * size_t(alto) * sizeof(Color));
    std::swap(s.Px, nueva.Px);
    s.Version++;
    std::swap(s.Ancho, nueva.Ancho);
    std::swap(s.Alto, nueva.Alto);
    std::swap(s.Paso, nueva.Paso);
}
