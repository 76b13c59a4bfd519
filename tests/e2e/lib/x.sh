# Shared by the end-to-end scripts, sourced, not run:
#   the run:     falla, arranca_x, arranca_juego, espera_ventana, medidas, espera_fin, esc_hasta_el_fin,
#                termina_con_esc,
#                arranca_hasta_tecla, empieza_show, arranca_partida (space first),
#                arranca_en_juego (Esc first), clean-up on exit;
#   waiting:     espera (a condition polled up to a deadline), en_juego, espera_quieta;
#   frames:      linea_sonar, cuenta_fotogramas (frames of play read off the mini-map's sonar),
#                pausa, sigue, paso (play stepped by the frames the screen shows);
#   screenshots: foto, recorta, distintos, cuenta, mascara, colores_pantalla, espera_imagen,
#                comunes (how much of the view its 16 commonest colours cover).
# Screenshots are PPM files in $TMPE2E named without their extension (PPM is several times
# faster to write than PNG); a name with a slash is a path to any picture.
# The scripts wait for what the screen shows, never for a fixed time: a loaded machine only
# makes a wait longer. A fixed sleep is left only where the time is the input itself (a key
# held for a second) or the span a check measures (a second of pause).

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
hay_display() { [ -s "$TMPE2E/display" ]; }
responde_x() { xdotool getdisplaygeometry >/dev/null 2>&1; }
arranca_x() {
    local tam=${1:-1920x1080}
    command -v Xvfb >/dev/null || falla "Xvfb is not installed"
    rm -f "$TMPE2E/display"  # a second server in one script must not read the first one's number
    Xvfb -displayfd 3 -screen 0 "${tam}x24" -nolisten tcp -noreset 3>"$TMPE2E/display" >"$TMPE2E/xvfb.log" 2>&1 &
    XPID=$!
    espera 30 hay_display || falla "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$TMPE2E/display")"
    espera 30 responde_x || falla "Xvfb on $DISPLAY does not answer"
}

# Starts the game from its folder (it reads what lies beside it).
arranca_juego() {
    local build=$1
    [ -x "$build/vantrelle" ] || falla "no game binary in $build"
    (cd "$build" && exec ./vantrelle) >"$TMPE2E/juego.log" 2>&1 &
    JPID=$!
}

# Waits for the game's window; prints its id.
hay_ventana() { VENTANA=$(xdotool search --name '^VANTRELLE$' 2>/dev/null | head -n1); [ -n "$VENTANA" ]; }
espera_ventana() {
    kill -0 "$JPID" 2>/dev/null || falla "the game ended before its window appeared"
    espera 60 hay_ventana || falla "no window named VANTRELLE after 60 s"
    echo "$VENTANA"
}

# A window's size, "WxH": medidas <window id>
medidas() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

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

# Polls a condition (a command, run in this shell so it may leave results in variables) until
# it holds: status 0, or 1 once the deadline in seconds has passed; fails at once if the game
# ends meanwhile. The caller names what was not seen.
espera() {
    local plazo=$1
    shift
    local fin=$((EPOCHSECONDS + plazo))
    until "$@"; do
        if [ -n "$JPID" ] && ! kill -0 "$JPID" 2>/dev/null; then
            # It may have ended between the look and here: one more look.
            "$@" && return 0
            falla "the game ended while waiting for: $*"
        fi
        [ "$EPOCHSECONDS" -lt "$fin" ] || return 1
        sleep 0.1
    done
}

ruta() { case $1 in */*) echo "$1" ;; *) echo "$TMPE2E/$1.ppm" ;; esac; }
foto() { import -window root -depth 8 "$TMPE2E/$1.ppm" 2>/dev/null || falla "cannot take a screenshot"; }
# recorta <picture> <WxH+X+Y> <new name>
recorta() { convert "$(ruta "$1")" -crop "$2" +repage "$TMPE2E/$3.ppm"; }
# Pixels that differ between two pictures, or between a region of each (WxH+X+Y).
distintos() {
    local a b ra=${3:-} rb=${4:-${3:-}}
    a=$(ruta "$1")
    b=$(ruta "$2")
    [ -n "$ra" ] && a="$a[$ra]"
    [ -n "$rb" ] && b="$b[$rb]"
    compare -metric AE "$a" "$b" null: 2>&1 | awk '{ printf "%d", $1 }'
}
# White where a picture has exactly one colour, black elsewhere: mascara <picture> <colour> <new>
mascara() { convert "$(ruta "$1")" -fill black +opaque "$2" -fill white -opaque "$2" "$TMPE2E/$3.ppm"; }
# Pixels of exactly one colour in a picture, or in a region of it: cuenta <picture> <colour> [region]
cuenta() {
    local f
    f=$(ruta "$1")
    [ -n "${3:-}" ] && f="$f[$3]"
    convert "$f" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The parts of the screen: the town's view and the mini-map.
VISTA=1024x1024+456+28
MAPITA=400x400+28+652
ARO='#3CFAFF'  # the ring of the craft's mini-map marker, drawn only while a craft is in play

# Waits (up to 60 s, or the seconds given) for a craft in play: its marker's ring on the mini-map.
hay_aro() { foto juego; [ "$(cuenta juego "$ARO" "$MAPITA")" -gt 20 ]; }
en_juego() { espera "${1:-60}" hay_aro || falla "no craft in play: its marker's ring never showed on the mini-map"; }

# Frames of play, read off the mini-map's sonar: its vertical lines stand at columns p and
# 400 - p and move one column each frame of play. The one nearer the left edge moves one column
# a frame or less, so the columns it moved add up to no more than the frames that passed.
# linea_sonar [picture of the whole screen]: prints that column, read from the picture or else
# from a fresh shot of the mini-map; nothing when an icon hides a line or the two are not a pair.
linea_sonar() {
    local f="$TMPE2E/sonar.ppm"
    if [ -n "${1:-}" ]; then
        f="$(ruta "$1")[$MAPITA]"
    else
        import -window root -crop "$MAPITA" -depth 8 "$f" 2>/dev/null || falla "cannot take a screenshot"
    fi
    convert "$f" +repage -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
        -scale '400x1!' -depth 8 txt:- |
        awk -F'[,:() ]+' 'NR > 1 && $3 >= 191 { x[n++] = $1 }
            END { if (n == 2 && x[0] + x[1] >= 399 && x[0] + x[1] <= 401) print x[0];
                  else if (n == 1 && x[0] >= 199 && x[0] <= 201) print x[0] }'
}
# cuenta_fotogramas [picture]: adds to FOTOGRAMAS the columns the sonar moved since the last look
# that read it (SONAR); a caller counting from an event sets FOTOGRAMAS to 0 after a look.
FOTOGRAMAS=0
SONAR=""
cuenta_fotogramas() {
    local x
    x=$(linea_sonar "$@")
    [ -n "$x" ] || return 0
    [ -n "$SONAR" ] && FOTOGRAMAS=$((FOTOGRAMAS + (x > SONAR ? x - SONAR : SONAR - x)))
    SONAR=$x
}

# Play stepped by the frames the screen shows, so that a look, however slow on a busy machine,
# steers from the frame it saw: pausa stops the game with F2 (F2 toggles the pause, so both keep
# track), sigue lets it run on, and paso [n] lets the paused game run until the sonar has counted
# n more frames (1 by default) and stops it again. Keys held down around a paso act in each of
# its frames (a paused game reads no held key). The mini-map shows a frame as soon as it is
# drawn, the view only at its end: a look just after a pause may see the view a frame behind.
PAUSADO=0
pausa() { [ "$PAUSADO" = 1 ] || { xdotool key F2; PAUSADO=1; }; }
sigue() { [ "$PAUSADO" = 0 ] || { xdotool key F2; PAUSADO=0; }; }
ha_corrido() { cuenta_fotogramas; [ "$FOTOGRAMAS" -ge "$1" ]; }
paso() {
    [ "$PAUSADO" = 1 ] || falla "a step asked of a game that is not paused"
    local meta=$((FOTOGRAMAS + ${1:-1}))
    sigue
    espera 60 ha_corrido "$meta" || falla "the sonar counted $FOTOGRAMAS of $meta frames 60 s after F2 let the game run"
    pausa
}

# Percentage of the view its 16 commonest colours cover: the Spectrum town's few colours cover
# nearly all of it, the glow, beams and blasts of a fight included; the normal town far less.
comunes() {
    convert "$(ruta "$1")" -crop "$VISTA" +repage -format %c histogram:info:- | sort -rn |
        awk '{ n += $1; if (NR <= 16) t += $1 } END { printf "%d", 100 * t / n }'
}
es_spectrum() { foto aspecto; [ "$(comunes aspecto)" -ge 90 ]; }
es_normal() { foto aspecto; [ "$(comunes aspecto)" -lt 60 ]; }

# After F2: waits until the view and the mini-map stand still for a full second, leaving that
# second's two shots in <name>0 and <name>1 (of the whole screen). A craft's launch is a scene
# of its own that a pause does not hold, so the deadline covers one. Status 1 when it never
# stood still; QUIETOS then holds the pixels that changed in the last second looked at.
QUIETOS=0
quieta_un_segundo() {
    foto "${1}0"
    sleep 1
    foto "${1}1"
    QUIETOS=$(($(distintos "${1}0" "${1}1" "$VISTA") + $(distintos "${1}0" "${1}1" "$MAPITA")))
    [ "$QUIETOS" = 0 ]
}
espera_quieta() { espera 30 quieta_un_segundo "${1:-quieta}"; }

# Number of distinct colours in a screenshot of the whole screen.
colores_pantalla() {
    foto pantalla
    convert "$TMPE2E/pantalla.ppm" -format '%k' info:
}

# Waits until the screen shows a picture (more than 16 colours); prints the count, fails with
# the message given when it never does.
hay_imagen() { N_COLORES=$(colores_pantalla); [ "$N_COLORES" -gt 16 ]; }
espera_imagen() {
    N_COLORES=0
    espera 60 hay_imagen || falla "${1:-the screen shows $N_COLORES colours: blank}"
    echo "$N_COLORES"
}

# Esc until the game ends (its first Esc may only skip the opening show); its exit status is
# then in ESTADO. termina_con_esc also fails unless it is 0.
esc_hasta_el_fin() {
    for _ in 1 2 3; do
        xdotool key Escape
        for _ in $(seq 40); do
            kill -0 "$JPID" 2>/dev/null || break 2
            sleep 0.1
        done
    done
    espera_fin 10
}
termina_con_esc() {
    esc_hasta_el_fin
    [ "$ESTADO" = 0 ] || falla "exit status $ESTADO after Esc, expected 0"
}

# X, the game from the build folder given, and its start-up screen, waiting for the first key.
arranca_hasta_tecla() {
    arranca_x 1920x1080
    arranca_juego "$1"
    espera_ventana >/dev/null || exit 1
    espera_imagen "the start-up screen never showed" >/dev/null || exit 1
}

# Then space as the first key, which starts the opening show: the view leaves the title art for
# the town.
deja_arranque() { foto show; [ "$(distintos arranque show "$VISTA")" -gt 500000 ]; }
empieza_show() {
    foto arranque
    xdotool key space
    espera 30 deja_arranque || falla "the first key did not start the opening show"
}
arranca_partida() {
    arranca_hasta_tecla "$1"
    empieza_show
}

# Or Esc as the first key, which skips the show: a craft in play over the town's centre at once.
arranca_en_juego() {
    arranca_hasta_tecla "$1"
    xdotool key Escape
    en_juego
}
