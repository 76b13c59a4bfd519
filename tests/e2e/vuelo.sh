#!/usr/bin/env bash
# A first key other than Esc plays the opening show (the mothership glides to the view's centre,
# raises its barrier, the camera travels with the UFOs), then brings the camera back to the
# hangar and launches the craft; then the craft flies: holding Up for a second moves the view
# and the craft's mini-map marker. Then Esc during a second show puts a craft in play over the
# town's centre at once, and a second Esc quits; last, the final ascent, through its test-only
# runner, ends in the close-up and Esc quits it.
set -u
BUILD=$(cd "${1:?usage: vuelo.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

# Parts of the screen: the view and the mini-map, and the band of the mini-map where the
# craft's marker (arrow and 37 px ring) stands while it flies straight up from the hangar:
# x = (1650 + 320) / 16 - 10 = 113 in the mini-map.
BANDA=37x400+141+652

# Top row of the craft's ring in the marker band: its one colour, exact where the ring is drawn
# (UFO and drone icons and the sonar's lines pass through the band too, so what differs most
# is not always the ring).
fila_marca() {
    convert "$(ruta "$1")" -fill black +opaque "$ARO" -format '%@' info: |
        awk -F'+' '{ print $3 + 0 }'
}

arranca_partida "$BUILD"
foto inicio
recorta inicio "$MAPITA" mapita0
recorta inicio "$BANDA" banda0
recorta inicio "$VISTA" vista0

# Quick looks from the key on: the view's
# centre, where the mothership stops, and the view with the square its body and shadow cover
# there blacked out, where only the barrier's bands (and later the UFOs) change anything.
vistazo() {
    convert "$1" -crop "$VISTA" +repage \( +clone -crop 200x200+412+412 +repage \
        -write "$TMPE2E/centro$2.ppm" +delete \) -fill black -draw 'rectangle 232,232 791,791' \
        "$TMPE2E/fuera$2.ppm"
}
ahora_s() { awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }'; }
vistazo "$TMPE2E/inicio.ppm" 0

# The mothership covers the view's centre; then, while the town stands still, its barrier's
# bands reach beyond its square; then the camera's trip moves the whole view.
t0=$(date +%s.%N)
t_nodriza=""
bandas=0
vista_movida=0
for _ in $(seq 100); do
    foto rapida
    vistazo "$TMPE2E/rapida.ppm" ""
    if [ -z "$t_nodriza" ]; then
        [ "$(distintos centro0 centro)" -gt 36000 ] && t_nodriza=$(ahora_s)
        continue
    fi
    fuera=$(distintos fuera0 fuera)
    if [ "$fuera" -ge 600000 ]; then vista_movida=1; break; fi
    [ "$fuera" -gt "$bandas" ] && bandas=$fuera
done

# No craft is in play during the show, the return and the launch: the mini-map stays as it was
# shown. It starts to change in the first frame with a craft.
llega_nave() {
    foto ahora
    recorta ahora "$MAPITA" mapita
    [ "$(distintos mapita0 mapita)" -gt 20 ] && return 0
    recorta ahora "$VISTA" vista
    [ "$(distintos vista0 vista)" -gt 700000 ] && vista_movida=1
    return 1
}
espera 150 llega_nave || falla "no craft in play 150 s after the first key"
t1=$(date +%s.%N)
[ -n "$t_nodriza" ] || falla "the mothership never covered the view's centre"
[ "$bandas" -gt 80000 ] ||
    falla "the barrier's bands changed only $bandas pixels around the mothership's square"
[ "$vista_movida" = 1 ] || falla "the view never moved before the craft was in play"
# The show alone is about 27 s, the launch 936 paced steps.
espera=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", b - a }')
awk -v e="$espera" 'BEGIN { exit !(e >= 25) }' || falla "craft in play after only $espera s: no show"

# Flying: first a second with no key (speed 1), then a second holding Up, from a shot that
# shows the marker's ring in its band.
hay_marca() { foto a; recorta a "$BANDA" bandaA; [ "$(cuenta bandaA "$ARO")" -gt 20 ]; }
espera 10 hay_marca || falla "no craft's marker in the mini-map's band above the hangar"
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

# Esc once the show's mothership covers the view's centre: a craft flies over the town's centre
# at once (its marker's ring 10 px up-left of the map's centre at one sixteenth), and a second
# Esc quits.
arranca_juego "$BUILD"
espera_ventana >/dev/null || exit 1
espera_imagen "the start-up screen never showed" >/dev/null || exit 1
xdotool key space
en_show() { foto rapida; vistazo "$TMPE2E/rapida.ppm" ""; [ "$(distintos centro0 centro)" -gt 36000 ]; }
espera 30 en_show || falla "the second show's mothership never covered the view's centre"
xdotool key Escape
en_juego 10
recorta juego "$MAPITA" mapitaS
aro=$(convert "$TMPE2E/mapitaS.ppm" -fill black +opaque "$ARO" -format '%@' info:)
read -r ax ay <<<"$(echo "$aro" | awk -F'[x+]' '{ print $3, $4 }')"
{ [ "$ax" -ge 205 ] && [ "$ax" -le 215 ] && [ "$ay" -ge 205 ] && [ "$ay" -le 215 ]; } ||
    falla "after Esc the craft's ring is at ($aro) on the mini-map, not by its centre (210, 210)"
xdotool key Escape
espera_fin 10
[ "$ESTADO" = 0 ] || falla "exit status $ESTADO after the second Esc, expected 0"

# The final ascent through its runner: the close-up covers most of the view at the end; Esc.
[ -x "$BUILD/escena_ascenso" ] || falla "no ascent runner in $BUILD"
(cd "$BUILD" && exec ./escena_ascenso) >"$TMPE2E/juego.log" 2>&1 &
JPID=$!
espera_ventana >/dev/null || exit 1
espera_imagen "the ascent runner's window never showed" >/dev/null || exit 1
foto espera_subida
xdotool key space
# The first key shows the ascent's first frame; it ends in the close-up.
empieza() { foto subida0; recorta subida0 "$VISTA" ascenso0; [ "$(distintos espera_subida subida0 "$VISTA")" -gt 0 ]; }
espera 10 empieza || falla "the ascent did not start on the first key"
de_cerca() { foto subida1; recorta subida1 "$VISTA" ascenso1; cerca=$(distintos ascenso0 ascenso1); [ "$cerca" -gt 500000 ]; }
espera 30 de_cerca || falla "the ascent's last frame differs from its first in only $cerca pixels"
xdotool key Escape
espera_fin 10
[ "$ESTADO" = 0 ] || falla "exit status $ESTADO after Esc in the ascent, expected 0"

echo "PASS: the mothership at the view's centre $t_nodriza s after the key, its bands over $bandas" \
     "pixels; craft in play $espera s after the first key; marker rose $deriva px at speed 1," \
     "$subida px holding Up; $cambio view pixels changed; Esc in the show: ring at ($ax, $ay);" \
     "the ascent's close-up changed $cerca pixels"
