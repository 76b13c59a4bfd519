// Road traffic: eighty vehicles, two to a lane, stopping at the near zebra of a crossing on red,
// with a dash each on the mini-map.
#include "town/vehiculos.h"

#include <algorithm>
#include <cstdlib>

#include "assets/formularios.h"
#include "base/estado.h"
#include "game/mapa_celdas.h"
#include "base/redondeo.h"
#include "base/rutinas.h"

namespace {

bool Vertical(char16_t d) { return d == u'N' || d == u'S'; }

// The fresh fields of a placement, once the cells are set. Speed is drawn before the model.
void Coloca(TipoVehiculo& v) {
    v.X = int16_t(40 * v.CeldaX);
    v.Y = int16_t(40 * v.CeldaY);
    v.Velocidad = uint8_t(Aleatorio(6, 12));
    v.Modelo = uint8_t(Aleatorio(0, 8));
    v.ClaseAnterior = 0;
    v.Paridad = 0;
    v.Esperando = 0;
}

bool EnRojo(char16_t d) { return Vertical(d) ? FaseSemaforo == 1 : FaseSemaforo == 0; }

// The picture of a vehicle and where it goes inside its 96 x 96 box.
const Superficie* Dibujo(const TipoVehiculo& v, int32_t& dx, int32_t& dy) {
    if (v.Modelo > 8) return nullptr;
    const bool spectrum = ModoSpectrum == 1;
    const TipoFormSprites& n = FormSprites();
    const TipoFormSpritesSpectrum& s = FormSpritesSpectrum();
    dx = 0;
    dy = 0;
    switch (v.Direccion) {
    case u'N': dx = 6; return spectrum ? &s.VehiculoN[v.Modelo] : &n.VehiculoN[v.Modelo];
    case u'S': dx = 5; return spectrum ? &s.VehiculoS[v.Modelo] : &n.VehiculoS[v.Modelo];
    case u'E': dy = 5; return spectrum ? &s.VehiculoE[v.Modelo] : &n.VehiculoE[v.Modelo];
    case u'O': dy = 5; return spectrum ? &s.VehiculoO[v.Modelo] : &n.VehiculoO[v.Modelo];
    }
    return nullptr;
}

// Moves the vehicle up to its parking bound; true once it is past its exit line.
bool Avanza(TipoVehiculo& v) {
    switch (v.Direccion) {
    case u'N':
        if (v.Y > -200) v.Y = int16_t(v.Y - v.Velocidad);
        return v.Y < -100;
    case u'S':
        if (v.Y < 6600) v.Y = int16_t(v.Y + v.Velocidad);
        return v.Y > 6500;
    case u'E':
        if (v.X < 6600) v.X = int16_t(v.X + v.Velocidad);
        return v.X > 6500;
    case u'O':
        if (v.X > -200) v.X = int16_t(v.X - v.Velocidad);
        return v.X < -100;
    }
    return false;
}

// A lane takes a vehicle back only once its partner has passed the middle of the map.
bool ParejaPasoElCentro(char16_t d, const TipoVehiculo& pareja) {
    switch (d) {
    case u'N': return pareja.Y < 3200;
    case u'S': return pareja.Y > 3200;
    case u'E': return pareja.X > 3200;
    case u'O': return pareja.X < 3200;
    }
    return false;
}

}  // namespace

void IniciaVehiculos() {
    // The first half starts 40 cells into its lane, the second half on the entry cell.
    for (int i = 1; i <= 40; i++) {
        const TipoEntrada& e = Entradas[i];
        TipoVehiculo& v = Vehiculos[i];
        v.Direccion = e.Direccion;
        if (Vertical(e.Direccion)) {
            v.CeldaX = e.CeldaX;
            v.CeldaY = 40;
        } else if (e.Direccion == u'E' || e.Direccion == u'O') {
            v.CeldaX = 40;
            v.CeldaY = e.CeldaY;
        }
        Coloca(v);
    }
    for (uint8_t i = 41; i <= 80; i++) {
        uint8_t indice = i, mitad = 2;
        SituaVehiculo(indice, mitad);
    }
}

void SituaVehiculo(uint8_t& Indice, uint8_t& Mitad) {
    const int32_t entrada = Mitad == 1 ? Indice : Indice - 40;
    if (Indice < 1 || Indice > 80 || entrada < 1 || entrada > 40) return;
    const TipoEntrada& e = Entradas[entrada];
    TipoVehiculo& v = Vehiculos[Indice];
    v.Direccion = e.Direccion;
    v.CeldaX = e.CeldaX;
    v.CeldaY = e.CeldaY;
    Coloca(v);
}

bool CeldaDelante(const TipoVehiculo& v, int32_t& Columna, int32_t& Fila) {
    // Floor first, then the absolute value: a vehicle beyond the top or left border reads the
    // first rows or columns of its lane. The caps keep the far look-ahead on the map.
    const int32_t L = v.Modelo == 0 ? 60 : 24;
    switch (v.Direccion) {
    case u'N':
        Columna = std::abs(CocienteSuelo(v.X, 40));
        Fila = std::abs(CocienteSuelo(v.Y, 40));
        return true;
    case u'S':
        Columna = CocienteSuelo(v.X, 40);
        Fila = std::min(std::abs(CocienteSuelo(v.Y + L, 40)), 158) + 1;
        return true;
    case u'E':
        Columna = std::min(CocienteSuelo(v.X + L, 40), 158) + 1;
        Fila = std::abs(CocienteSuelo(v.Y, 40));
        return true;
    case u'O':
        Columna = std::abs(CocienteSuelo(v.X - 8, 40));
        Fila = std::abs(CocienteSuelo(v.Y, 40));
        return true;
    }
    return false;
}

void MueveVehiculos() {
    const TipoFormSprites& hojas = FormSprites();
    for (uint8_t i = 1; i <= 80; i++) {
        TipoVehiculo& v = Vehiculos[i];
        // Dash and picture show where the vehicle stood before this frame's move.
        if (Vertical(v.Direccion))
            BitBlt(PicMapitaBuf, CocienteSuelo(v.X, 16), CocienteSuelo(v.Y, 16), 2, 6,
                   hojas.VehiculitoNS, 0, 0, Rop::SRCCOPY);
        else
            BitBlt(PicMapitaBuf, CocienteSuelo(v.X, 16), CocienteSuelo(v.Y, 16), 6, 2,
                   hojas.VehiculitoEO, 0, 0, Rop::SRCCOPY);
        if (EnVista(v.X, v.Y, 96, 96)) {
            int32_t dx, dy;
            if (const Superficie* pic = Dibujo(v, dx, dy))
                BitBlt(PicScroll, v.X + dx - ScrollX, v.Y + dy - ScrollY, pic->Ancho, pic->Alto,
                       *pic, 0, 0, Rop::SRCCOPY);
        }
        if (v.Esperando != 0) continue;

        int32_t columna, fila;
        if (!CeldaDelante(v, columna, fila)) continue;
        const uint8_t c = ClaseCelda(columna, fila);
        bool recolocado = false;
        if (c == ClaseCebra && v.ClaseAnterior != ClaseCebra) {
            // Entering a zebra run costs a standing frame; every other entry is a stop line.
            v.Paridad = uint8_t(1 - v.Paridad);
            if (v.Paridad == 1 && EnRojo(v.Direccion)) v.Esperando = -1;
        } else {
            // One pass: a first-half vehicle sees its partner before the partner moves, a
            // second-half one after.
            uint8_t mitad = i <= 40 ? 1 : 2;
            const TipoVehiculo& pareja = Vehiculos[i <= 40 ? i + 40 : i - 40];
            if (Avanza(v) && ParejaPasoElCentro(v.Direccion, pareja)) {
                uint8_t indice = i;
                SituaVehiculo(indice, mitad);
                recolocado = true;
            }
        }
        if (!recolocado) v.ClaseAnterior = c;
    }
}
