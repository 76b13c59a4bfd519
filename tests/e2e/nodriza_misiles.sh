#!/usr/bin/env bash
# With the show skipped the craft flies at once: right clicks above it launch missiles that rise
# from the left pylon, then the right one, then the left again; the mothership's icon on the
# mini-map moves, and once its stay is over it settles in the mini-map's top-left corner.
set -u
BUILD=$(cd "${1:?usage: nodriza_misiles.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

# "n cx cy": how many pixels of a picture have one of the given colours, and their centre
# (from the blobs they make, which is much cheaper than a walk over every pixel).
centro_color() {
    local c opacos=()
    for c in $2; do opacos+=(-opaque "#$c"); done
    convert "$(ruta "$1")" -fill '#010203' "${opacos[@]}" -fill black +opaque '#010203' \
        -fill white -opaque '#010203' -define connected-components:verbose=true \
        -connected-components 8 null: |
        awk '/srgb\(255,255,255\)|gray\(255\)/ { split($3, c, ","); k += $4; sx += c[1] * $4; sy += c[2] * $4 }
            END { if (k) printf "%d %d %d\n", k, sx / k, sy / k; else print "0 -1 -1" }'
}

# The missile's light body colours, and the icon's hull colours.
MISIL="CFD4DE D2D6DF CFD4DD"
ICONO="4E3868 46325E 44305C"
# Above the craft (view 480..543): the strip a missile rises through at heading 0.
FRANJA=160x470+$((456 + 430))+28

arranca_en_juego "$BUILD"
# The missiles first, while the saucers are still far from the craft: one that waits in front
# of it takes a missile the moment it leaves the pylon. F11 slows the frames down five times,
# and after each launch the game is stepped while paused, so that a look, however slow, cannot
# miss a missile that crosses the view between two looks.
xdotool key --repeat 40 --delay 10 F11
# Pointing straight above the craft keeps its heading up (the pointer sets it at once, paused too).
xdotool mousemove $((456 + 512)) $((28 + 100))

# A look at the screen: the missile's body in the strip above the craft (its count n and its
# centre's x), and the frames the sonar counted since the last look.
misil() {
    foto m
    cuenta_fotogramas m
    recorta m "$FRANJA" franja
    read -r n cx _ <<<"$(centro_color franja "$MISIL")"
}
# A right click launches at once, paused too, unless the craft is still reloading: 10 frames
# after a launch. A missile rises 22 px a frame faster than the craft at its lowest speed, so it
# has left the view 25 frames after its launch, also one that a cloud hid on its way. So the
# next launch waits, with the game running, until the strip is clear and the sonar has counted
# 27 frames since the last one (the count may run a frame ahead of the game); then the game is
# paused and a look at the still screen starts the count afresh.
listo() { misil; [ "$n" -lt 15 ] && [ "$FOTOGRAMAS" -ge 27 ]; }
# After the click the game runs 4 frames a step: the missile is in the strip for about 20.
visto() {
    misil
    [ "$n" -ge 15 ] || [ "$FOTOGRAMAS" -gt 40 ] && return 0
    paso 4
    return 1
}
# Every launch flips the pylon, the left one first: launch k comes from the left one when k is
# odd. A missile that a saucer in its way takes at once, or that a cloud hides, may never show;
# the next launches are looked at instead, until three in a row have shown.
declare -A xs=()
seguidos=0
FOTOGRAMAS=27
for k in $(seq 1 6); do
    sigue
    espera 120 listo || falla "before launch $k the strip above the craft still shows a missile" \
        "or the sonar counted $FOTOGRAMAS frames, 120 s on"
    pausa
    misil
    FOTOGRAMAS=0
    xdotool click 3
    paso 4
    espera 120 visto || falla "the game stepped no 40 frames in 120 s after right click $k"
    if [ "$n" -ge 15 ]; then
        xs[$k]=$cx
        seguidos=$((seguidos + 1))
    else
        seguidos=0
    fi
    [ "$seguidos" = 3 ] && break
done
sigue
[ "$seguidos" = 3 ] || falla "no missile rose above the craft in three launches in a row of $k" \
    "(x by launch: $(for i in "${!xs[@]}"; do printf '%s=%s ' "$i" "${xs[$i]}"; done))"
# Left pylon about 470..524 in the view, right one about 502..556 (x here from 430).
izq=() der=()
for i in $((k - 2)) $((k - 1)) "$k"; do
    if [ $((i % 2)) = 1 ]; then izq+=("${xs[$i]}"); else der+=("${xs[$i]}"); fi
done
for a in "${izq[@]}"; do
    for b in "${der[@]}"; do
        [ "$a" -lt $((b - 15)) ] || falla "missiles of launches $((k - 2))..$k not from alternating pylons, left first:" \
            "x ${xs[$((k - 2))]}, ${xs[$((k - 1))]}, ${xs[$k]}"
    done
done
xdotool key --repeat 40 --delay 10 F12

# The icon in play, then while it wanders (its first course is 12 to 40 px a frame).
icono() {
    foto n
    recorta n "$MAPITA" mapita
    centro_color mapita "$ICONO"
}
primero=""
hay_icono() { read -r n cx cy <<<"$(icono)"; primero="$cx $cy"; [ "$n" -gt 0 ]; }
espera 30 hay_icono || falla "no mothership icon on the mini-map in play"
se_mueve() { read -r n cx cy <<<"$(icono)"; [ "$n" -gt 0 ] && [ "$primero" != "$cx $cy" ]; }
espera 30 se_mueve || falla "the mothership's icon never moved from $primero"

# Once its stay is over the mothership leaves for the top-left corner and stays there.
# Settled: in the corner, at the same place in three looks in a row.
quieto=0
previo=""
asentado() {
    read -r n cx cy <<<"$(icono)"
    if [ "$n" -gt 20 ]; then
        if [ "$cx" -lt 25 ] && [ "$cy" -lt 25 ] && [ "$previo" = "$cx $cy" ]; then
            quieto=$((quieto + 1))
        else
            quieto=0
        fi
        previo="$cx $cy"
    fi
    [ "$quieto" -ge 3 ]
}
espera 150 asentado || falla "the mothership's icon did not settle in the top-left corner (last at $previo)"

termina_con_esc
echo "PASS: launches $((k - 2))..$k from alternating pylons (x ${xs[$((k - 2))]}, ${xs[$((k - 1))]}, ${xs[$k]}); the mothership's icon moved from $primero and settled at $previo"
