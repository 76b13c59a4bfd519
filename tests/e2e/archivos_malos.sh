#!/usr/bin/env bash
# Bad files in place of the two the game reads at start-up: a FIFO for either, a cell map with a
# code the town does not use, a town picture whose header claims 32768 x 32768 (in a sparse file
# long enough for it, under a memory limit that holds the game but not such a picture). Each
# ends within 5 s with status 1 (a crash or an abort would give more) and one line naming the
# file.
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
    cp "$BUILD/MapaDim.map" "$JUEGO/"
    ln -s "$BUILD/MapaSpectrum.bmp" "$JUEGO/MapaSpectrum.bmp"
}

# Runs the game on the prepared folder; checks the end, the status and the one line.
#   comprueba <case> <file named> <words the line holds>
comprueba() {
    local caso=$1 archivo=$2 dice=$3
    (cd "$JUEGO" && ulimit -v 6000000 && exec ./vantrelle) \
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

prepara
rm "$JUEGO/MapaSpectrum.bmp"
# BM, pixels at 54, a 40-byte header, 32768 x 32768, one plane, 24 bits, no compression.
printf 'BM\0\0\0\0\0\0\0\0\066\0\0\0\050\0\0\0\0\200\0\0\0\200\0\0\001\0\030\0' >"$JUEGO/MapaSpectrum.bmp"
truncate -s $((54 + 32768 * 3 * 32768)) "$JUEGO/MapaSpectrum.bmp"
comprueba "a picture that claims 32768 x 32768" "MapaSpectrum.bmp" \
    "the image is 32768 x 32768, it must be 6400 x 6400"

echo "PASS: FIFOs, a bad cell code and a lying picture header each end with one line and status 1"
