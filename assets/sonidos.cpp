// Synthesis of the twenty sounds: one function per sound over a few oscillators, filters and
// noise sources. Everything is seeded, so the samples are the same on every run.
#include "assets/sonidos.h"

#include <algorithm>
#include <cmath>

#include "base/redondeo.h"

namespace {

constexpr double Fs = MuestrasPorSegundo;
constexpr double Pi = 3.14159265358979323846;

using Onda = std::vector<double>;

// xorshift64*: the same sequence on every machine, unlike the standard distributions.
struct TipoAzar {
    uint64_t Estado;
    double Ruido() {  // uniform in [-1, 1)
        Estado ^= Estado >> 12;
        Estado ^= Estado << 25;
        Estado ^= Estado >> 27;
        return double((Estado * 0x2545F4914F6CDD1DULL) >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }
    double Entre(double a, double b) { return a + (b - a) * 0.5 * (Ruido() + 1.0); }
};

double Segundos(int32_t i) { return i / Fs; }
int32_t Muestra(double t) { return Suelo(t * Fs); }

// Exponential glide from a to b as u goes 0..1 (held at the ends).
double Desliza(double a, double b, double u) { return a * std::pow(b / a, std::clamp(u, 0.0, 1.0)); }
// 0 before t0, 1 after t1, a smooth S between.
double Sube(double t, double t0, double t1) {
    double u = std::clamp((t - t0) / (t1 - t0), 0.0, 1.0);
    return u * u * (3.0 - 2.0 * u);
}
// Exponential decay that starts at t0 (held at 1 before it).
double Decae(double t, double t0, double tau) { return t < t0 ? 1.0 : std::exp(-(t - t0) / tau); }
double Midi(double nota) { return 440.0 * std::pow(2.0, (nota - 69.0) / 12.0); }

// Band-limited step correction for the square and saw edges, so high sweeps do not alias.
double PoliBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

struct TipoOscilador {
    double Fase = 0.0;  // 0..1
    void Avanza(double hz) {
        Fase += hz / Fs;
        Fase -= std::floor(Fase);
    }
    double Seno(double hz) {
        double v = std::sin(2.0 * Pi * Fase);
        Avanza(hz);
        return v;
    }
    double Sierra(double hz) {
        double dt = std::min(hz / Fs, 0.5);
        double v = 2.0 * Fase - 1.0 - PoliBlep(Fase, dt);
        Avanza(hz);
        return v;
    }
    double Pulso(double hz, double ancho) {
        double dt = std::min(hz / Fs, 0.5);
        double v = Fase < ancho ? 1.0 : -1.0;
        v += PoliBlep(Fase, dt);
        double f2 = Fase - ancho + 1.0;
        v -= PoliBlep(f2 - std::floor(f2), dt);
        Avanza(hz);
        return v;
    }
    double Triangulo(double hz) {
        double v = 4.0 * std::fabs(Fase - 0.5) - 1.0;
        Avanza(hz);
        return v;
    }
};

// State-variable filter (trapezoidal): stays stable while its cutoff sweeps every sample.
struct TipoFiltro {
    double S1 = 0.0, S2 = 0.0;
    double Bajo = 0.0, Banda = 0.0, Alto = 0.0;
    void Procesa(double x, double hz, double q) {
        hz = std::clamp(hz, 10.0, 0.45 * Fs);
        double g = std::tan(Pi * hz / Fs), k = 1.0 / q;
        double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        double v3 = x - S2;
        double v1 = a1 * S1 + a2 * v3;
        double v2 = S2 + a2 * S1 + a3 * v3;
        S1 = 2.0 * v1 - S1;
        S2 = 2.0 * v2 - S2;
        Bajo = v2;
        Banda = v1 * k;  // unit gain at the centre
        Alto = x - k * v1 - v2;
    }
    double PasaBajos(double x, double hz, double q = 0.7071) { Procesa(x, hz, q); return Bajo; }
    double PasaAltos(double x, double hz, double q = 0.7071) { Procesa(x, hz, q); return Alto; }
    double PasaBanda(double x, double hz, double q) { Procesa(x, hz, q); return Banda; }
};

// Noise that wanders slowly: a new random target every 1/hz seconds, smoothly joined.
struct TipoVaiven {
    TipoAzar Azar;
    double Hz, Desde = 0.0, Hasta = 0.0, U = 1.0;
    TipoVaiven(uint64_t semilla, double hz) : Azar{semilla}, Hz(hz) {}
    double Siguiente() {
        U += Hz / Fs;
        if (U >= 1.0) {
            U -= 1.0;
            Desde = Hasta;
            Hasta = Azar.Ruido();
        }
        double s = U * U * (3.0 - 2.0 * U);
        return Desde + (Hasta - Desde) * s;
    }
};

// Brown noise: integrated white noise, leaky so it cannot drift. The leak flattens it below
// about 50 Hz, so no inaudible sub-bass eats the headroom.
struct TipoRuidoMarron {
    TipoAzar Azar;
    double Valor = 0.0;
    double Siguiente() {
        Valor = 0.993 * Valor + 0.06 * Azar.Ruido();
        return Valor;
    }
};

// Soft saturation that keeps 1 at 1: more weight without hard clipping.
double Satura(double x, double drive) { return std::tanh(drive * x) / std::tanh(drive); }

// A voice: a glottal pulse plus breath through five formant resonators side by side.
struct TipoVoz {
    double Tono;      // Hz
    double F[5];      // formant centres, Hz
    double Ancho[5];  // formant bandwidths, Hz
    double Aliento;   // breath noise against the pulse
    double Apertura;  // 0..1, how open the mouth is: a closed /j/ lets little of the first formant out
    double Volumen;
};

// aspereza 0..1: pitch jitter and every other pulse weaker, the roughness of a strained throat.
template <class Parametros>
Onda CantaVoz(int32_t n, uint64_t semilla, double aspereza, Parametros parametros) {
    Onda o(n);
    TipoOscilador glotis;
    TipoFiltro fuente, formante[5], soplo;
    TipoAzar azar{semilla};
    TipoVaiven temblor(semilla + 1, 18.0);
    const double ganancia[5] = {1.0, 0.7, 0.45, 0.3, 0.15};
    bool par = false;
    for (int32_t i = 0; i < n; ++i) {
        TipoVoz v = parametros(Segundos(i));
        double tono = v.Tono * (1.0 + aspereza * 0.02 * temblor.Siguiente());
        double fase = glotis.Fase;
        double pulso = fuente.PasaBajos(-glotis.Sierra(tono), 7000.0);
        if (glotis.Fase < fase) par = !par;
        pulso *= par ? 1.0 - 0.3 * aspereza : 1.0;
        // Breath comes mostly while the folds are open.
        double aire = soplo.PasaAltos(azar.Ruido(), 1000.0) * (fase < 0.6 ? 1.0 : 0.35);
        double x = pulso + v.Aliento * aire, y = 0.0;
        // Alternate signs, so neighbouring formants add up between them instead of cancelling.
        for (int k = 0; k < 5; ++k)
            y += (k % 2 == 0 ? 1.0 : -1.0) * ganancia[k] * (k == 0 ? 0.3 + 0.7 * v.Apertura : 1.0) *
                 formante[k].PasaBanda(x, v.F[k], v.F[k] / v.Ancho[k]);
        o[i] = y * v.Volumen;
    }
    return o;
}

// A falling scream on /a/: pitch glides from tono0 down to tono1 with a wide vibrato.
Onda Grito(int32_t n, uint64_t semilla, double tono0, double tono1, const double (&f)[5]) {
    double total = Segundos(n);
    return CantaVoz(n, semilla, 1.0, [&](double t) {
        double u = t / total;
        double vibrato = 1.0 + 0.03 * std::sin(2.0 * Pi * (5.5 * t + 0.6 * t * t));
        double entrada = 1.0 - 0.12 * std::exp(-t / 0.05);  // the voice scoops up into the scream
        TipoVoz v;
        v.Tono = Desliza(tono0, tono1, u) * vibrato * entrada;
        for (int k = 0; k < 5; ++k) {
            v.F[k] = f[k] * (1.0 - 0.04 * u);
            v.Ancho[k] = 80.0 + 0.06 * f[k];
        }
        v.Aliento = 0.3 + 0.3 * u;
        v.Apertura = 1.0;
        // Loud at once, fading as the faller drops away.
        v.Volumen = Sube(t, 0.0, 0.06) * (1.0 - 0.4 * u) * (1.0 - Sube(t, total - 0.3, total));
        return v;
    });
}

// "Yeah!": /j/ to /e/ to /a/, pitch up then down. escala shifts the formants for a woman's voice.
Onda Yeah(int32_t n, uint64_t semilla, double tono0, double tono1, double tono2, double escala) {
    const double j[5] = {290, 2200, 2950, 3600, 4500}, e[5] = {500, 1800, 2550, 3500, 4500},
                 a[5] = {760, 1200, 2500, 3400, 4500};
    double total = Segundos(n);
    return CantaVoz(n, semilla, 0.3, [&](double t) {
        double u = t / total;
        double ae = Sube(u, 0.05, 0.22), ea = Sube(u, 0.22, 0.45);
        TipoVoz v;
        double subida = Sube(u, 0.0, 0.35), bajada = Sube(u, 0.35, 1.0);
        v.Tono = tono0 + (tono1 - tono0) * subida + (tono2 - tono1) * bajada;
        for (int k = 0; k < 5; ++k) {
            double fk = j[k] + (e[k] - j[k]) * ae + (a[k] - e[k]) * ea;
            v.F[k] = fk * escala;
            v.Ancho[k] = 60.0 + 0.05 * fk;
        }
        v.Aliento = 0.08 + 0.5 * Sube(u, 0.75, 1.0);  // trails off on a breath
        v.Apertura = 0.5 * ae + 0.5 * ea;
        v.Volumen = (0.35 + 0.65 * Sube(t, 0.0, 0.09)) * Sube(t, 0.0, 0.012) * (1.0 - Sube(u, 0.6, 1.0));
        return v;
    });
}

// A burst of noise whose low-pass closes from 5 kHz, over a thump that drops in pitch.
// escala stretches it in time; the first 60 ms stay at full strength for the punch.
void Estallido(Onda& o, double t0, double fuerza, double escala, uint64_t semilla) {
    TipoAzar azar{semilla};
    TipoFiltro cierre, cuerpo;
    TipoOscilador golpe;
    TipoRuidoMarron marron{{semilla + 7}};
    int32_t i0 = Muestra(t0), fin = std::min<int32_t>(int32_t(o.size()), i0 + Muestra(1.6 * escala));
    for (int32_t i = std::max(i0, 0); i < fin; ++i) {
        double t = Segundos(i - i0);
        double corte = Desliza(5000.0, 200.0, t / (0.7 * escala));
        double ruido = cierre.PasaBajos(azar.Ruido(), corte, 0.9);
        double sostenido = Decae(t, 0.06, 0.22 * escala);
        double grave = cuerpo.PasaBajos(marron.Siguiente(), 160.0) * 3.0 * Decae(t, 0.0, 0.35 * escala);
        double f = 38.0 + 17.0 * std::exp(-t / 0.3) + 120.0 * std::exp(-t / 0.025);
        double bombo = golpe.Seno(f) * Decae(t, 0.0, 0.16 * escala);
        // Only the low part is driven hard: driving the noise too would choke it on every swing.
        double x = 0.85 * ruido * sostenido + Satura(grave + bombo, 1.5);
        o[i] += fuerza * x * Sube(t, 0.0, 0.001);
    }
}

// A metallic strike: inharmonic partials that die fast, the higher ones faster.
void Golpe(Onda& o, double t0, double fuerza, const double (&parciales)[5], double tau) {
    TipoOscilador osc[5];
    int32_t i0 = Muestra(t0);
    for (int32_t i = i0; i < int32_t(o.size()); ++i) {
        double t = Segundos(i - i0), x = 0.0;
        for (int k = 0; k < 5; ++k) x += osc[k].Seno(parciales[k]) * Decae(t, 0.0, tau / (1.0 + 0.5 * k)) / (1.0 + 0.4 * k);
        o[i] += fuerza * x * Sube(t, 0.0, 0.0005);
    }
}

// A low drop in pitch, the body of a heavy thud.
void Tope(Onda& o, double t0, double fuerza, double f0, double f1, double tau) {
    TipoOscilador osc;
    int32_t i0 = Muestra(t0);
    for (int32_t i = i0; i < int32_t(o.size()); ++i) {
        double t = Segundos(i - i0);
        o[i] += fuerza * osc.Seno(f1 + (f0 - f1) * std::exp(-t / 0.03)) * Decae(t, 0.0, tau) * Sube(t, 0.0, 0.001);
    }
}

// A short burst of filtered noise (a hiss, a crack, the scrape under a clank).
void Chasquido(Onda& o, double t0, double fuerza, double hz, double tau, uint64_t semilla, bool agudo) {
    TipoAzar azar{semilla};
    TipoFiltro filtro;
    int32_t i0 = Muestra(t0), fin = std::min<int32_t>(int32_t(o.size()), i0 + Muestra(8.0 * tau));
    for (int32_t i = std::max(i0, 0); i < fin; ++i) {
        double t = Segundos(i - i0);
        double r = agudo ? filtro.PasaAltos(azar.Ruido(), hz) : filtro.PasaBajos(azar.Ruido(), hz);
        o[i] += fuerza * r * Decae(t, 0.0, tau) * Sube(t, 0.0, 0.0005) * (1.0 - Sube(t, 6.0 * tau, 8.0 * tau));
    }
}

// A sliding hatch: a motor tone with a wobble, plus rumbling filtered noise.
void Motor(Onda& o, double t0, double t1, double hz, double caida, uint64_t semilla) {
    TipoOscilador motor, sub;
    TipoFiltro tono, roce, raspa;
    TipoAzar azar{semilla};
    TipoVaiven traqueteo(semilla + 1, 14.0);
    int32_t i0 = Muestra(t0), i1 = std::min<int32_t>(int32_t(o.size()), Muestra(t1));
    for (int32_t i = i0; i < i1; ++i) {
        double t = Segundos(i), u = (t - t0) / (t1 - t0);
        double f = hz * (1.0 - caida * u) * (1.0 + 0.02 * std::sin(2.0 * Pi * 7.0 * t));
        double zumbido = tono.PasaBajos(motor.Sierra(f) + 0.5 * sub.Pulso(0.5 * f, 0.5), 650.0);
        double r = azar.Ruido(), vaiven = 1.0 + 0.6 * traqueteo.Siguiente();
        double rumor = roce.PasaBajos(r, 380.0) * vaiven;
        double roce_alto = raspa.PasaBanda(r, 1600.0, 1.5) * vaiven;  // the panel scraping its rails
        double env = Sube(t, t0, t0 + 0.15) * (1.0 - Sube(t, t1 - 0.05, t1));
        o[i] += env * (0.35 * zumbido + 4.0 * rumor + 0.25 * roce_alto);
    }
}

// ---- The twenty sounds ----

Onda Nodriza(int32_t n) {
    Onda o(n);
    TipoOscilador a, b, c, d, sub, latido;
    TipoFiltro filtro, grave;
    TipoRuidoMarron marron{{101}};
    double total = Segundos(n);
    for (int32_t i = 0; i < n; ++i) {
        double t = Segundos(i), u = t / total;
        double x = a.Sierra(44.0) + b.Sierra(44.4) + 0.8 * c.Pulso(59.7, 0.5) + 0.4 * d.Sierra(88.3);
        // The throb quickens from 2 to 3.5 beats a second as the ship comes over.
        double pulso = 0.5 + 0.5 * latido.Seno(2.0 + 1.5 * u);
        double corte = Desliza(150.0, 1800.0, std::pow(u, 1.3));
        double y = filtro.PasaBajos(x, corte, 2.2) + 0.8 * sub.Seno(44.0) + 0.3 * grave.PasaBajos(marron.Siguiente(), 200.0);
        o[i] = y * (1.0 - 0.6 * pulso) * Sube(t, 0.0, 1.5) * (1.0 - Sube(t, total - 2.0, total));
    }
    return o;
}

Onda PoneBarrera(int32_t n) {
    Onda o(n);
    TipoOscilador silbido, zumbido, zumbido2, chispa;
    TipoFiltro tono, crepita, rayo;
    TipoAzar azar{202};
    constexpr double Zap = 3.5;
    double proxima = 0.15, fin = 0.0, fuerza = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        double t = Segundos(i);
        double f = Desliza(200.0, 1500.0, t / Zap) * (1.0 + 0.01 * std::sin(2.0 * Pi * 9.0 * t));
        double whine = (silbido.Seno(f) + 0.3 * std::sin(4.0 * Pi * silbido.Fase)) * (0.3 + 0.7 * t / Zap);
        whine *= 1.0 - Sube(t, Zap - 0.02, Zap + 0.04);
        double buzz = tono.PasaBajos(zumbido.Sierra(75.0) + zumbido2.Sierra(75.6), 900.0);
        buzz *= 0.6 + 0.4 * std::fabs(std::sin(2.0 * Pi * 50.0 * t));
        buzz *= Sube(t, 0.0, 0.3) * (1.0 - Sube(t, Zap, Zap + 0.1));
        // Crackles come thicker as the field charges.
        if (t >= proxima && t < Zap) {
            fin = t + azar.Entre(0.003, 0.015);
            fuerza = azar.Entre(0.3, 1.0);
            proxima = t + azar.Entre(0.02, 0.25) * (1.0 - 0.8 * t / Zap);
        }
        double chisporroteo = crepita.PasaAltos(azar.Ruido(), 1500.0) * (t < fin ? fuerza : 0.0);
        double zap = 0.0;
        if (t >= Zap) {
            double tz = t - Zap, fz = Desliza(4000.0, 700.0, tz / 0.35);
            zap = (0.8 * chispa.Pulso(fz, 0.5) + 0.7 * rayo.PasaAltos(azar.Ruido(), 2000.0)) *
                  Decae(tz, 0.0, 0.12) * Sube(tz, 0.0, 0.002);
        }
        o[i] = 0.55 * whine + 0.35 * buzz + 0.45 * chisporroteo + zap;
    }
    return o;
}

Onda Ovni2(int32_t n) {
    Onda o(n);
    constexpr int Voces = 5;
    const double base[Voces] = {620, 780, 910, 1040, 1180};
    TipoOscilador osc[Voces];
    TipoAzar azar{303};
    double ritmo[Voces], glide[Voces], fase[Voces], vibrato[Voces];
    for (int v = 0; v < Voces; ++v) {
        ritmo[v] = azar.Entre(0.3, 0.7);
        glide[v] = azar.Entre(0.25, 0.45);
        fase[v] = azar.Entre(0.0, 1.0);
        vibrato[v] = 6.0 + 0.45 * v;
    }
    double total = Segundos(n);
    for (int32_t i = 0; i < n; ++i) {
        double t = Segundos(i), x = 0.0;
        for (int v = 0; v < Voces; ++v) {
            double octavas = glide[v] * std::sin(2.0 * Pi * (ritmo[v] * t + fase[v])) +
                             0.025 * std::sin(2.0 * Pi * vibrato[v] * t);
            double f = base[v] * std::pow(2.0, octavas);
            double th = 2.0 * Pi * osc[v].Fase;
            double s = osc[v].Seno(f) + 0.15 * std::sin(2.0 * th) + 0.05 * std::sin(3.0 * th);
            x += s * Sube(t, 0.15 * v, 0.15 * v + 0.3);
        }
        o[i] = x * (1.0 - Sube(t, total - 1.0, total));
    }
    return o;
}

Onda AbreCompuerta(int32_t n) {
    Onda o(n);
    // The pneumatic release: a hiss that opens sharply and dies away.
    TipoAzar azar{404};
    TipoFiltro siseo, cuerpo;
    for (int32_t i = 0; i < Muestra(0.9); ++i) {
        double t = Segundos(i);
        double r = cuerpo.PasaBanda(siseo.PasaAltos(azar.Ruido(), 2500.0), 5000.0, 0.8);
        o[i] += 0.9 * r * Sube(t, 0.0, 0.008) * Decae(t, 0.12, 0.18);
    }
    Motor(o, 0.35, 1.72, 108.0, 0.0, 405);
    const double parciales[5] = {523, 1187, 1763, 2489, 3331};
    Golpe(o, 1.72, 0.5, parciales, 0.12);
    Tope(o, 1.72, 0.8, 90.0, 50.0, 0.08);
    Chasquido(o, 1.72, 0.5, 3000.0, 0.01, 406, true);
    return o;
}

Onda CierraCompuerta(int32_t n) {
    Onda o(n);
    Motor(o, 0.0, 1.22, 96.0, 0.12, 501);
    for (double& x : o) x *= 0.6;  // the slide stays under the clunk that ends it
    const double parciales[5] = {410, 870, 1370, 2030, 2710};
    Tope(o, 1.2, 1.6, 75.0, 40.0, 0.12);
    Golpe(o, 1.2, 0.5, parciales, 0.09);
    Chasquido(o, 1.2, 0.6, 2000.0, 0.015, 502, false);
    return o;
}

Onda IrEnd(int32_t n) {
    Onda o(n);
    TipoOscilador a, b;
    TipoFiltro crepita;
    TipoAzar azar{601};
    bool abierto = false;
    for (int32_t i = 0; i < n; ++i) {
        double t = Segundos(i);
        double f = 150.0 - 35.0 * Sube(t, 0.0, 0.2);
        double zumbido = Satura(a.Pulso(f, 0.5) + 0.7 * b.Pulso(f * 1.053, 0.3), 2.5);
        if (i % 130 == 0) abierto = azar.Ruido() > -0.2;  // the crackle flickers on and off
        double chispa = abierto ? crepita.PasaAltos(azar.Ruido(), 2000.0) : crepita.PasaAltos(0.0, 2000.0);
        o[i] = (0.7 * zumbido + 0.6 * chispa) * Sube(t, 0.0, 0.0015) * Decae(t, 0.0, 0.07);
    }
    return o;
}

Onda CojeEscudo(int32_t n) {
    Onda o(n);
    const double notas[7] = {72, 76, 79, 84, 88, 91, 96};  // C E G C E G C, up two octaves
    constexpr double Paso = 0.055;
    for (int k = 0; k < 7; ++k) {
        TipoOscilador pulso, tri;
        double f = Midi(notas[k]), t0 = k * Paso;
        double largo = k == 6 ? 0.2 : 0.12;  // the top note rings on
        for (int32_t i = Muestra(t0); i < n; ++i) {
            double t = Segundos(i) - t0;
            double env = Sube(t, 0.0, 0.002) * Decae(t, 0.0, largo);
            o[i] += env * (0.35 * pulso.Pulso(f, 0.25) + 0.5 * tri.Triangulo(f));
        }
    }
    // The shimmer: high partials with a quick tremolo, fading out.
    const double brillo[4] = {2093, 2637, 3136, 4186};
    TipoOscilador osc[4];
    for (int32_t i = Muestra(0.3); i < n; ++i) {
        double t = Segundos(i) - 0.3, x = 0.0;
        for (int k = 0; k < 4; ++k) {
            double tremolo = 0.5 + 0.5 * std::sin(2.0 * Pi * (16.0 + 2.5 * k) * t + k);
            x += osc[k].Seno(brillo[k] * 1.003) * tremolo;
        }
        o[i] += 0.12 * x * Sube(t, 0.0, 0.05) * Decae(t, 0.05, 0.16);
    }
    return o;
}

Onda GritoTio(int32_t n) {
    const double a[5] = {700, 1200, 2600, 3400, 4500};
    return Grito(n, 801, 320.0, 170.0, a);
}

Onda GritoTia(int32_t n) {
    const double a[5] = {900, 1400, 2900, 3900, 5000};
    return Grito(n, 901, 900.0, 500.0, a);
}

Onda YeaTio(int32_t n) { return Yeah(n, 1001, 130.0, 190.0, 120.0, 1.0); }
Onda YeaTia(int32_t n) { return Yeah(n, 1101, 250.0, 340.0, 230.0, 1.17); }

Onda Bomba(int32_t n) {
    Onda o(n);
    Estallido(o, 0.0, 1.0, 1.0, 1201);
    return o;
}

Onda LaserOvni(int32_t n) {
    Onda o(n);
    TipoOscilador portadora, moduladora;
    for (int32_t i = 0; i < n; ++i) {
        double t = Segundos(i);
        double f = Desliza(1500.0, 400.0, t / 0.22);
        double anillo = portadora.Pulso(f, 0.5) * moduladora.Seno(0.73 * f + 60.0);
        o[i] = Satura(1.5 * anillo, 1.8) * Sube(t, 0.0, 0.002) * Decae(t, 0.0, 0.09);
    }
    return o;
}

Onda ExplosionGorda(int32_t n) {
    Onda o(n);
    Estallido(o, 0.0, 1.0, 1.5, 1401);
    Estallido(o, 0.55, 0.7, 1.2, 1402);
    Estallido(o, 1.15, 0.55, 1.1, 1403);
    Estallido(o, 1.9, 0.4, 1.0, 1404);
    // The long sub-bass roll under it all.
    TipoRuidoMarron marron{{1405}};
    TipoFiltro grave, grave2;
    TipoOscilador sub;
    TipoVaiven oleaje(1406, 3.0);
    // Debris: sparse grains of bright noise, thinning out.
    TipoAzar azar{1407};
    TipoFiltro escombro;
    double proxima = 0.2, fin = 0.0, fuerza = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        double t = Segundos(i);
        double rumor = grave2.PasaBajos(grave.PasaBajos(marron.Siguiente(), 150.0), 150.0) * 6.0 +
                       0.35 * sub.Seno(42.0);
        rumor *= (0.75 + 0.25 * oleaje.Siguiente()) * Sube(t, 0.0, 0.05) * Decae(t, 0.0, 1.3);
        if (t >= proxima && t < 3.5) {
            fin = t + azar.Entre(0.002, 0.008);
            fuerza = azar.Entre(0.05, 0.25) * Decae(t, 0.0, 1.5);
            proxima = t + azar.Entre(0.005, 0.045) * (1.0 + 2.0 * t);
        }
        double grano = escombro.PasaAltos(azar.Ruido(), 2500.0) * (t < fin ? fuerza : 0.0);
        o[i] += 0.8 * rumor + grano;
    }
    for (int32_t i = 0; i < n; ++i) o[i] *= 1.0 - Sube(Segundos(i), Segundos(n) - 0.4, Segundos(n));
    return o;
}

Onda TresLaser(int32_t n) {
    Onda o(n);
    const double desde[3] = {2400, 1800, 1200}, hasta[3] = {300, 250, 200};
    for (int k = 0; k < 3; ++k) {
        TipoOscilador a, b;
        double t0 = 0.06 * k;
        for (int32_t i = Muestra(t0); i < n; ++i) {
            double t = Segundos(i) - t0;
            double f = Desliza(desde[k], hasta[k], t / 0.45);
            double x = a.Sierra(f) + 0.6 * b.Pulso(f * 1.007, 0.4);
            o[i] += 0.5 * x * Sube(t, 0.0, 0.002) * Decae(t, 0.0, 0.22);
        }
    }
    TipoOscilador h1, h2;
    TipoFiltro hum;
    for (int32_t i = 0; i < n; ++i) {
        double t = Segundos(i);
        double x = hum.PasaBajos(h1.Sierra(55.0) + h2.Seno(55.0), 200.0);
        o[i] = Satura(o[i] + 0.6 * x * Sube(t, 0.0, 0.02) * Decae(t, 0.0, 0.35), 1.3);
    }
    return o;
}

Onda Tormenta(int32_t n) {
    Onda o(n);
    // The crack, and the tearing right after it.
    Chasquido(o, 0.0, 1.6, 2500.0, 0.04, 1601, true);
    Chasquido(o, 0.05, 1.0, 2500.0, 0.03, 1602, true);
    Chasquido(o, 0.11, 0.7, 2000.0, 0.03, 1603, true);
    Chasquido(o, 0.2, 0.45, 1800.0, 0.03, 1604, true);
    Chasquido(o, 0.0, 0.8, 900.0, 0.12, 1605, false);
    // The roll: brown noise, low-passed, swelling at random moments and dying away.
    TipoAzar azar{1606};
    double centro[5], ancho[5], alto[5];
    for (int k = 0; k < 5; ++k) {
        centro[k] = azar.Entre(0.5, 3.4);
        ancho[k] = azar.Entre(0.2, 0.6);
        alto[k] = azar.Entre(0.4, 1.0);
    }
    TipoRuidoMarron marron{{1607}};
    TipoFiltro bajo, bajo2;
    TipoVaiven rodar(1608, 8.0);
    double total = Segundos(n);
    for (int32_t i = 0; i < n; ++i) {
        double t = Segundos(i), olas = 1.0;
        for (int k = 0; k < 5; ++k) {
            double d = (t - centro[k]) / ancho[k];
            olas += alto[k] * std::exp(-d * d);
        }
        double r = bajo2.PasaBajos(bajo.PasaBajos(marron.Siguiente(), 450.0), 700.0) * 3.5;
        r *= olas * (0.7 + 0.3 * rodar.Siguiente()) * Sube(t, 0.05, 0.3) * Decae(t, 0.3, 1.6);
        o[i] += r * (1.0 - Sube(t, total - 0.8, total));
    }
    return o;
}

Onda Sonar(int32_t n) {
    Onda ping(n), o(n);
    TipoOscilador tono, arm;
    for (int32_t i = 0; i < n; ++i) {
        double t = Segundos(i);
        double f = 1200.0 + 10.0 * std::exp(-t / 0.02);
        ping[i] = (tono.Seno(f) + 0.15 * arm.Seno(2.0 * f) * Decae(t, 0.0, 0.05)) * Sube(t, 0.0, 0.001) * Decae(t, 0.0, 0.16);
    }
    // Two softer, duller echoes.
    const double retardo[2] = {0.35, 0.70}, ganancia[2] = {0.35, 0.12};
    for (int32_t i = 0; i < n; ++i) o[i] = ping[i];
    for (int e = 0; e < 2; ++e) {
        double suave = 0.0;
        int32_t d = Muestra(retardo[e]);
        for (int32_t i = d; i < n; ++i) {
            suave += 0.35 * (ping[i - d] - suave);
            o[i] += ganancia[e] * suave;
        }
    }
    return o;
}

Onda Laser(int32_t n) {
    Onda o(n);
    TipoOscilador seno, cuadrada;
    TipoFiltro suave;
    for (int32_t i = 0; i < n; ++i) {
        double t = Segundos(i);
        double f = Desliza(3000.0, 800.0, t / 0.17);
        double x = 0.6 * seno.Seno(f) + 0.4 * suave.PasaBajos(cuadrada.Pulso(f, 0.5), 9000.0);
        o[i] = x * Sube(t, 0.0, 0.001) * Decae(t, 0.0, 0.05);
    }
    return o;
}

Onda Misil(int32_t n) {
    Onda o(n);
    Chasquido(o, 0.0, 0.9, 3000.0, 0.012, 1901, false);
    Tope(o, 0.0, 0.8, 110.0, 60.0, 0.05);
    TipoAzar azar{1902};
    TipoFiltro banda, rumor;
    TipoVaiven chorro(1903, 40.0);
    double total = Segundos(n);
    for (int32_t i = Muestra(0.02); i < n; ++i) {
        double t = Segundos(i), u = (t - 0.02) / (total - 0.02);
        double r = azar.Ruido();
        double silbido = banda.PasaBanda(r, Desliza(3500.0, 350.0, u), 1.8);
        double fondo = rumor.PasaBajos(r, 800.0);
        double env = Sube(t, 0.02, 0.08) * Decae(t, 0.08, 0.35) * (0.85 + 0.15 * chorro.Siguiente());
        o[i] += env * (1.1 * silbido + 0.35 * fondo);
    }
    return o;
}

// The victory tune: lead, arpeggio, bass and drums, four to the bar at 150 beats a minute.
Onda Ascenso(int32_t n) {
    constexpr double Semi = 0.1;  // a sixteenth note, in seconds
    struct TipoNota { int8_t Nota; int8_t Largo; };
    // Melody, bar by bar, each bar sixteen sixteenths.
    const TipoNota melodia[] = {
        {72, 2}, {72, 1}, {72, 1}, {79, 4}, {76, 2}, {79, 2}, {84, 4},  // C
        {81, 4}, {77, 2}, {81, 2}, {84, 6}, {81, 2},                    // F
        {83, 2}, {83, 1}, {83, 1}, {86, 4}, {83, 2}, {79, 2}, {86, 4},  // G
        {88, 6}, {86, 2}, {84, 8},                                      // C
        {69, 2}, {72, 2}, {76, 4}, {74, 2}, {72, 2}, {71, 4},           // Am
        {69, 2}, {72, 2}, {77, 4}, {76, 2}, {74, 2}, {72, 4},           // F
        {71, 2}, {74, 2}, {79, 4}, {77, 2}, {76, 2}, {74, 4},           // G
        {76, 4}, {79, 4}, {84, 8},                                      // C
        {72, 2}, {77, 2}, {81, 4}, {79, 2}, {77, 2}, {76, 4},           // F
        {74, 2}, {79, 2}, {83, 4}, {81, 2}, {79, 2}, {77, 4},           // G
        {81, 4}, {77, 4}, {83, 4}, {86, 4},                             // F G
        {84, 16},                                                       // C
    };
    // Chords by half bar: the four notes the arpeggio climbs and the bass root.
    struct TipoAcorde { int8_t Notas[4]; int8_t Raiz; };
    const TipoAcorde C{{60, 64, 67, 72}, 36}, F{{65, 69, 72, 77}, 41}, G{{67, 71, 74, 79}, 43},
        Am{{69, 72, 76, 81}, 45};
    const TipoAcorde acordes[24] = {C, C, F, F, G, G, C, C, Am, Am, F, F, G, G, C, C, F, F, G, G, F, G, C, C};
    constexpr int Compases = 12;
    constexpr double Final = Compases * 16 * Semi;  // the closing chord hits here

    Onda o(n);
    auto nota = [&](double t0, double largo, double f, double volumen, int voz) {
        TipoOscilador osc;
        int32_t i0 = Muestra(t0), i1 = std::min<int32_t>(n, Muestra(t0 + largo));
        for (int32_t i = i0; i < i1; ++i) {
            double t = Segundos(i) - t0;
            double env = Sube(t, 0.0, 0.004) * (0.75 + 0.25 * Decae(t, 0.0, 0.08)) * (1.0 - Sube(t, largo - 0.015, largo));
            double x;
            if (voz == 0) {  // lead: narrow pulse, vibrato creeping in on long notes
                double vib = 1.0 + 0.006 * Sube(t, 0.15, 0.35) * std::sin(2.0 * Pi * 6.0 * t);
                x = osc.Pulso(f * vib, 0.25);
            } else if (voz == 1) {
                x = osc.Pulso(f, 0.5);
            } else {
                x = osc.Triangulo(f);
            }
            o[i] += volumen * env * x;
        }
    };
    double t = 0.0;
    for (const TipoNota& m : melodia) {
        nota(t, m.Largo * Semi * 0.92, Midi(m.Nota), 0.5, 0);
        t += m.Largo * Semi;
    }
    for (int h = 0; h < 2 * Compases; ++h) {
        const TipoAcorde& a = acordes[h];
        double t0 = h * 8 * Semi;
        bool sostenido = h >= 2 * Compases - 2;  // the last bar holds the chord
        for (int k = 0; k < 8; ++k) {
            if (sostenido) break;
            nota(t0 + k * Semi, Semi * 0.8, Midi(a.Notas[k % 4]), 0.18, 1);
        }
        if (sostenido && h == 2 * Compases - 2)
            for (int k = 0; k < 3; ++k) nota(t0, 16 * Semi * 0.97, Midi(a.Notas[k]), 0.1, 1);
        for (int k = 0; k < 4; ++k) {
            int raiz = a.Raiz + (k % 2 == 1 ? 12 : 0) + (k == 2 ? 7 : 0);
            nota(t0 + 2 * k * Semi, 2 * Semi * 0.85, Midi(raiz), 0.5, 2);
        }
    }
    // The closing chord: every voice at once, ringing out.
    for (int k = 0; k < 4; ++k) nota(Final, Segundos(n) - Final, Midi(C.Notas[k] + 12), k == 3 ? 0.4 : 0.15, k == 3 ? 0 : 1);
    nota(Final, Segundos(n) - Final, Midi(36), 0.5, 2);

    // Drums: kick on 1 and 3, snare on 2 and 4, hats between, a crash every fourth bar.
    TipoAzar azar{2001};
    auto tambor = [&](double t0, double volumen, int clase) {
        TipoOscilador osc;
        TipoFiltro filtro;
        int32_t i0 = Muestra(t0), i1 = std::min<int32_t>(n, i0 + Muestra(clase == 3 ? 1.2 : 0.25));
        for (int32_t i = i0; i < i1; ++i) {
            double t = Segundos(i) - t0, x = 0.0;
            if (clase == 0) x = osc.Triangulo(50.0 + 110.0 * std::exp(-t / 0.02)) * Decae(t, 0.0, 0.09);
            if (clase == 1) x = (0.8 * azar.Ruido() + 0.5 * osc.Triangulo(190.0)) * Decae(t, 0.0, 0.07);
            if (clase == 2) x = filtro.PasaAltos(azar.Ruido(), 7000.0) * Decae(t, 0.0, 0.02);
            if (clase == 3) x = filtro.PasaAltos(azar.Ruido(), 3000.0) * Decae(t, 0.0, 0.4);
            o[i] += volumen * x * Sube(t, 0.0, 0.001) * (1.0 - Sube(Segundos(i), Segundos(i1) - 0.01, Segundos(i1)));
        }
    };
    for (int c = 0; c < Compases; ++c) {
        double t0 = c * 16 * Semi;
        if (c % 4 == 0) tambor(t0, 0.35, 3);
        if (c == Compases - 1) {  // a snare roll into the last chord
            tambor(t0, 0.5, 0);
            for (int k = 8; k < 16; ++k) tambor(t0 + k * Semi, 0.12 + 0.025 * (k - 8), 1);
            continue;
        }
        for (int b = 0; b < 4; ++b) {
            tambor(t0 + 4 * b * Semi, b % 2 == 0 ? 0.5 : 0.3, b % 2 == 0 ? 0 : 1);
            tambor(t0 + (4 * b + 2) * Semi, 0.12, 2);
        }
    }
    tambor(Final, 0.5, 0);
    tambor(Final, 0.4, 3);
    for (int32_t i = Muestra(Final + 0.2); i < n; ++i) o[i] *= Decae(Segundos(i), Final + 0.2, 0.2);
    return o;
}

struct TipoReceta {
    Onda (*Sintetiza)(int32_t n);
    double PicoDb;  // peak level of the finished sound, dB below full scale
};

// Same order as Sonidos[]. The MP3s keep more headroom: the encoder can overshoot the peak.
const TipoReceta Recetas[NumSonidos] = {
    {Nodriza, -3.0},       {PoneBarrera, -3.0},    {Ovni2, -5.0},     {AbreCompuerta, -3.0},
    {CierraCompuerta, -3.0}, {IrEnd, -2.0},        {CojeEscudo, -4.0}, {GritoTio, -3.0},
    {GritoTia, -3.0},      {YeaTio, -3.0},         {YeaTia, -3.0},    {Bomba, -1.0},
    {LaserOvni, -4.0},     {ExplosionGorda, -2.0}, {TresLaser, -3.0}, {Tormenta, -3.0},
    {Sonar, -6.0},         {Laser, -4.0},          {Misil, -1.5},     {Ascenso, -3.0},
};

}  // namespace

const TipoSonido Sonidos[NumSonidos] = {
    {"nodriza.mp3", 9000},         {"pone_barrera.mp3", 4000},   {"ovni2.mp3", 4300},
    {"abre_compuerta.mp3", 2000},  {"cierra_compuerta.mp3", 1600}, {"Ir_end.wav", 300},
    {"cojeescudo.mp3", 800},       {"gritotio.mp3", 1800},       {"gritotia.mp3", 1800},
    {"Yea_Tio.mp3", 650},          {"Yea_Tia.mp3", 650},         {"bomba.wav", 1000},
    {"Laserovni.wav", 250},        {"Explosion_Gorda.mp3", 4000}, {"3laser.mp3", 800},
    {"tormenta.mp3", 5000},        {"Sonar.wav", 1300},          {"Laser.wav", 200},
    {"Misil.mp3", 1000},           {"ascenso.mp3", 20000},
};

int32_t MuestrasSonido(int16_t Indice) { return Sonidos[Indice].Milisegundos / 10 * (MuestrasPorSegundo / 100); }

std::vector<int16_t> SintetizaSonido(int16_t Indice) {
    int32_t n = MuestrasSonido(Indice);
    Onda o = Recetas[Indice].Sintetiza(n);
    // Off with any DC (a thump leaves some), then a short fade at each end so nothing clicks.
    double previo = 0.0, salida = 0.0;
    const double r = 1.0 - 2.0 * Pi * 15.0 / Fs;
    for (double& x : o) {
        salida = x - previo + r * salida;
        previo = x;
        x = salida;
    }
    int32_t entrada = Muestra(0.001), salidaFin = std::min(Muestra(0.05), n / 10);
    for (int32_t i = 0; i < n; ++i) {
        double g = 1.0;
        if (i < entrada) g = Sube(i, 0, entrada);
        if (i >= n - salidaFin) g = std::min(g, Sube(n - 1 - i, 0, salidaFin));
        o[i] *= g;
    }
    double pico = 0.0;
    for (double x : o) pico = std::max(pico, std::fabs(x));
    double escala = pico > 0.0 ? std::pow(10.0, Recetas[Indice].PicoDb / 20.0) * 32767.0 / pico : 0.0;
    std::vector<int16_t> m(n);
    for (int32_t i = 0; i < n; ++i) m[i] = int16_t(RedondeaPar(o[i] * escala));
    return m;
}
