// The shared game state's definitions and its reset.
#include "base/estado.h"

#include <cstring>
#include <type_traits>

Ventana FormPrincipal;
Superficie PicVisible;
Superficie PicScroll;
Superficie PicMapitaBuf;
Superficie PicMapita;
void (*TrazaLlamada)(const char* nombre) = nullptr;
int16_t (*TiradaFija)(int16_t Minimo, int16_t Maximo) = nullptr;
char16_t (*LetraFija)(std::string_view Cadena) = nullptr;

#define VARIABLE(tipo, nombre, ...) tipo nombre __VA_ARGS__;
#include "base/estado_lista.h"
#undef VARIABLE

namespace {

// Back to zero: records and tables byte by byte, text to empty.
template <class T>
void Cero(T& v) {
    if constexpr (std::is_trivially_copyable_v<T>) std::memset(&v, 0, sizeof v);
    else v = T{};
}

// A surface placed on the main window, fresh: white, hidden, no handlers, no held picture.
void Coloca(Superficie& s, int32_t x, int32_t y, int32_t ancho, int32_t alto, bool persistente) {
    s.Crea(ancho, alto);
    s.Izquierda = x;
    s.Arriba = y;
    s.Visible = false;
    s.Persistente = persistente;
    s.CursorCruz = false;
    s.AnchoPluma = 1;
    s.Retenida.reset();
    s.AlPulsarRaton = nullptr;
    s.AlMoverRaton = nullptr;
}

}  // namespace

void ReiniciaEstado() {
    FormPrincipal = Ventana{};
    FormPrincipal.Lienzo.Crea(1920, 1080);
    Coloca(PicScroll, 456, 28, 1024, 1024, true);
    Coloca(PicMapita, 28, 652, 400, 400, true);
    Coloca(PicMapitaBuf, 28, 652, 400, 400, true);
    Coloca(PicVisible, 456, 28, 1024, 1024, false);
    PicVisible.CursorCruz = true;
    FormPrincipal.Controles = {&PicScroll, &PicMapita, &PicMapitaBuf, &PicVisible};

#define VARIABLE(tipo, nombre, ...) Cero(nombre);
#include "base/estado_lista.h"
#undef VARIABLE
}
