// The pump's pacing arithmetic, kept apart from any clock so it can be checked with a fake one.
// Every pump call is worth a fixed quantum; when the calls get ahead of the real clock by more
// than a millisecond the pump sleeps the difference. Calls that come back to back (a counted
// wait's loop) read the clock once a batch. A full copy onto the shown view waits until 1/120 s
// has passed since the previous one.
#pragma once

#include <cstdint>

struct TipoRitmo {
    static constexpr int64_t Cuanto = 300;               // ns a pump call: 100,001 calls = 30 ms
    static constexpr int64_t Adelanto = 1'000'000;       // sleep once this far ahead
    static constexpr int64_t AtrasoMaximo = 25'000'000;  // lag made up later, at most (ns)
    static constexpr int64_t PeriodoCopia = 8'333'333;   // 1/120 s between full view copies
    static constexpr int32_t Lote = 32;                  // back-to-back calls that read the clock once
    static constexpr int64_t Seguidas = 100;             // ns a call at most, on average, to be back to back

    bool Iniciado = false;
    int64_t Virtual = 0;       // where the counted calls have brought the game's time (ns)
    bool HayCopia = false;
    int64_t UltimaCopia = 0;   // real time of the last full view copy shown (ns)

    // `llamadas` pump calls, the last at real time `ahora`: returns how long to sleep, 0 for none.
    // Drawing between pumps is made up by later calls, up to AtrasoMaximo, so a frame's drawing
    // and its counted wait together last the counted time; a longer stall is not made up in a burst.
    int64_t Bombeo(int64_t ahora, int64_t llamadas = 1) {
        if (!Iniciado) {
            Iniciado = true;
            Virtual = ahora;
        }
        if (Virtual < ahora - AtrasoMaximo) Virtual = ahora - AtrasoMaximo;
        Virtual += Cuanto * llamadas;
        int64_t delante = Virtual - ahora;
        return delante > Adelanto ? delante : 0;
    }

    // How many of the next calls may pass without reading the clock, the last `llamadas` calls
    // having taken `transcurrido` ns. Only calls that come back to back share a reading, so a
    // pump between drawing steps still reads the clock, and the queue, on time.
    static int32_t Saltables(int64_t transcurrido, int64_t llamadas) {
        return transcurrido <= llamadas * Seguidas ? Lote - 1 : 0;
    }

    // A wait that does not count pumps, at real time `ahora`: the game's time keeps up with the
    // clock, so the counted waits after it start in step rather than in a catch-up burst.
    void Reposo(int64_t ahora) {
        if (!Iniciado || Virtual < ahora) Virtual = ahora;
        Iniciado = true;
    }

    // How long a full view copy arriving at `ahora` must wait before it shows.
    int64_t EsperaCopia(int64_t ahora) const {
        if (!HayCopia) return 0;
        int64_t falta = UltimaCopia + PeriodoCopia - ahora;
        return falta > 0 ? falta : 0;
    }
    // The full copy was shown at `ahora`.
    void CopiaMostrada(int64_t ahora) {
        HayCopia = true;
        UltimaCopia = ahora;
    }
};
