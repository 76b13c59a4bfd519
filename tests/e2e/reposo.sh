#!/usr/bin/env bash
# Waiting rests: waiting for the first key, and on a level screen, the game settles to next to
# no CPU (a wait that polls without a break takes a tenth of a core or more), and a key still
# acts at once: the level screen closes and its runner ends.
set -u
BUILD=$(cd "${1:?usage: reposo.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"
TIC=$(getconf CLK_TCK)

tics() { awk '{ print $14 + $15 }' "/proc/$JPID/stat" 2>/dev/null; }
# Within 30 s (start-up first), two seconds in a row under 3 % of a core.
asienta() {
    local a b
    for _ in $(seq 15); do
        a=$(tics)
        sleep 2
        b=$(tics)
        [ -n "$a" ] && [ -n "$b" ] || falla "$1: the program ended"
        [ $((b - a)) -le $((TIC * 6 / 100)) ] && return 0
    done
    falla "$1: still $((100 * (b - a) / TIC / 2)) % of a core after 30 s"
}

arranca_x 1920x1080
arranca_juego "$BUILD"
espera_ventana >/dev/null || exit 1
asienta "waiting for the first key"
termina_con_esc

(cd "$BUILD" && exec ./escena_pantallas fase) >"$TMPE2E/juego.log" 2>&1 &
JPID=$!
asienta "on the level screen"
t0=$EPOCHREALTIME
xdotool key space
espera_fin 5
[ "$ESTADO" = 0 ] || falla "the level screen's runner ended with status $ESTADO"
echo "waiting rests; a key closed the level screen and the runner ended $(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }') s later"
