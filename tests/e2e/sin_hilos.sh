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

foto arranque
xdotool key Escape
en_juego
# The town has taken the title art's place in the view.
pueblo=$(distintos arranque juego "$VISTA")
[ "$pueblo" -gt 500000 ] || falla "with a craft in play only $pueblo pixels of the view left the start-up screen"
# Where the craft's marker ring stands on the mini-map: "x y" of its bounding box.
aro_en() {
    recorta "$1" "$MAPITA" "$1_mapita"
    convert "$(ruta "$1_mapita")" -fill black +opaque "$ARO" -format '%@' info: | awk -F'[x+]' '{ print $3, $4 }'
}
read -r x0 y0 <<<"$(aro_en juego)"
xdotool keydown Up
sleep 1
xdotool keyup Up
# Every frame of the view goes out in bands the helper would share; without it the main thread
# sends them all, so the flight shows: the marker moves on, and so does the view.
recorta juego "$VISTA" vistaA
movida=0
cambio=0
vuela() {
    foto despues
    read -r x1 y1 <<<"$(aro_en despues)"
    movida=$(( (x1 > x0 ? x1 - x0 : x0 - x1) + (y1 > y0 ? y1 - y0 : y0 - y1) ))
    recorta despues "$VISTA" vistaB
    cambio=$(distintos vistaA vistaB)
    [ "$movida" -ge 5 ] && [ "$cambio" -gt 10000 ]
}
espera 10 vuela ||
    falla "holding Up moved the craft's marker $movida px and changed $cambio pixels of the view without threads"
termina_con_esc
rechazados=$(wc -l <"$REGISTRO")

echo "PASS: without threads the game opened, showed the town ($pueblo view pixels left the" \
     "start-up screen), flew (marker moved $movida px, $cambio view pixels changed holding Up) and" \
     "quit; $rechazados thread starts refused"
