// The three screens that end a level or the game: the level screen, which sets the next level
// up as it closes, the congratulations screen and the game-over screen. Each is a window made
// when it is shown and gone once it closes, so every level screen starts from a clean picture.
#include "game/pantallas.h"

#include <optional>

#include "assets/formularios.h"
#include "base/estado.h"
#include "game/inicio.h"
#include "game/panel.h"
#include "platform/plataforma.h"

namespace {

// Top-left corner of every screen on the screen, in twips.
constexpr int32_t IzquierdaTwips = 7000, ArribaTwips = 3100;

std::optional<Ventana> FormFase, FormEnhorabuena, FormGameOver;

// A snapshot of the back buffer becomes the view's held picture, so the view keeps showing the
// last frame under the screen and after it closes, until the next frame copies over it.
void CongelaVista() { AsignaRetenida(PicVisible, Instantanea(PicScroll)); }

// Several keys may arrive in one run of the pump; only the first closes the window.
void Cierra(Ventana& v) {
    if (!v.Cerrada) CierraVentana(v);
}

Ventana& CargaFormFase() {
    if (!FormFase) {
        Ventana& v = FormFase.emplace();
        v.Titulo = "FormFase";
        PintaPantallaFase(v.Lienzo);
        v.AlPulsarCaracter = [&v](int16_t) { Cierra(v); };
        v.AlDescargar = [] {
            if (Fase < 5) AvanzaFase();
        };
        PintaNumeros2(480, 274, Fase);
    }
    return *FormFase;
}

}  // namespace

void PintaNumeros2(int16_t X, int16_t Y, int32_t Valor) {
    PintaCifras(CargaFormFase().Lienzo, X, Y, Valor, 37, 67);
}

void MuestraFase() {
    CongelaVista();
    MuestraModal(CargaFormFase(), IzquierdaTwips, ArribaTwips);
    FormFase.reset();
}

void MuestraEnhorabuena() {
    CongelaVista();
    Ventana& v = FormEnhorabuena.emplace();
    v.Titulo = "FormEnhorabuena";
    Superficie cuadro;
    PintaEnhorabuena(cuadro);
    // The window is a little larger than its picture; its own colour, the card's edge colour,
    // fills the strips right of and below the picture so the card does not look cut.
    v.Lienzo.Crea(948, 677, cuadro.Px ? cuadro.Pixel(0, 0) : RGB(0, 0, 0));
    BitBlt(v.Lienzo, 0, 0, cuadro.Ancho, cuadro.Alto, cuadro, 0, 0, Rop::SRCCOPY);
    v.AlPulsarCaracter = [&v](int16_t) { Cierra(v); };
    MuestraModal(v, IzquierdaTwips, ArribaTwips);
    FormEnhorabuena.reset();
}

void MuestraGameOver() {
    CongelaVista();
    Ventana& v = FormGameOver.emplace();
    v.Titulo = "FormGameOver";
    PintaGameOver(v.Lienzo);
    v.AlPulsarTecla = [](int16_t tecla, int16_t) {
        if (tecla == CodEsc) TerminaPrograma();
    };
    // A lost game never resumes: should the window be closed some other way, the game ends.
    v.AlDescargar = [] { TerminaPrograma(); };
    MuestraModal(v, IzquierdaTwips, ArribaTwips);
    TerminaPrograma();
}
