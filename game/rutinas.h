// Small routines every module shares: random numbers and letters, the view test, angles,
// percentages and the camera step.
#pragma once

#include <cstdint>
#include <string_view>

// Seeds the random generator from the clock (start-up).
void SiembraAleatorio();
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
