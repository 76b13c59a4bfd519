#!/usr/bin/env bash
# Bad files in place of the two the game reads at start-up: a FIFO for either, a cell map with a
# code the town does not use, a town picture whose header claims 32768 x 32768 (in a sparse file
# long enough for it, under a memory limit that holds the game but not such a picture), and the
# game started from a folder with no map (the line names that folder). Each
# ends within 5 s with status 1 (a crash or an abort would give more) and one line naming the
# file. Then what must not stop the game: a FIFO, a link to /dev/zero and a cut MP3 among the
# sounds (it plays, silent for them, says nothing, and Esc ends it at once); too little address
# space, and a town picture that shrinks while the game reads it (it plays, showing the picture
# whole, or says one line and ends with status 1; never a signal, never a hang).
set -u
BUILD=$(cd "${1:?usage: archivos_malos.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

arranca_x 1920x1080

# A copy of the game in a folder of its own, so the picture beside it can be spoiled; the map
# is read from the working folder, which is the same one.
JUEGO="$TMPE2E/juego"
prepara() {
    rm -rf "$JUEGO"
    mkdir -p "$JUEGO"
    cp "$BUILD/vantrelle" "$JUEGO/"
    ln -s "$BUILD/Sonidos" "$JUEGO/Sonidos"
    ln -s "$BUILD/Dibujos" "$JUEGO/Dibujos"
    cp "$BUILD/MapaDim.map" "$JUEGO/"
    ln -s "$BUILD/MapaSpectrum.bmp" "$JUEGO/MapaSpectrum.bmp"
}

# Runs the game of the prepared folder, from that folder or from DESDE; checks the end, the
# status and the one line.
#   comprueba <case> <file named> <words the line holds>
comprueba() {
    local caso=$1 archivo=$2 dice=$3
    (cd "${DESDE:-$JUEGO}" && ulimit -v 6000000 && exec "$JUEGO/vantrelle") \
        >"$TMPE2E/salida" 2>"$TMPE2E/errores" &
    JPID=$!
    espera_fin 5
    [ "$ESTADO" = 1 ] || falla "$caso: exit status $ESTADO, expected 1; stderr: $(cat "$TMPE2E/errores")"
    [ "$(wc -l <"$TMPE2E/errores")" = 1 ] || falla "$caso: not one line on stderr: $(cat "$TMPE2E/errores")"
    grep -qF "$archivo: $dice" "$TMPE2E/errores" || falla "$caso: the line is: $(cat "$TMPE2E/errores")"
    echo "ok: $caso: $(cat "$TMPE2E/errores")"
}

prepara
rm "$JUEGO/MapaDim.map"
mkfifo "$JUEGO/MapaDim.map"
comprueba "a FIFO for the map" "MapaDim.map" "not a regular file (a FIFO)"

prepara
rm "$JUEGO/MapaSpectrum.bmp"
mkfifo "$JUEGO/MapaSpectrum.bmp"
comprueba "a FIFO for the picture" "MapaSpectrum.bmp" "not a regular file (a FIFO)"

prepara
# Cell (column 17, row 9) of the real map becomes code 77.
printf '\115' | dd of="$JUEGO/MapaDim.map" bs=1 seek=$((4 + 9 * 160 + 17)) conv=notrunc status=none
comprueba "a cell code the town does not use" "MapaDim.map" \
    "the cell at column 17, row 9 holds code 77, which the town does not use"

# Started from another folder, which holds no map: the line names the folder it looked in.
prepara
fuera=$(cd "$TMPE2E" && pwd -P)
DESDE=$fuera comprueba "started from another folder" "MapaDim.map" \
    "cannot open in $fuera (No such file or directory)"

prepara
rm "$JUEGO/MapaSpectrum.bmp"
# BM, pixels at 54, a 40-byte header, 32768 x 32768, one plane, 24 bits, no compression.
printf 'BM\0\0\0\0\0\0\0\0\066\0\0\0\050\0\0\0\0\200\0\0\0\200\0\0\001\0\030\0' >"$JUEGO/MapaSpectrum.bmp"
truncate -s $((54 + 32768 * 3 * 32768)) "$JUEGO/MapaSpectrum.bmp"
comprueba "a picture that claims 32768 x 32768" "MapaSpectrum.bmp" \
    "the image is 32768 x 32768, it must be 6400 x 6400"

# Runs the game on the prepared folder under an address-space limit in KiB.
lanza() {
    (cd "$JUEGO" && ulimit -c 0 && ulimit -v "$1" && exec ./vantrelle) \
        >"$TMPE2E/salida" 2>"$TMPE2E/errores" &
    JPID=$!
}

acabado_o_listo() {
    ! kill -0 "$JPID" 2>/dev/null || { xdotool search --name '^VANTRELLE$' >/dev/null 2>&1 && [ "$(colores_pantalla)" -gt 16 ]; }
}
# The game just launched either plays (its start-up screen shows, and a key then Esc end it with
# status 0 and nothing on stderr) or stops with status 1 and one line holding the given words.
# A third argument is a command that takes the first key and looks at the play instead.
#   juega_o_linea <case> <words the line holds> [<command>]
juega_o_linea() {
    local caso=$1 dice=$2 mira=${3:-}
    espera 60 acabado_o_listo || falla "$caso: neither ended nor showed its start-up screen in 60 s"
    if kill -0 "$JPID" 2>/dev/null; then
        if [ -n "$mira" ]; then "$mira" "$caso"; else xdotool key space; fi
        esc_hasta_el_fin
    else
        espera_fin 10
    fi
    case $ESTADO in
    0)
        [ -s "$TMPE2E/errores" ] && falla "$caso: it played but said: $(cat "$TMPE2E/errores")"
        echo "ok: $caso: plays" ;;
    1)
        [ "$(wc -l <"$TMPE2E/errores")" = 1 ] || falla "$caso: not one line on stderr: $(cat "$TMPE2E/errores")"
        grep -qF "$dice" "$TMPE2E/errores" || falla "$caso: the line is: $(cat "$TMPE2E/errores")"
        echo "ok: $caso: $(cat "$TMPE2E/errores")" ;;
    *)
        falla "$caso: exit status $ESTADO; stderr: $(head -c 2000 "$TMPE2E/errores")" ;;
    esac
}

# A thread that cannot start (pthread_create fails first under such limits) must not abort.
for gib in 1 2; do
    prepara
    lanza $((gib << 20))
    juega_o_linea "an address-space limit of $gib GiB" "not enough memory"
done

# In play, the Spectrum town in view, paused: every row of the view must be the picture's own
# at the place it shows, never rows of another place or never filled; the actors over the town
# differ only in small patches.
vista_entera() {
    local caso=$1 r x y distintos filas
    xdotool key Escape  # skips the opening show: the craft flies at once
    en_juego
    xdotool key F8
    espera 10 es_spectrum || falla "$caso: F8 does not show the Spectrum town"
    xdotool key F2
    espera_quieta vista || falla "$caso: paused, the view still changes ($QUIETOS pixels in a second)"
    r=$("$BUILD/compara_vista" "$TMPE2E/vista1.ppm" "$VISTA" "$BUILD/MapaSpectrum.bmp") ||
        falla "$caso: the view is no part of the Spectrum town: its rows are not the picture's"
    read -r x y distintos filas <<<"$r"
    [ "$filas" = 0 ] || falla "$caso: $filas rows of the view are not the picture's (the view at $x, $y)"
    [ "$distintos" -lt 60000 ] || falla "$caso: $distintos pixels of the view are not the picture's (the view at $x, $y)"
    echo "ok: $caso: the view shows the picture at $x, $y whole ($distintos pixels under the actors)"
}

# The picture cut to a quarter the moment the game has it open, and grown back with its own
# bytes a second later: whether the cut comes before the header is read, during the pixels or
# after them, a reader that maps the file dies of SIGBUS, and one that takes a short read for
# the end shows rows it read before, or none. The rows the view first shows lie past the cut.
prepara
rm "$JUEGO/MapaSpectrum.bmp"
cp "$BUILD/MapaSpectrum.bmp" "$JUEGO/"
corte=$(($(stat -c %s "$JUEGO/MapaSpectrum.bmp") / 4))
tail -c +$((corte + 1)) "$BUILD/MapaSpectrum.bmp" >"$TMPE2E/resto"
# Builtins only, so that the look takes no fork and the cut comes while the reading goes on.
abierta() {
    local f
    for f in /proc/"$JPID"/fd/*; do [ "$f" -ef "$JUEGO/MapaSpectrum.bmp" ] && return 0; done
    return 1
}
lanza 6000000
# Should the look miss an open that short, the cut comes after the reading and the game must
# show the picture whole.
SECONDS=0
until abierta || [ $SECONDS -ge 10 ]; do
    kill -0 "$JPID" 2>/dev/null || break
done
truncate -s "$corte" "$JUEGO/MapaSpectrum.bmp"
sleep 1
cat "$TMPE2E/resto" >>"$JUEGO/MapaSpectrum.bmp"
rm "$TMPE2E/resto"
juega_o_linea "a picture that shrinks while it is read" "MapaSpectrum.bmp: " vista_entera

# Sounds of its own: the laser's a FIFO, the explosion's a link to /dev/zero, the missile's an
# MP3 cut short.
prepara
rm "$JUEGO/Sonidos"
mkdir "$JUEGO/Sonidos"
cp "$BUILD"/Sonidos/* "$JUEGO/Sonidos/"
rm "$JUEGO/Sonidos/Laser.wav" "$JUEGO/Sonidos/bomba.wav"
mkfifo "$JUEGO/Sonidos/Laser.wav"
ln -s /dev/zero "$JUEGO/Sonidos/bomba.wav"
head -c 3000 "$BUILD/Sonidos/Misil.mp3" >"$JUEGO/Sonidos/Misil.mp3"
lanza 6000000
espera_ventana >/dev/null || exit 1
espera_imagen "bad sounds: the start-up screen never showed" >/dev/null || exit 1
empieza_show
xdotool key Escape  # skips the opening show: the craft flies at once
en_juego
# A laser shot at a point of the view plays Laser.wav, a missile Misil.mp3.
xdotool mousemove 1300 300 click 1
xdotool key Control_L
sleep 2  # the game must live on for a while with those sounds playing
kill -0 "$JPID" 2>/dev/null || falla "bad sounds: the game ended: $(cat "$TMPE2E/errores")"
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$JPID/status")
[ "$rss" -lt 1500000 ] || falla "bad sounds: the game holds $rss KiB: is it reading /dev/zero?"
xdotool key Escape
espera_fin 3
[ "$ESTADO" = 0 ] || falla "bad sounds: exit status $ESTADO after Esc, expected 0"
[ -s "$TMPE2E/errores" ] && falla "bad sounds: the game said: $(head -c 2000 "$TMPE2E/errores")"
echo "ok: a FIFO, a link to /dev/zero and a cut MP3 among the sounds: plays silent for them ($rss KiB), Esc ends it"

echo "PASS: FIFOs, a bad cell code and a lying picture header each end with one line and status 1;" \
    "bad sounds, little memory and a shrinking picture never stop the game with a signal or a hang"
