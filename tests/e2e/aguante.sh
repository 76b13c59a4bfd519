#!/usr/bin/env bash
# A long random game: keys (arrows, Space, Ctrl, F2, F8, F11, F12, letters; never Esc or F1),
# mouse moves and clicks for 60 s. The game must live through it with as many threads at the
# end as 5 s in, and its resident memory may grow by 20 MB at most.
# AGUANTE_SEGUNDOS sets another length (a long run by hand); AGUANTE_SEMILLA repeats a run.
set -u
BUILD=$(cd "${1:?usage: aguante.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

DURACION=${AGUANTE_SEGUNDOS:-60}
SEMILLA=${AGUANTE_SEMILLA:-$$}
RANDOM=$SEMILLA
MARGEN_KB=$((20 * 1024))
TECLAS=(Up Down Left Right Up Up space space Control_L F2 F8 F11 F12)
for l in {a..z}; do TECLAS+=("$l"); done

hilos() { ls "/proc/$JPID/task" 2>/dev/null | wc -l; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$JPID/status" 2>/dev/null; }
vive() { kill -0 "$JPID" 2>/dev/null || falla "the game died ${SECONDS} s into the run (seed $SEMILLA)"; }

# One random action as one xdotool call: a key tapped or held, or the mouse moved and maybe
# clicked (left laser, right missile).
accion() {
    local r=$((RANDOM % 10))
    if [ "$r" -lt 6 ]; then
        local t=${TECLAS[$((RANDOM % ${#TECLAS[@]}))]}
        if [ $((RANDOM % 2)) = 0 ]; then
            xdotool key "$t"
        else
            xdotool keydown "$t" sleep "0.$((RANDOM % 4 + 1))" keyup "$t"
        fi
    else
        local x=$((RANDOM % 1920)) y=$((RANDOM % 1080)) b=$((RANDOM % 4))
        if [ "$b" = 1 ] || [ "$b" = 3 ]; then
            xdotool mousemove "$x" "$y" click "$b"
        else
            xdotool mousemove "$x" "$y"
        fi
    fi 2>/dev/null
    sleep "0.0$((RANDOM % 10))"
}

arranca_partida "$BUILD"

echo "seed $SEMILLA, $DURACION s"
SECONDS=0
while [ "$SECONDS" -lt 5 ]; do vive; accion; done
hilos5=$(hilos)
rss5=$(rss_kb)
echo "5 s: $hilos5 threads, $rss5 kB resident"
ultimo=0
while [ "$SECONDS" -lt "$DURACION" ]; do
    vive
    accion
    if [ $((SECONDS / 60)) -gt "$ultimo" ] && [ "$SECONDS" -lt "$DURACION" ]; then
        ultimo=$((SECONDS / 60))
        echo "$SECONDS s: $(hilos) threads, $(rss_kb) kB resident"
    fi
done
vive
hilos_fin=$(hilos)
rss_fin=$(rss_kb)
echo "$DURACION s: $hilos_fin threads, $rss_fin kB resident"
xdotool keyup Up Down Left Right space Control_L 2>/dev/null

[ "$hilos_fin" -le "$hilos5" ] || falla "$hilos_fin threads after $DURACION s, $hilos5 after 5 s (seed $SEMILLA)"
[ $((rss_fin - rss5)) -le "$MARGEN_KB" ] ||
    falla "resident memory grew by $(((rss_fin - rss5) / 1024)) MB in $DURACION s (seed $SEMILLA)"
termina_con_esc
echo "PASS: $DURACION s of random play, threads $hilos5 -> $hilos_fin, resident $((rss5 / 1024)) -> $((rss_fin / 1024)) MB"
