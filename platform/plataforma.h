// Everything the game takes from the operating system: pixel surfaces and raster copies,
// windows, the message pump and its input, modal windows, sounds, the program folder, the clock.
// Nothing outside platform/ sees SDL. Two backends implement the window side: sdl_* (the game)
// and nulo_* (tests: no window, scripted events, settable clock, no pacing).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------- colours and raster operations

using Color = uint32_t;  // 0x00RRGGBB

constexpr Color RGB(int r, int g, int b) {
    return (Color(r & 255) << 16) | (Color(g & 255) << 8) | Color(b & 255);
}
constexpr int Rojo(Color c) { return int((c >> 16) & 255); }
constexpr int Verde(Color c) { return int((c >> 8) & 255); }
constexpr int Azul(Color c) { return int(c & 255); }

// One of the 16 console colours by number (0 black, 8 dark grey, 11 light cyan, 15 white...).
Color ColorConsola(int n);

enum class Rop : uint8_t {
    SRCCOPY,     // dst = src
    SRCAND,      // dst = dst AND src
    MERGEPAINT,  // dst = dst OR (NOT src)
};

// ---------------------------------------------------------------- surfaces

// A pixel buffer that can be drawn on and read. Rows are 64-byte aligned; `Paso` is the row
// pitch in pixels. A surface may also be placed on a window as a control (position, visibility,
// mouse handlers) and may hold a picture that a repaint shows.
struct Superficie {
    int32_t Ancho = 0, Alto = 0;  // pixels
    int32_t Paso = 0;             // row pitch in pixels (multiple of 16)
    Color* Px = nullptr;          // drawn image; pixel (x, y) is Px[y * Paso + x]
    // Raised by whatever may write the pixels: the raster routines, Fila, PonPixel, Crea and
    // MarcaCambio. Code that writes through Px itself calls MarcaCambio.
    uint64_t Version = 0;

    // As a control on a window: place in window pixels, shown or hidden.
    int32_t Izquierda = 0, Arriba = 0;
    bool Visible = false;
    // Persistent surfaces keep what is drawn on them; a non-persistent one (the shown view)
    // sends every copy straight to the screen and shows its held picture on a repaint.
    bool Persistente = true;
    bool CursorCruz = false;     // cross-hair pointer over it
    int32_t AnchoPluma = 1;      // pen width for Linea
    std::shared_ptr<const Superficie> Retenida;  // held picture (may be empty)

    // Mouse handlers, coordinates relative to the surface. Button 1 left, 2 right.
    std::function<void(int16_t boton, int16_t shift, float x, float y)> AlPulsarRaton;
    std::function<void(int16_t boton, int16_t shift, float x, float y)> AlMoverRaton;

    Superficie() = default;
    Superficie(int32_t ancho, int32_t alto, Color relleno = RGB(255, 255, 255));
    Superficie(const Superficie&) = delete;
    Superficie& operator=(const Superficie&) = delete;
    Superficie(Superficie&&) noexcept;
    Superficie& operator=(Superficie&&) noexcept;
    ~Superficie();

    // (Re)allocates to the given size filled with one colour; the place and handlers stay.
    void Crea(int32_t ancho, int32_t alto, Color relleno = RGB(255, 255, 255));
    Color Pixel(int32_t x, int32_t y) const { return Px[int64_t(y) * Paso + x]; }
    void PonPixel(int32_t x, int32_t y, Color c) {
        Version++;
        Px[int64_t(y) * Paso + x] = c;
    }
    Color* Fila(int32_t y) {
        Version++;
        return Px + int64_t(y) * Paso;
    }
    const Color* Fila(int32_t y) const { return Px + int64_t(y) * Paso; }
};

using Imagen = std::shared_ptr<const Superficie>;

// Raster copy without scaling. Pixels outside the destination are dropped; source pixels that
// fall outside the source picture change nothing.
void BitBlt(Superficie& dst, int32_t x, int32_t y, int32_t ancho, int32_t alto,
            const Superficie& src, int32_t sx, int32_t sy, Rop rop);

// Stretching copy: the source rectangle scaled (nearest neighbour) to the destination
// rectangle, then combined as BitBlt does. A negative size spans left (or up) from its corner;
// where the destination's and the source's sizes on one axis differ in sign, that axis mirrors.
void StretchBlt(Superficie& dst, int32_t x, int32_t y, int32_t ancho, int32_t alto,
                const Superficie& src, int32_t sx, int32_t sy, int32_t sancho, int32_t salto,
                Rop rop);

// A straight line of the surface's pen width (AnchoPluma), round-ish ends.
void Linea(Superficie& s, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color c);
// The rectangle between two corners (both included) filled with one colour.
void Caja(Superficie& s, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color c);

// A picture of the surface's current drawn image.
Imagen Instantanea(const Superficie& s);
// Gives the surface a held picture; a repaint of a non-persistent surface shows it.
void AsignaRetenida(Superficie& s, Imagen img);

// Loads a 24-bit BMP file into the surface, which takes the image's size. With `ancho` and
// `alto` given, an image of any other size is refused before a pixel is allocated. On failure
// the surface is untouched and `error` holds one line naming the file and the fault.
bool CargaBMP(Superficie& s, const std::string& ruta, std::string& error, int32_t ancho = 0,
              int32_t alto = 0);
// The same from the file's bytes in memory; `nombre` heads the error line.
bool CargaBMPDeMemoria(Superficie& s, std::span<const uint8_t> bytes, const std::string& nombre,
                       std::string& error, int32_t ancho = 0, int32_t alto = 0);
// Writes a surface as a 24-bit BMP (tools and tests).
bool GuardaBMP(const Superficie& s, const std::string& ruta);

// Opens a file for reading, but only a regular file: a FIFO or a device in its place would
// block start-up or never end. The descriptor (the caller closes it) and the file's length, or
// -1 with one line naming the file and the reason in `error`.
int AbreArchivoRegular(const std::string& ruta, int64_t& largo, std::string& error);

// Marks a region of a surface as changed so the screen catches up at the next pump. The raster
// routines call it themselves; painters that write pixels directly through Px call it.
void MarcaCambio(Superficie& s, int32_t x, int32_t y, int32_t ancho, int32_t alto);

// ---------------------------------------------------------------- windows

// A top-level window: its own drawn image (persistent), the surfaces placed on it, its key
// handlers and its unload handler.
struct Ventana {
    Superficie Lienzo;                  // the window's drawn image, its size is the window's
    std::vector<Superficie*> Controles; // placed surfaces, drawn over the window in this order
    int32_t X = 0, Y = 0;               // screen position in pixels
    bool Visible = false;
    bool Modal = false;
    bool Cerrada = false;
    std::string Titulo;

    std::function<void(int16_t tecla, int16_t shift)> AlPulsarTecla;  // Windows key codes
    std::function<void(int16_t tecla, int16_t shift)> AlSoltarTecla;
    std::function<void(int16_t ascii)> AlPulsarCaracter;  // only keys that produce a character
    std::function<void()> AlDescargar;                    // unload: the window is closing
};

// Key codes as the game's handlers receive them. Prefixed "Cod" so they never clash with the
// game's held-key flags (TeclaArriba...).
enum : int16_t {
    CodRetroceso = 8, CodTab = 9, CodIntro = 13, CodMayus = 16, CodControl = 17,
    CodAlt = 18, CodEsc = 27, CodEspacio = 32, CodIzquierda = 37, CodArriba = 38,
    CodDerecha = 39, CodAbajo = 40, CodA = 65, CodZ = 90,
    CodF1 = 112, CodF2 = 113, CodF8 = 119, CodF11 = 122, CodF12 = 123,
};

// Finds the display, before any other start-up work: with none usable the game ends at once
// with one line and status 1. Opening the main window looks for it too, if nobody has yet.
void BuscaPantalla();
// Opens the main window (borderless, centred, skipped by the taskbar) and shows it, not modal.
// Its key handlers receive every key while no modal window is open.
void MuestraVentanaPrincipal(Ventana& v);
// Shows a window modally at a screen position in twips (1/1440 inch, 15 twips a pixel) and runs
// its own pump until the window is closed; keys go to it meanwhile.
void MuestraModal(Ventana& v, int32_t izquierdaTwips, int32_t arribaTwips);
// Closes a window: its unload handler runs, then a pending modal show returns. Closing a modal
// window repaints what it covered (a non-persistent surface shows its held picture).
void CierraVentana(Ventana& v);
// Shows or hides a surface placed on a window.
void MuestraSuperficie(Superficie& s, bool visible);
// The screen shows the window's drawn image at once, without waiting for a pump.
void Refresca(Ventana& v);

// Handles every pending window message (keys, mouse, paint, close) and returns. Cheap: it reads
// the system's queue at most about once a millisecond and paces itself (each call is worth a
// fixed quantum of time, so counted waits last the same on every machine).
void BombeaMensajes();
// The same for a wait that does not count pumps (the first key, a modal window): it rests until
// a message comes or a little time has passed, then handles what came. Called in a loop it costs
// next to nothing and still answers a key at once.
void EsperaMensajes();

// ---------------------------------------------------------------- sound, files, clock, end

// One sound command: "Play <path>", "Stop <path>" or "Close All", any case. Never fails loudly.
void OrdenSonido(std::string_view orden);

// Hands a document to the desktop's opener without waiting. False when it could not start.
bool AbreDocumento(const std::string& ruta);

// The running program's folder, without a trailing separator.
const std::string& CarpetaPrograma();
// The folder the running binary lies in. The game's program folder; the test backend may claim
// another for the paths it records, while what the build wrote is still beside the binary.
const std::string& CarpetaBinario();
// Seconds since local midnight.
float Reloj();

// Closes the windows and the audio and ends the process at once with status 0. Never returns.
[[noreturn]] void TerminaPrograma();
