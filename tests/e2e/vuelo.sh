#!/usr/bin/env bash
# A first key other than Esc brings the camera back to the hangar and launches the craft; then
# the craft flies: holding Up for a second moves the view and the craft's mini-map marker.
set -u
BUILD=$(cd "${1:?usage: vuelo.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

# Parts of the screen: the view and the mini-map, and the band of the mini-map where the
# craft's marker (arrow and 37 px ring) stands while it flies straight up from the hangar:
# x = (1650 + 320) / 16 - 10 = 113 in the mini-map.
VISTA=1024x1024+456+28
MAPITA=400x400+28+652
BANDA=37x400+141+652

foto() { import -window root "$TMPE2E/$1.png" 2>/dev/null || falla "cannot take a screenshot"; }
recorta() { convert "$TMPE2E/$1.png" -crop "$2" +repage "$TMPE2E/$3.png"; }
# Pixels that differ between two pictures.
distintos() {
    compare -metric AE "$TMPE2E/$1.png" "$TMPE2E/$2.png" null: 2>&1 | awk '{ printf "%d", $1 }'
}

# Top row of the craft's ring in the marker band: its one colour, exact where the ring is drawn
# (UFO and drone icons and the sonar's lines pass through the band too, so what differs most
# is not always the ring).
fila_marca() {
    convert "$TMPE2E/$1.png" -fill black +opaque '#3CFAFF' -format '%@' info: |
        awk -F'+' '{ print $3 + 0 }'
}

arranca_partida "$BUILD"
foto inicio
recorta inicio "$MAPITA" mapita0
recorta inicio "$BANDA" banda0
recorta inicio "$VISTA" vista0

# No craft is in play during the return and the launch: the mini-map stays as it was shown.
# It starts to change in the first frame with a craft; before that the view has moved.
t0=$(date +%s.%N)
vista_movida=0
en_juego=0
SECONDS=0
while [ "$SECONDS" -lt 120 ]; do
    foto ahora
    recorta ahora "$MAPITA" mapita
    if [ "$(distintos mapita0 mapita)" -gt 20 ]; then en_juego=1; break; fi
    recorta ahora "$VISTA" vista
    [ "$(distintos vista0 vista)" -gt 1000 ] && vista_movida=1
    sleep 0.25
done
t1=$(date +%s.%N)
[ "$en_juego" = 1 ] || falla "no craft in play 120 s after the first key"
[ "$vista_movida" = 1 ] || falla "the view never changed before the craft was in play"
# The launch alone is 936 paced steps, several seconds.
espera=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", b - a }')
awk -v e="$espera" 'BEGIN { exit !(e >= 5) }' || falla "craft in play after only $espera s: no launch"

# Flying: first a second with no key (speed 1), then a second holding Up.
sleep 0.5
foto a
recorta a "$BANDA" bandaA
sleep 1
foto b
recorta b "$BANDA" bandaB
recorta b "$VISTA" vistaB
xdotool keydown Up
sleep 1
xdotool keyup Up
foto c
recorta c "$BANDA" bandaC
recorta c "$VISTA" vistaC

ya=$(fila_marca bandaA)
yb=$(fila_marca bandaB)
yc=$(fila_marca bandaC)
cambio=$(distintos vistaB vistaC)
[ "$cambio" -gt 10000 ] || falla "holding Up changed only $cambio pixels of the view"
deriva=$((ya - yb))
subida=$((yb - yc))
[ "$subida" -ge $((deriva + 10)) ] ||
    falla "the marker rose $subida px in the second with Up, $deriva px in the second before"

termina_con_esc
echo "PASS: craft in play $espera s after the first key; marker rose $deriva px at speed 1," \
     "$subida px holding Up; $cambio view pixels changed"
