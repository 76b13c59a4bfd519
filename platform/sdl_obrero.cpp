// The present helper. A large change goes to the server in bands: the helper composes bands
// ahead while the main thread waits for the server to take the band before, so the two copies
// overlap. Each band is claimed by whichever thread gets to it first, so a helper slow to wake
// costs nothing. Both sides sleep while they wait.
#include "platform/sdl_obrero.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

enum : int32_t { Libre = 0, EnCurso = 1, Hecha = 2 };

struct TipoObrero {
    bool Arrancado = false;
    std::mutex Cerrojo;
    std::condition_variable Aviso;
    uint64_t Tanda = 0;  // raised for every large change
    TipoBandas Trabajo;
    Rect Hecho[MaxBandas];  // what band k changed on the screen
    std::atomic<int32_t> Estado[MaxBandas];
};

// Never destroyed: the helper may still be waiting on it when the process ends.
TipoObrero& Obrero() {
    static TipoObrero& o = *new TipoObrero;
    return o;
}

// Composes band k unless the other thread has it.
void TomaBanda(TipoObrero& o, int32_t k) {
    int32_t libre = Libre;
    if (!o.Estado[k].compare_exchange_strong(libre, EnCurso, std::memory_order_acquire)) return;
    const TipoBandas& t = o.Trabajo;
    int32_t desde = t.Fila[k], hasta = t.Fila[k + 1];
    Rect banda = t.Banda[k];
    if (t.ConCopia && t.SoloCambios) {
        // A frame that repeats (the game paused) costs a read, not two writes and a send.
        auto igual = [&](int32_t y) {
            return std::memcmp(t.Destino.Px + int64_t(y) * t.Destino.Paso,
                               t.Origen.Px + int64_t(t.OrigenY + y) * t.Origen.Paso + t.OrigenX,
                               size_t(t.Destino.Ancho) * sizeof(Color)) == 0;
        };
        while (desde < hasta && igual(desde)) desde++;
        while (hasta > desde && igual(hasta - 1)) hasta--;
        banda = Interseca(banda, Rect{banda.X, t.ArribaVista + desde, banda.Ancho, hasta - desde});
    }
    if (t.ConCopia && t.Sola[k]) {
        CopiaDoble(t.Destino, 0, desde, t.Marco, banda.X, banda.Y, t.Destino.Ancho, hasta - desde, t.Origen,
                   t.OrigenX, t.OrigenY + desde);
    } else {
        if (t.ConCopia)
            CopiaVista(t.Destino, 0, desde, t.Destino.Ancho, hasta - desde, t.Origen, t.OrigenX, t.OrigenY + desde,
                       Rop::SRCCOPY);
        if (!banda.Vacio()) ComponePantalla(t.Marco, 0, 0, banda);
    }
    o.Hecho[k] = banda;
    o.Estado[k].store(Hecha, std::memory_order_release);
    o.Estado[k].notify_one();
}

void Ayuda() {
    auto& o = Obrero();
    uint64_t vista = 0;
    for (;;) {
        int32_t n = 0;
        {
            std::unique_lock<std::mutex> l(o.Cerrojo);
            o.Aviso.wait(l, [&] { return o.Tanda != vista; });
            vista = o.Tanda;
            n = o.Trabajo.NumBandas;
        }
        // The main thread starts with band 0.
        for (int32_t k = 1; k < n; k++) TomaBanda(o, k);
    }
}

}  // namespace

void ArrancaObrero() {
    auto& o = Obrero();
    if (o.Arrancado) return;
    o.Arrancado = true;
    for (auto& e : o.Estado) e.store(Hecha);
    try {
        std::thread(Ayuda).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the main thread composes every band itself, only slower.
    }
}

void ComponeBandas(const TipoBandas& b, void (*envia)(const Rect& banda, void* dato), void* dato) {
    auto& o = Obrero();
    ArrancaObrero();
    const int32_t n = b.NumBandas;
    {
        std::lock_guard<std::mutex> l(o.Cerrojo);
        o.Trabajo = b;
        // The record is written before any band turns free: a helper still in the last change's
        // loop can only claim a band of this one once it is all there.
        for (int32_t k = 0; k < MaxBandas; k++) o.Estado[k].store(k < n ? Libre : Hecha, std::memory_order_release);
        o.Tanda++;
    }
    o.Aviso.notify_one();
    for (int32_t k = 0; k < n; k++) {
        TomaBanda(o, k);
        for (int32_t e = o.Estado[k].load(std::memory_order_acquire); e != Hecha;
             e = o.Estado[k].load(std::memory_order_acquire))
            o.Estado[k].wait(e, std::memory_order_acquire);
        envia(o.Hecho[k], dato);
    }
}
