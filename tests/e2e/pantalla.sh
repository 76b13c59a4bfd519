#!/usr/bin/env bash
# Without a display, and when the display goes away under a running game (in play and paused),
# the game says so in one line naming the display and ends with status 1 within 5 s, no crash;
# without one it says so before it looks for any of its files.
set -u
BUILD=$(cd "${1:?usage: pantalla.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

# Checks the ended game: status 1, its whole output one line matching the pattern.
una_linea() {
    local que=$1 patron=$2
    [ "$ESTADO" = 1 ] || falla "$que: exit status $ESTADO, expected 1"
    local n
    n=$(wc -l <"$TMPE2E/juego.log")
    [ "$n" = 1 ] || falla "$que: $n lines of output, expected one"
    grep -qE -- "$patron" "$TMPE2E/juego.log" || falla "$que: the line does not say it: $(cat "$TMPE2E/juego.log")"
}

# No display at all, then one that names no server: SDL would fall back to its offscreen driver.
# The game runs alone in a folder, without the files it reads: the display is looked for first,
# so the line is about the display, not a missing file.
mkdir -p "$TMPE2E/solo"
cp "$BUILD/vantrelle" "$TMPE2E/solo/"
libre=""
for n in $(seq 900 999); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { libre=":$n"; break; }
done
for pantalla in "" "$libre"; do
    if [ -n "$pantalla" ]; then export DISPLAY=$pantalla; else unset DISPLAY; fi
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
    arranca_juego "$TMPE2E/solo"
    espera_fin 5
    if [ -n "$pantalla" ]; then
        una_linea "DISPLAY=$pantalla" "^no display: .*$pantalla"
    else
        una_linea "no DISPLAY" "^no display: .*DISPLAY"
    fi
done

# The X server killed under the game, with a craft in play (Esc skips the opening show).
pierde_pantalla() {
    local como=$1
    arranca_en_juego "$BUILD"
    if [ "$como" = paused ]; then
        xdotool key F2
        espera_quieta || falla "F2 did not pause the game ($QUIETOS pixels changed in a second)"
    fi
    kill "$XPID"
    wait "$XPID" 2>/dev/null
    XPID=""
    espera_fin 5
    una_linea "display lost while $como" "^lost the display $DISPLAY"
}
ulimit -c 0
pierde_pantalla "in play"
pierde_pantalla paused
echo "PASS: no display, an unknown display and a lost one (in play, paused): one line, status 1"
