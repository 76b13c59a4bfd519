# Shared by the end-to-end scripts: an X server of our own, the game started on it, clean-up.
# Sourced, not run. Uses: falla, arranca_x, arranca_juego, espera_ventana, espera_fin,
# arranca_partida.

TMPE2E=$(mktemp -d)
XPID=""
JPID=""

falla() {
    echo "FAIL: $*" >&2
    for f in "$TMPE2E"/juego.log "$TMPE2E"/xvfb.log; do
        [ -s "$f" ] && { echo "--- $(basename "$f"):" >&2; tail -n 20 "$f" >&2; }
    done
    exit 1
}

# The game goes first and for good: killed together with its X server it can hang on the lost
# connection and never exit.
limpia() {
    if [ -n "$JPID" ]; then
        kill -KILL "$JPID" 2>/dev/null
        wait "$JPID" 2>/dev/null
    fi
    if [ -n "$XPID" ]; then
        kill "$XPID" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$XPID" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$XPID" 2>/dev/null
        wait "$XPID" 2>/dev/null
    fi
    rm -rf "$TMPE2E"
}
trap limpia EXIT

# Starts Xvfb on a free display of the given size and exports DISPLAY.
arranca_x() {
    local tam=${1:-1920x1080}
    command -v Xvfb >/dev/null || falla "Xvfb is not installed"
    rm -f "$TMPE2E/display"  # a second server in one script must not read the first one's number
    Xvfb -displayfd 3 -screen 0 "${tam}x24" -nolisten tcp -noreset 3>"$TMPE2E/display" >"$TMPE2E/xvfb.log" 2>&1 &
    XPID=$!
    for _ in $(seq 100); do
        [ -s "$TMPE2E/display" ] && break
        sleep 0.1
    done
    [ -s "$TMPE2E/display" ] || falla "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$TMPE2E/display")"
    for _ in $(seq 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    falla "Xvfb on $DISPLAY does not answer"
}

# Starts the game from its folder (it reads what lies beside it).
arranca_juego() {
    local build=$1
    [ -x "$build/vantrelle" ] || falla "no game binary in $build"
    (cd "$build" && exec ./vantrelle) >"$TMPE2E/juego.log" 2>&1 &
    JPID=$!
}

# Waits for the game's window; prints its id.
espera_ventana() {
    local wid=""
    for _ in $(seq 300); do
        kill -0 "$JPID" 2>/dev/null || falla "the game ended before its window appeared"
        wid=$(xdotool search --name '^VANTRELLE$' 2>/dev/null | head -n1)
        [ -n "$wid" ] && { echo "$wid"; return 0; }
        sleep 0.1
    done
    falla "no window named VANTRELLE after 30 s"
}

# Waits for the game to end and leaves its exit status in ESTADO (call it directly, not in $(),
# since only this shell can wait for the game).
espera_fin() {
    local segundos=${1:-10}
    for _ in $(seq $((segundos * 10))); do
        if ! kill -0 "$JPID" 2>/dev/null; then
            wait "$JPID"
            ESTADO=$?
            JPID=""
            return 0
        fi
        sleep 0.1
    done
    falla "the game still runs $segundos s later"
}

# Number of distinct colours in a screenshot of the whole screen.
colores_pantalla() {
    import -window root "$TMPE2E/pantalla.png" 2>/dev/null || falla "cannot take a screenshot"
    convert "$TMPE2E/pantalla.png" -format '%k' info:
}

# Waits until the screen shows a picture (more than 16 colours); prints the count, fails with
# the message given when it never does.
espera_imagen() {
    local n=0
    for _ in $(seq 50); do
        n=$(colores_pantalla)
        [ "$n" -gt 16 ] && { echo "$n"; return 0; }
        sleep 0.2
    done
    falla "${1:-the screen shows $n colours: blank}"
}

# Esc until the game ends (its first Esc may only skip the opening show), then its exit
# status is in ESTADO; fails unless it is 0.
termina_con_esc() {
    for _ in 1 2 3; do
        xdotool key Escape
        for _ in $(seq 40); do
            kill -0 "$JPID" 2>/dev/null || break 2
            sleep 0.1
        done
    done
    espera_fin 10
    [ "$ESTADO" = 0 ] || falla "exit status $ESTADO after Esc, expected 0"
}

# X, the game from the build folder given, its start-up screen, then the first key (space).
arranca_partida() {
    arranca_x 1920x1080
    arranca_juego "$1"
    espera_ventana >/dev/null || exit 1
    espera_imagen "the start-up screen never showed" >/dev/null || exit 1
    xdotool key space
    sleep 0.5
}
