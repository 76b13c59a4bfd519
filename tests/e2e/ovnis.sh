#!/usr/bin/env bash
# The UFOs as a player sees them right after the opening show is skipped: their icons move on
# the mini-map, F8 swaps them for the Spectrum art, and holding Space draws the yellow beam.
# Everything is checked in the first seconds of play, before the UFOs can down the craft.
set -u
BUILD=$(cd "${1:?usage: ovnis.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

# Pixels where one colour's mask differs between two screenshots' regions.
movidos() {
    recorta "$1" "$3" "region_$1"
    recorta "$2" "$3" "region_$2"
    mascara "region_$1" "$4" "mascara_$1"
    mascara "region_$2" "$4" "mascara_$2"
    distintos "mascara_$1" "mascara_$2"
}

# The rim colour of a free UFO's mini-map icon, and the Spectrum icon's body.
ICONO='#0F6E1E'
ICONO_RETRO='#00FF00'
HAZ='#FFFF00'
DELANTE=64x420+$((456 + 480))+$((28 + 48))  # above the craft (view 480..543), up to the beam's end

arranca_partida "$BUILD"
xdotool key Escape
en_juego

# The icons of the UFOs, then their moving.
iconos() { foto a; antes=$(cuenta a "$ICONO" "$MAPITA"); [ "$antes" -gt 100 ]; }
espera 10 iconos || falla "only $antes pixels of UFO icons on the mini-map"
se_mueven() { foto b; movido=$(movidos a b "$MAPITA" "$ICONO"); [ "$movido" -gt 20 ]; }
espera 10 se_mueven || falla "the UFO icons did not move in 10 s ($movido pixels changed)"

xdotool key F8
espectrum() {
    foto retro
    retro=$(cuenta retro "$ICONO_RETRO" "$MAPITA")
    normal=$(cuenta retro "$ICONO" "$MAPITA")
    [ "$retro" -gt 100 ] && [ "$normal" -lt 20 ]
}
espera 10 espectrum ||
    falla "after F8 the mini-map shows $retro pixels of Spectrum UFO icons and $normal of the normal ones"
xdotool key F8
normales() { foto normal; [ "$(cuenta normal "$ICONO" "$MAPITA")" -gt 100 ]; }
espera 10 normales || falla "a second F8 did not bring the normal UFO icons back"

# The pointer straight above the craft turns it up; the beam then rises from it. Only the strip
# above the craft is looked at: a mothership's yellow rays can flash across the view.
xdotool mousemove $((456 + 512)) $((28 + 100))
foto normal
sin=$(cuenta normal "$HAZ" "$DELANTE")
xdotool keydown space
con_haz() { foto haz; con=$(cuenta haz "$HAZ" "$DELANTE"); [ "$con" -gt $((sin + 300)) ]; }
espera 10 con_haz
haz=$?
xdotool keyup space
[ "$haz" = 0 ] || falla "holding Space shows $con yellow pixels above the craft, $sin without it: no beam"

termina_con_esc
echo "PASS: $antes icon pixels, $movido moved; $retro Spectrum icon pixels after F8;" \
     "$con yellow beam pixels above the craft while Space is held ($sin before)"
