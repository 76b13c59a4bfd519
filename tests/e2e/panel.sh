#!/usr/bin/env bash
# Before the first key the panel shows its start-up numbers: each one on the screen is the same
# number painted from the digit sheet over the window's background, and none is blank.
set -u
BUILD=$(cd "${1:?usage: panel.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

# The numbers at the start of level 1, as x,y,value: the eight left rows, the threshold beside
# the "%" sign, then UFOs left, drones left and the level.
NUMEROS="272,277,100 272,316,0 272,355,0 272,394,0 272,433,0 272,472,100 272,561,100 272,599,100
         106,472,50 1800,176,30 1800,276,20 1819,440,1"

[ -x "$BUILD/cifras_panel" ] || falla "no cifras_panel in $BUILD"
arranca_x 1920x1080
xprop -root -f _MOTIF_WM_HINTS 32c -set _MOTIF_WM_HINTS 0 || falla "cannot reach the X server"
arranca_juego "$BUILD"
espera_ventana >/dev/null || exit 1

# Start-up paints the panel once its pictures are ready; then the numbers stay.
numeros_bien() {
    import -window root BMP3:"$TMPE2E/pantalla.bmp" 2>/dev/null || falla "cannot take a screenshot"
    # shellcheck disable=SC2086
    "$BUILD/cifras_panel" "$TMPE2E/pantalla.bmp" $NUMEROS >"$TMPE2E/cifras.txt" 2>&1
}
espera 60 numeros_bien || falla "the panel's numbers are not right before the first key:
$(cat "$TMPE2E/cifras.txt")"

# End the game before the X server goes away.
kill "$JPID" 2>/dev/null
espera_fin 10
echo "PASS: the panel shows its $(wc -l <"$TMPE2E/cifras.txt") start-up numbers before the first key"
