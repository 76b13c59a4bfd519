// Loss of a craft (its lives icon, the people aboard, the explosion on the view) and the return
// of the camera to the hangar, which launches the next craft or ends the game after the fourth.
#include "craft/perdida.h"

#include <string>

#include "assets/formularios.h"
#include "craft/despegue.h"
#include "base/estado.h"
#include "game/panel.h"
#include "game/pantallas.h"
#include "base/rutinas.h"

namespace {
constexpr int16_t AngarX = 1650, AngarY = 2892;  // view origin with the hangar at view (430, 428)
constexpr int32_t EsperaExplosion = 200000;      // pumps after each explosion picture
}  // namespace

void DanaNave(int16_t golpeEscudo, int16_t golpeEnergia, bool disparo) {
    if (Escudo > 0) {
        Escudo = int16_t(Escudo - golpeEscudo);
        if (disparo)
            BitBlt(PicScroll, NaveX - 28, NaveY - 28, 120, 120, FormNave().escudobola, 121, 0,
                   Rop::MERGEPAINT);
    }
    if (Escudo < 1) {
        Escudo = 0;
        Energia = int16_t(Energia - golpeEnergia);
        if (disparo) {
            ImpactoNave = -1;
            Llama("PintaEscudoEnergia", PintaEscudoEnergia);
        }
        if (Energia < 1) DestruyeNave();
    }
}

void DestruyeNave() {
    // Two hits in one frame (a laser, then the border or the tip) lose the craft only once.
    if (NaveCaida == -1) return;
    const TipoFormNave& fn = FormNave();
    BitBlt(FormPrincipal.Lienzo, 1614 + 64 * NaveActual, 25, 64, 64, fn.TiraNave, 0, 260,
           Rop::MERGEPAINT);
    Refresca(FormPrincipal);
    OrdenSonidoArchivo("Play", "bomba.wav");

    // Lost during a stop on the platform: the entries the set-down cleared are people already
    // walking there, so they count as delivered; only the others are lost with the craft.
    int32_t bajadas = 0;
    for (int i = 1; i <= NumPasajeros; i++)
        if (Pasajeros[i] == 0) bajadas++;
    Liberadas += bajadas;
    Muertas += NumPasajeros - bajadas;
    Salvadas = 0;
    Llama("PintaContadores", PintaContadores);
    for (int i = 1; i <= NumPasajeros; i++) {
        if (Pasajeros[i] != 0) {
            TipoPersona& p = Gente[Pasajeros[i]];
            p.X = -100;
            p.Y = -100;
            p.Muerta = -1;
        }
        Pasajeros[i] = 0;
    }
    NumPasajeros = 0;
    // The stop ends with the craft, so that the next one can fly.
    Descargando = 0;
    ContadorDescarga = 0;

    // Straight onto the shown view; the frame's closing copy covers the last picture.
    for (int f = 0; f <= 8; f++) {
        PintaExplosion(NaveX - 32, NaveY - 32, uint8_t(f));
        Espera(EsperaExplosion);
    }
    NaveCaida = -1;
}

void VuelveAngar() {
    if (DesplazaVista(AngarX, AngarY, 4) == 0) return;
    NaveActual = int16_t(NaveActual + 1);
    if (NaveActual > 3) {  // the fourth loss: NaveCaida stays -1
        MuestraGameOver();
        return;
    }
    NaveCaida = 0;
    Escudo = 100;
    Energia = 100;
    RumboNave = 0;
    Llama("DespegaNave", DespegaNave);
    Llama("PintaContadores", PintaContadores);
    Llama("PintaEnemigos", PintaEnemigos);
    Llama("PintaEscudoEnergia", PintaEscudoEnergia);
    Llama("PintaBarraPersonas", PintaBarraPersonas);
}
