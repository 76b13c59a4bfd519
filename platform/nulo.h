// Test controls of the null backend: a scripted event queue, a settable clock, counters of
// pumps, and the logs of sound commands and opened documents. No window, no sound, no pacing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/plataforma.h"

// Thrown by TerminaPrograma() on the null backend, so a test can watch the program end.
struct FinPrograma {};

// Puts the backend back to its start: empty queue, no windows, clock 0, counters 0, logs empty.
void NuloReinicia();

// Events are handed out one per pump call, in order, to the active window (the top modal
// window, else the main window); mouse events go to the surface under the point.
void NuloEncolaTecla(int16_t tecla, bool pulsada = true, int16_t shift = 0);
void NuloEncolaCaracter(int16_t ascii);
// A key press: key down, then its character when the key makes one (Space, Enter, a letter).
void NuloEncolaPulsacion(int16_t tecla, int16_t shift = 0);
void NuloEncolaRaton(int16_t boton, float xVentana, float yVentana, bool pulsado = true);
void NuloEncolaCierre();  // the user closes the active window
size_t NuloEventosPendientes();
// True while a modal window is open.
bool NuloHayModal();

// Called at every pump, before the queue is read, with the number of pumps so far.
void NuloAlBombear(std::function<void(uint64_t bombeo)> f);

// Called after every whole copy onto a non-persistent surface (the shown view), once the pixels
// are there, with the number of such copies so far. Null turns it off.
void NuloAlCopiarVista(std::function<void(uint64_t copia)> f);

uint64_t NuloBombeos();
void NuloFijaReloj(float segundos);
void NuloFijaCarpeta(const std::string& carpeta);

const std::vector<std::string>& NuloOrdenesSonido();
const std::vector<std::string>& NuloDocumentosAbiertos();
void NuloFijaAbridorDisponible(bool disponible);
// What the screen would show now: the main window, its visible surfaces, open modal windows.
Superficie NuloPantalla();
