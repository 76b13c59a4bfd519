#!/usr/bin/env bash
# No thread of the game's own can start: each std::thread fails as pthread_create does when the
# system has none to spare (the libraries' threads start as usual). The parallel work of the
# start-up, the sound loader and the present helper all leave their share to the main thread:
# the window still opens on the start-up screen, Esc puts a craft in play over the town, holding
# Up flies it (the view follows), and Esc quits with status 0.
set -u
BUILD=$(cd "${1:?usage: sin_hilos.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"
SIN_HILOS=$BUILD/libsin_hilos.so
[ -f "$SIN_HILOS" ] || falla "no thread-refusing library in $BUILD"

REGISTRO=$TMPE2E/rechazados
arranca_x 1920x1080
LD_PRELOAD=$SIN_HILOS SIN_HILOS_REGISTRO=$REGISTRO arranca_juego "$BUILD"
espera_ventana >/dev/null || exit 1
espera_imagen "the start-up screen never showed without threads" >/dev/null || exit 1
rechazados=$(wc -l <"$REGISTRO" 2>/dev/null || echo 0)
# The present helper starts as the window opens: without a refusal by now the library did not
# take hold and this script proves nothing.
[ "$rechazados" -gt 0 ] || falla "no thread start was refused: the library did not take hold"

xdotool key Escape
en_juego
foto antes
recorta antes "$VISTA" vistaA
xdotool keydown Up
sleep 1
xdotool keyup Up
# The view is presented in bands the helper would share; without it the main thread sends them
# all, so the flight shows.
vuela() { foto despues; recorta despues "$VISTA" vistaB; cambio=$(distintos vistaA vistaB); [ "$cambio" -gt 10000 ]; }
cambio=0
espera 10 vuela || falla "holding Up changed only $cambio pixels of the view without threads"
termina_con_esc
rechazados=$(wc -l <"$REGISTRO")

echo "PASS: without threads the game opened, played ($cambio view pixels changed holding Up) and" \
     "quit; $rechazados thread starts refused"
