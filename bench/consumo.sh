#!/usr/bin/env bash
# How the game treats the machine it runs on, figure by figure, each the median of several runs:
# launch to a visible window (all cores, two, one, by taskset), what start-up spends before the
# first-key wait (CPU-seconds, threads started, peak memory), the time to the one-line error
# with no display, and the share of a core the game takes waiting for the first key, on the
# level, congratulations and game-over screens, in play at the default pace and paused.
# Run by hand, on a machine as quiet as can be had (a few minutes):
#   bench/consumo.sh [build folder] [runs, 5 unless given]
# Uses Xvfb, xdotool, strace and taskset, and reads /proc.
set -u
AQUI=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-$AQUI/../build}" && pwd) || exit 1
N=${2:-5}
. "$AQUI/../tests/e2e/lib/x.sh"
for p in xdotool strace taskset; do command -v $p >/dev/null || falla "$p is not installed"; done
[ -x "$BUILD/vantrelle" ] && [ -x "$BUILD/escena_pantallas" ] ||
    falla "no vantrelle or escena_pantallas in $BUILD: build every target first (cmake --build)"
TIC=$(getconf CLK_TCK)

mediana() {
    sort -g | awk '{ v[NR] = $1 } END { if (!NR) print "-"; else if (NR % 2) print v[(NR + 1) / 2];
                                         else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# One row: the measure, its median and unit, every run.
fila() {
    local nombre=$1 unidad=$2
    shift 2
    printf '%-58s %9s %-4s (%s)\n' "$nombre" "$(printf '%s\n' "$@" | mediana)" "$unidad" "$*"
}
segundos() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }

# Starts a program of the build folder, from there, as the game is played; JPID is its process.
lanza() {
    (cd "$BUILD" && exec "$@") >"$TMPE2E/juego.log" 2>&1 &
    JPID=$!
}
para() {
    [ -n "$JPID" ] || return 0
    kill -KILL "$JPID" 2>/dev/null
    wait "$JPID" 2>/dev/null
    JPID=""
}
tics() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }

# Waits until the process has spent under a quarter of a core for half a second (its start-up
# over, now waiting); prints its CPU tics at the start of that half second.
espera_calma() {
    local pid=$1 t n
    local -a h=()
    for _ in $(seq 1200); do
        t=$(tics "$pid") || return 1
        [ -n "$t" ] || return 1
        h+=("$t")
        n=${#h[@]}
        if [ "$n" -gt 10 ] && [ $((t - h[n - 11])) -le $((TIC / 8)) ]; then
            echo "${h[n - 11]}"
            return 0
        fi
        sleep 0.05
    done
    return 1
}
# Share of a core (%) the process takes over the given seconds.
uso() {
    local a b
    a=$(tics "$1")
    sleep "$2"
    b=$(tics "$1")
    [ -n "$a" ] && [ -n "$b" ] || falla "the program ended while it was measured"
    awk -v d=$((b - a)) -v t="$TIC" -v s="$2" 'BEGIN { printf "%.1f", 100 * d / t / s }'
}

arranca_x 1920x1080

# Launch to the window mapped and viewable, in seconds, added to R.
ventana() {
    local t0 t1
    t0=$EPOCHREALTIME
    lanza "$@" ./vantrelle
    for _ in $(seq 6000); do
        xdotool search --onlyvisible --name '^VANTRELLE$' >/dev/null 2>&1 && break
        kill -0 "$JPID" 2>/dev/null || falla "the game ended before its window showed"
        sleep 0.005
    done
    t1=$EPOCHREALTIME
    para
    R+=("$(segundos "$t0" "$t1")")
}
for nucleos in todos 0,1 0; do
    R=()
    for _ in $(seq "$N"); do
        if [ $nucleos = todos ]; then ventana; else ventana taskset -c $nucleos; fi
    done
    case $nucleos in
        todos) fila "launch to visible window, all cores" s "${R[@]}" ;;
        0,1) fila "launch to visible window, 2 cores (taskset -c 0,1)" s "${R[@]}" ;;
        0) fila "launch to visible window, 1 core (taskset -c 0)" s "${R[@]}" ;;
    esac
done

# Start-up up to the first-key wait, then the wait, play and pause in the same run.
cpu=() pico=() espera=() juego=() pausa=()
for _ in $(seq "$N"); do
    lanza ./vantrelle
    c=$(espera_calma "$JPID") || falla "the game never settled into its first-key wait"
    cpu+=("$(awk -v c="$c" -v t="$TIC" 'BEGIN { printf "%.2f", c / t }')")
    pico+=("$(awk '/^VmHWM/ { printf "%d", $2 / 1024 }' "/proc/$JPID/status")")
    espera+=("$(uso "$JPID" 5)")
    xdotool key Escape  # no opening show: the craft in play at once
    sleep 2
    juego+=("$(uso "$JPID" 10)")
    xdotool key F2
    sleep 1
    pausa+=("$(uso "$JPID" 5)")
    para
done
# Threads started before the wait, counted apart: tracing slows start-up.
hilos=()
for _ in $(seq "$N"); do
    lanza strace -f -qq --seccomp-bpf -e trace=clone,clone3 -e signal=none -o "$TMPE2E/hilos" ./vantrelle
    pid=""
    for _ in $(seq 200); do
        pid=$(pgrep -P "$JPID" -x vantrelle)
        [ -n "$pid" ] && break
        sleep 0.05
    done
    [ -n "$pid" ] || falla "strace did not start the game"
    espera_calma "$pid" >/dev/null || falla "the traced game never settled into its first-key wait"
    hilos+=("$(grep -c 'CLONE_THREAD' "$TMPE2E/hilos")")
    kill -KILL "$pid" 2>/dev/null
    para
done
fila "CPU before the first-key wait" CPU-s "${cpu[@]}"
fila "threads started before the first-key wait" "" "${hilos[@]}"
fila "peak memory before the first-key wait" MB "${pico[@]}"

# No display at all: the one line and status 1.
r=()
for _ in $(seq "$N"); do
    t0=$EPOCHREALTIME
    (cd "$BUILD" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ./vantrelle) >"$TMPE2E/sin.out" 2>&1
    estado=$?
    t1=$EPOCHREALTIME
    [ $estado = 1 ] && [ "$(wc -l <"$TMPE2E/sin.out")" = 1 ] ||
        falla "with no display: status $estado, output: $(head -c 300 "$TMPE2E/sin.out")"
    r+=("$(segundos "$t0" "$t1")")
done
fila "no display: launch to the one-line error" s "${r[@]}"

fila "CPU waiting for the first key" % "${espera[@]}"
for pantalla in fase enhorabuena gameover; do
    r=()
    for _ in $(seq "$N"); do
        lanza ./escena_pantallas $pantalla
        espera_calma "$JPID" >/dev/null || falla "the $pantalla screen never settled"
        sleep 2  # the runner's second of play may still be ending: it is light enough to seem settled
        r+=("$(uso "$JPID" 5)")
        para
    done
    case $pantalla in
        fase) fila "CPU on the level screen" % "${r[@]}" ;;
        enhorabuena) fila "CPU on the congratulations screen" % "${r[@]}" ;;
        gameover) fila "CPU on the game-over screen" % "${r[@]}" ;;
    esac
done
fila "CPU in play at the default pace" % "${juego[@]}"
fila "CPU paused" % "${pausa[@]}"
