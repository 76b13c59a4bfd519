// Small routines every module shares: random numbers and letters, the view test, angles,
// percentages, the camera step, a course steered by direction letters, number lists for
// constant tables, sound commands for the Sonidos folder, the counted wait, and the one error
// that stops start-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

// A file the game needs is missing or malformed: start-up stops with this one line.
struct ErrorArranque : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Seeds the random generator from the clock (start-up).
void SiembraAleatorio();
// The generator's state, read and put back: with the clock held, a test replays the same draws.
uint64_t EstadoAleatorio();
void FijaEstadoAleatorio(uint64_t Estado);
// A random integer from Minimo to Maximo, both included.
int16_t Aleatorio(int16_t Minimo, int16_t Maximo);
// One random letter of Cadena.
char16_t LetraAleatoria(std::string_view Cadena);
// -1 when the map box overlaps the 1024 x 1024 view, else 0.
int16_t EnVista(int32_t X, int32_t Y, int16_t Ancho, int16_t Alto);
// Angle of the vector (X1, Y1) -> (X2, Y2), degrees 0..360 from screen-down towards the right.
double RumboHacia(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
double Angulo(double DX, double DY);
double Grados(double Radianes);
// Parte as a whole percentage of Total, and Tanto percent of Total, halves up.
int32_t Porcentaje(int32_t Total, int32_t Parte);
int32_t AplicaPorcentaje(int32_t Total, int16_t Tanto);
// One camera step towards a view origin: -1 when already there, 0 after a step.
int16_t DesplazaVista(int16_t DestinoX, int16_t DestinoY, uint8_t Avance);

// The edges of a course steered by direction letters: past Minimo or Maximo the coordinate wraps
// to the other edge (Envuelve) or stops at the edge it passed, and the letter is redrawn from
// the set given for it, in the order "N", "S", "E", "O".
struct TipoBordesCurso {
    int16_t Minimo, Maximo;
    bool Envuelve;
    std::string_view Nuevas[4];
};
// One letter's move of a course: Paso pixels along Letra, then that move's own edge test.
void MuevePorLetra(int16_t& X, int16_t& Y, char16_t& Letra, int16_t Paso, const TipoBordesCurso& b);

// Sends a sound command for a file of the Sonidos folder: "Play", "Stop"...
void OrdenSonidoArchivo(std::string_view Orden, std::string_view Archivo);

// The N whole numbers of a comma-separated text, in order. A text that does not hold exactly N
// numbers stops the build when used in a constant.
template <size_t N>
constexpr std::array<int16_t, N> ListaDeNumeros(std::string_view texto) {
    std::array<int16_t, N> v{};
    size_t n = 0, i = 0;
    while (i <= texto.size()) {
        int32_t signo = 1, valor = 0, cifras = 0;
        if (i < texto.size() && texto[i] == '-') { signo = -1; i++; }
        while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9') {
            valor = valor * 10 + (texto[i] - '0');
            cifras++;
            i++;
        }
        if (cifras == 0 || n == N || (i < texto.size() && texto[i] != ',')) throw "bad number list";
        v[n++] = int16_t(signo * valor);
        i++;
    }
    if (n != N) throw "bad number list";
    return v;
}

// Counted wait: the message pump, n times.
void Espera(int32_t bombeos);
