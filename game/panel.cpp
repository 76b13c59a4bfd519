// The panel painted on the main window around the view: the people bar with its threshold
// marker, the shield and energy gauges, the number rows on both sides, and the tests that end a
// level, lose the game or win it.
#include "game/panel.h"

#include <algorithm>
#include <string>

#include "assets/formularios.h"
#include "game/ascenso.h"
#include "base/estado.h"
#include "game/pantallas.h"
#include "base/rutinas.h"
#include "platform/plataforma.h"

namespace {

// Columns of the Barras sheet the panel cuts from (x of the column's left edge).
constexpr int32_t ColumnaRoja = 216;
constexpr int32_t ColumnaVerde = 240;
constexpr int32_t ColumnaAzul = 264;
constexpr int32_t ColumnaAmarilla = 288;
constexpr int32_t ColumnaMagenta = 336;
constexpr int32_t AnchoBarra = 24;

// Tops of the left number rows below PanelY, and the colour key of the first five.
constexpr int16_t FilasIzquierda[8] = {51, 90, 129, 168, 207, 246, 335, 373};
constexpr int32_t ColumnaClave[5] = {ColumnaVerde, ColumnaAzul, ColumnaAmarilla, ColumnaMagenta,
                                     ColumnaRoja};
// Tops of the right numbers: UFOs left, drones left, level or motherships left.
constexpr int16_t FilasDerecha[3] = {176, 276, 440};
constexpr int16_t XDerecha[3] = {1800, 1800, 1819};

// Where the saved backgrounds go back on the main window.
constexpr int32_t XFondoMoviles = 1790, YFondoMoviles = 150;
constexpr int16_t XUmbral = 106;  // threshold number, in the gap after the "%" sign

// A piece of a Barras column, always cut from its top, onto the main window.
void CopiaBarra(int32_t columna, int32_t x, int32_t y, int32_t alto) {
    if (alto <= 0) return;
    BitBlt(FormPrincipal.Lienzo, x, y, AnchoBarra, alto, FormSprites().Barras, columna, 0,
           Rop::SRCCOPY);
}

// One gauge: red all over, then green from the foot up, 10 px a point. A value outside 0..100
// (the energy can dip below 0 for a moment) shows as its nearest end: below 0 the gauge is red.
void PintaIndicador(int16_t x, int16_t alto, int16_t valor) {
    int32_t verde = std::clamp<int32_t>(valor, 0, 100) * alto / 100;
    CopiaBarra(ColumnaRoja, x, BarraY, alto);
    CopiaBarra(ColumnaVerde, x, BarraY + alto - verde, verde);
}

}  // namespace

void IniciaBarras() {
    BarraY = 28;
    BarraPersonasX = 404;
    BarraPersonasAlto = 600;
    BarraEscudoX = 1508;
    BarraEscudoAlto = 1000;
    BarraEnergiaX = 1540;
    BarraEnergiaAlto = 1000;
}

void PintaCifras(Superficie& Destino, int16_t X, int16_t Y, int32_t Valor, int16_t Ancho,
                 int16_t Alto) {
    CadenaNumero = std::to_string(std::max<int32_t>(Valor, 0));
    const Superficie& numeros = FormSprites().Numeros;
    for (size_t i = 0; i < CadenaNumero.size(); i++) {
        int32_t d = CadenaNumero[i] - '0';
        int32_t x = X + 20 * int32_t(i);
        if (Ancho == 17 && Alto == 27) {
            BitBlt(Destino, x, Y, 17, 27, numeros, 18, 28 * d, Rop::MERGEPAINT);
            BitBlt(Destino, x, Y, 17, 27, numeros, 0, 28 * d, Rop::SRCAND);
        } else {
            StretchBlt(Destino, x, Y, Ancho, Alto, numeros, 18, 28 * d, 17, 27, Rop::MERGEPAINT);
            StretchBlt(Destino, x, Y, Ancho, Alto, numeros, 0, 28 * d, 17, 27, Rop::SRCAND);
        }
    }
}

void PintaNumeros(int16_t X, int16_t Y, int32_t Valor) {
    PintaCifras(FormPrincipal.Lienzo, X, Y, Valor, 17, 27);
}

void PintaBarraPersonas() {
    if (Fase >= 5) {  // no people and no threshold at level 5
        CopiaBarra(ColumnaVerde, BarraPersonasX, BarraY, BarraPersonasAlto);
        return;
    }
    auto alto = [](int32_t contador) {
        return int16_t(AplicaPorcentaje(BarraPersonasAlto, int16_t(Porcentaje(NumGente, contador))));
    };
    AltoLibres = alto(Libres);
    AltoAbducidas = alto(Abducidas);
    AltoSalvadas = alto(Salvadas);
    AltoLiberadas = alto(Liberadas);
    AltoMuertas = alto(Muertas);
    YLibres = BarraY;
    YAbducidas = int16_t(YLibres + AltoLibres);
    YSalvadas = int16_t(YAbducidas + AltoAbducidas);
    YLiberadas = int16_t(YSalvadas + AltoSalvadas);
    YMuertas = int16_t(YLiberadas + AltoLiberadas);
    CopiaBarra(ColumnaVerde, BarraPersonasX, YLibres, AltoLibres);
    CopiaBarra(ColumnaAzul, BarraPersonasX, YAbducidas, AltoAbducidas);
    CopiaBarra(ColumnaAmarilla, BarraPersonasX, YSalvadas, AltoSalvadas);
    CopiaBarra(ColumnaMagenta, BarraPersonasX, YLiberadas, AltoLiberadas);
    CopiaBarra(ColumnaRoja, BarraPersonasX, YMuertas, AltoMuertas);

    // The marker's top stands where the dead section's top will be when the level is lost.
    // Its column is cleared first so no taller marker of an earlier level stays above it.
    int32_t marca = AplicaPorcentaje(BarraPersonasAlto,
                                     int16_t(Porcentaje(100, 100 - UmbralPorcentaje)));
    int32_t xMarca = BarraPersonasX - 26;
    BitBlt(FormPrincipal.Lienzo, xMarca, PanelY, AnchoBarra, 450, FormSprites().FondoNumeros,
           xMarca - (PanelX + 200), 0, Rop::SRCCOPY);
    CopiaBarra(ColumnaRoja, xMarca, BarraY + BarraPersonasAlto - marca, marca);
}

void PintaEscudoEnergia() {
    PintaIndicador(BarraEscudoX, BarraEscudoAlto, Escudo);
    PintaIndicador(BarraEnergiaX, BarraEnergiaAlto, Energia);
}

void PintaContadores() {
    TipoFormSprites& sprites = FormSprites();
    // The left numbers' background. Nothing but the numbers is ever painted in that block, so
    // only the rows that hold them need it back: half the copying of the whole 100 x 450 block,
    // the same pixels. Level 5 takes the whole block 130 wide, which also clears the marker's
    // column: that level has none.
    if (Fase >= 5) {
        BitBlt(FormPrincipal.Lienzo, PanelX + 200, PanelY, 130, 450, sprites.FondoNumeros, 0, 0,
               Rop::SRCCOPY);
    } else {
        for (int16_t fila : FilasIzquierda)
            BitBlt(FormPrincipal.Lienzo, PanelX + 200, PanelY + fila, 100, 27, sprites.FondoNumeros,
                   0, fila, Rop::SRCCOPY);
    }
    // What a burst paints on the main window must reach the screen at the next pump. Every copy
    // onto the shown window marks what it changed, so that happens by itself: a snapshot of the
    // whole window as its held picture (8 MB) would add nothing, as nothing shows that picture.

    uint8_t muertas = Fase >= 5 ? 0 : uint8_t(Porcentaje(NumGente, Muertas));
    const int32_t valores[8] = {Libres, Abducidas, Salvadas, Liberadas, Muertas,
                                100 - muertas, Escudo, Energia};
    for (int i = 0; i < 8; i++)
        PintaNumeros(int16_t(PanelX + 200), int16_t(PanelY + FilasIzquierda[i]), valores[i]);
    for (int i = 0; i < 5; i++)
        CopiaBarra(ColumnaClave[i], PanelX - 28, PanelY + FilasIzquierda[i], 28);

    BitBlt(FormPrincipal.Lienzo, PanelX + 22, PanelY + 246, 50, 43, sprites.FondoPorcentaje, 0, 0,
           Rop::SRCCOPY);
    PintaNumeros(XUmbral, int16_t(PanelY + 246), UmbralPorcentaje);

    if (Fase <= 4 && 100 - muertas <= UmbralPorcentaje) MuestraGameOver();
}

void PintaEnemigos() {
    BitBlt(FormPrincipal.Lienzo, XFondoMoviles, YFondoMoviles, 100, 320,
           FormSprites().FondoNumerosMoviles, 0, 0, Rop::SRCCOPY);

    const int32_t valores[3] = {OvnisRestantes, DronesRestantes,
                                Fase >= 5 ? 4 - NodrizasDestruidas : Fase};
    for (int i = 0; i < 3; i++) PintaNumeros(XDerecha[i], FilasDerecha[i], valores[i]);

    if (OvnisRestantes >= 1) return;
    if (NodrizasDestruidas <= 3) {
        // Level 5 is won only once the motherships are gone too, in whichever order.
        if (Fase >= 5) return;
        MuestraFase();  // closing it sets the next level up before we return
        return;
    }
    MuestraEnhorabuena();
    Llama("AnimaAscenso", AnimaAscenso);
    Jugando = 0;
    TerminaPrograma();
}
