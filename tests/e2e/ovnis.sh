#!/usr/bin/env bash
# The UFOs as a player sees them right after the opening show is skipped: their icons move on
# the mini-map, F8 swaps them for the Spectrum art, and holding Space draws the yellow beam.
# Everything is checked in the first seconds of play, before the UFOs can down the craft.
set -u
BUILD=$(cd "${1:?usage: ovnis.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

VISTA=1024x1024+456+28
MAPITA=400x400+28+652

captura() { import -window root "$TMPE2E/$1.png" 2>/dev/null || falla "cannot take a screenshot"; }
# Pixels of one exact colour in a region of a screenshot.
cuenta() {
    convert "$TMPE2E/$1.png" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Pixels where one colour's mask differs between two screenshots' regions.
movidos() {
    for f in "$1" "$2"; do
        convert "$TMPE2E/$f.png" -crop "$3" +repage -fill black +opaque "$4" -fill white \
            -opaque "$4" "$TMPE2E/mascara_$f.png"
    done
    compare -metric AE "$TMPE2E/mascara_$1.png" "$TMPE2E/mascara_$2.png" null: 2>&1 |
        awk '{ print int($1) }'
}

# The rim colour of a free UFO's mini-map icon, and the Spectrum icon's body.
ICONO='#0F6E1E'
ICONO_RETRO='#00FF00'
HAZ='#FFFF00'

arranca_x 1920x1080
arranca_juego "$BUILD"
espera_ventana >/dev/null || exit 1
espera_imagen "the start-up screen never showed" >/dev/null || exit 1

xdotool key space
sleep 1
xdotool key Escape
sleep 1.5
captura a
sleep 1
captura b
antes=$(cuenta a "$MAPITA" "$ICONO")
[ "$antes" -gt 100 ] || falla "only $antes pixels of UFO icons on the mini-map"
movido=$(movidos a b "$MAPITA" "$ICONO")
[ "$movido" -gt 20 ] || falla "the UFO icons did not move in a second ($movido pixels changed)"

xdotool key F8
sleep 0.7
captura retro
xdotool key F8
retro=$(cuenta retro "$MAPITA" "$ICONO_RETRO")
normal=$(cuenta retro "$MAPITA" "$ICONO")
[ "$retro" -gt 100 ] && [ "$normal" -lt 20 ] ||
    falla "after F8 the mini-map shows $retro pixels of Spectrum UFO icons and $normal of the normal ones"

sleep 0.3
sin=$(cuenta b "$VISTA" "$HAZ")
xdotool keydown space
sleep 0.6
captura haz
xdotool keyup space
con=$(cuenta haz "$VISTA" "$HAZ")
[ "$con" -gt $((sin + 300)) ] ||
    falla "holding Space shows $con yellow pixels in the view, $sin without it: no beam"

termina_con_esc
echo "PASS: $antes icon pixels, $movido moved in a second; $retro Spectrum icon pixels after F8;" \
     "$con yellow beam pixels while Space is held ($sin before)"
