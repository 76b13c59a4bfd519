// Shared routines: random numbers and letters, the view test, angles, percentages, the camera
// step, steering by direction letters, sound commands and the counted wait.
#include "base/rutinas.h"

#include <cmath>
#include <cstring>
#include <string>

#include "base/estado.h"
#include "base/redondeo.h"
#include "platform/plataforma.h"

namespace {

// The game's random generator (xorshift64*). Only this module draws from it.
uint64_t Generador = 0x853C49E6748FEA9Bull;

uint64_t Mezcla64(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Mixes a clock reading into the generator without restarting it: the previous state stays in,
// so draws within one clock reading still differ.
void Resiembra(float segundos) {
    uint32_t bits;
    std::memcpy(&bits, &segundos, sizeof bits);
    Generador = Mezcla64(Generador ^ (uint64_t(bits) << 17)) | 1;
}

// One uniform draw 0 <= r < 1 in single precision, after a reseed from the clock.
float Sorteo() {
    Resiembra(Reloj());
    Generador ^= Generador >> 12;
    Generador ^= Generador << 25;
    Generador ^= Generador >> 27;
    uint32_t v = uint32_t((Generador * 0x2545F4914F6CDD1Dull) >> 40);  // 24 bits
    return float(v) / 16777216.0f;
}

}  // namespace

void SiembraAleatorio() { Resiembra(Reloj()); }

uint64_t EstadoAleatorio() { return Generador; }
void FijaEstadoAleatorio(uint64_t Estado) { Generador = Estado; }

int16_t Aleatorio(int16_t Minimo, int16_t Maximo) {
    if (TiradaFija) return TiradaFija(Minimo, Maximo);
    int16_t n = int16_t(Maximo - Minimo + 1);  // 16 bits, as the callers' ranges are
    // The product of a 24-bit fraction and a 16-bit count is exact in double, so the result
    // never reaches Maximo + 1.
    return int16_t(Suelo(double(n) * double(Sorteo()) + Minimo));
}

char16_t LetraAleatoria(std::string_view Cadena) {
    if (LetraFija) return LetraFija(Cadena);
    if (Cadena.empty()) return u' ';
    int32_t p = Suelo(double(Sorteo()) * double(Cadena.size()) + 1);
    return char16_t(Cadena[size_t(p - 1)]);
}

int16_t EnVista(int32_t X, int32_t Y, int16_t Ancho, int16_t Alto) {
    return (X < ScrollX + 1024 && X + Ancho > ScrollX && Y + Alto > ScrollY && Y < ScrollY + 1024)
               ? int16_t(-1) : int16_t(0);
}

double Grados(double Radianes) { return Radianes * 180 / 3.14159265358979; }

double Angulo(double DX, double DY) {
    double r;
    if (DY == 0) {
        r = DX > 0 ? 90 : (DX < 0 ? 270 : 0);
    } else {
        double a = Grados(std::atan(DX / DY));
        if (DY < 0) r = a + 180;
        else if (DX < 0) r = a + 360;
        else r = a;
    }
    return RedondeaArriba(r * 1000) / 1000.0;
}

double RumboHacia(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    return Angulo(double(X2 - X1), double(Y2 - Y1));
}

int32_t Porcentaje(int32_t Total, int32_t Parte) {
    if (Total == 0) return 0;  // no share of nothing; the panel never asks at level 5
    return RedondeaArriba(double(int64_t(Parte) * 100) / double(Total));
}

int32_t AplicaPorcentaje(int32_t Total, int16_t Tanto) {
    return RedondeaArriba(double(int64_t(Total) * Tanto) / 100);
}

int16_t DesplazaVista(int16_t DestinoX, int16_t DestinoY, uint8_t Avance) {
    if (ScrollX == DestinoX && ScrollY == DestinoY) return -1;
    auto Paso = [Avance](int32_t& s, int32_t d) {
        if (s > d + Avance) s -= Avance;
        else if (s > d) s -= 1;
        else if (s < d - Avance) s += Avance;
        else if (s < d) s += 1;
    };
    Paso(ScrollX, DestinoX);
    Paso(ScrollY, DestinoY);
    BombeaMensajes();
    return 0;
}

void MuevePorLetra(int16_t& X, int16_t& Y, char16_t& Letra, int16_t Paso, const TipoBordesCurso& b) {
    int16_t* eje;
    int16_t paso;
    int k;
    switch (Letra) {
    case u'N': eje = &Y; paso = int16_t(-Paso); k = 0; break;
    case u'S': eje = &Y; paso = Paso; k = 1; break;
    case u'E': eje = &X; paso = Paso; k = 2; break;
    case u'O': eje = &X; paso = int16_t(-Paso); k = 3; break;
    default: return;
    }
    *eje = int16_t(*eje + paso);
    const bool bajo = k == 0 || k == 3;
    if (bajo ? *eje < b.Minimo : *eje > b.Maximo) {
        *eje = (bajo != b.Envuelve) ? b.Minimo : b.Maximo;
        Letra = LetraAleatoria(b.Nuevas[k]);
    }
}

// Sounds go out in most frames (every shot, the whole thunder pass): the command is put
// together on the stack, so sending it allocates nothing.
void OrdenSonidoArchivo(std::string_view Orden, std::string_view Archivo) {
    constexpr std::string_view Sonidos = "\\Sonidos\\";
    const std::string& carpeta = CarpetaPrograma();
    char orden[1024];
    const size_t largo = Orden.size() + 1 + carpeta.size() + Sonidos.size() + Archivo.size();
    if (largo > sizeof orden) {  // a folder this deep is rare: the heap will do
        OrdenSonido(std::string(Orden) + " " + carpeta + std::string(Sonidos) + std::string(Archivo));
        return;
    }
    char* p = orden;
    for (std::string_view parte : {Orden, std::string_view(" "), std::string_view(carpeta), Sonidos, Archivo})
        p = std::copy(parte.begin(), parte.end(), p);
    OrdenSonido(std::string_view(orden, largo));
}

void Espera(int32_t bombeos) {
    for (int32_t n = 0; n < bombeos; n++) BombeaMensajes();
}
