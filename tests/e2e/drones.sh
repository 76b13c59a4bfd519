#!/usr/bin/env bash
# Drones: their marks fill the mini-map, F8 hides them and F8 brings them back; the craft, its
# shield worn down on the map's edge, chases the nearest drone, sees it change size in the view,
# and flying through it at full size lowers the drone count and fills the shield again.
set -u
BUILD=$(cd "${1:?usage: drones.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

BORDE='#242430'  # the dark rim of a free drone, in the view and on the mini-map; nothing else has it

[ -x "$BUILD/cifras_panel" ] || falla "no cifras_panel in $BUILD"

# The panel's numbers as the player reads them: cifras_panel x,y,value ... on a photo.
panel_dice() {
    convert "$TMPE2E/$1.ppm" BMP3:"$TMPE2E/panel.bmp"
    shift
    "$BUILD/cifras_panel" "$TMPE2E/panel.bmp" "$@" >"$TMPE2E/cifras.txt" 2>&1
}
# The blobs of one colour in a picture, one per line: x y width height. An optional scale
# (a whole divisor) makes it cheaper on the view; places and sizes come back in full pixels.
manchas() {
    local f=${3:-1}
    convert "$TMPE2E/$1.ppm" -fill black +opaque "$2" -fill white -opaque "$2" \
        -scale "$((100 / f))%" -threshold 0 \
        -define connected-components:verbose=true -connected-components 8 null: |
        awk -v f="$f" '/srgb\(255,255,255\)|gray\(255\)/ { split($2, g, /[x+]/);
            print g[3] * f, g[4] * f, g[1] * f, g[2] * f }'
}
# How many pixels of the rim a picture shows.
bordes() { cuenta "$1" "$BORDE"; }
# Moves the pointer over the view towards (dx, dy) from the craft's centre: the craft turns there.
apunta() {
    local dx=$1 dy=$2
    awk -v dx="$dx" -v dy="$dy" 'BEGIN { d = sqrt(dx * dx + dy * dy); if (d < 1) d = 1;
        printf "%d %d\n", 456 + 512 + 300 * dx / d, 28 + 512 + 300 * dy / d }' |
        { read -r x y; xdotool mousemove "$x" "$y"; }
}

arranca_en_juego "$BUILD"

# Drones are drawn on the mini-map only once a craft flies: 20 marks of 16 px.
marcas=0
hay_marcas() {
    foto a
    recorta a "$MAPITA" mapa
    marcas=$(manchas mapa "$BORDE" | wc -l)
    [ "$marcas" -ge 15 ]
}
espera 120 hay_marcas || falla "only $marcas drone marks on the mini-map 120 s after the show was skipped"
panel_dice a 1800,276,20 || falla "the panel does not show 20 drones"

# The retro look draws no drone, in the view or on the mini-map; back in the normal look they
# are there again.
xdotool key F8
espera 10 es_spectrum || falla "F8 did not show the Spectrum town"
foto b
recorta b "$MAPITA" mapaB
recorta b "$VISTA" vistaB
[ "$(bordes mapaB)" -lt 20 ] && [ "$(bordes vistaB)" = 0 ] ||
    falla "drones still drawn in the retro look ($(bordes mapaB) rim pixels on the mini-map)"
xdotool key F8
vuelven() {
    foto c
    recorta c "$MAPITA" mapaC
    vueltas=$(manchas mapaC "$BORDE" | wc -l)
    [ "$vueltas" -ge 15 ]
}
espera 10 vuelven || falla "only $vueltas drone marks after F8 brought the normal look back"

# Wear the shield down on the map's left edge: each contact costs a point.
apunta -1 0
xdotool keydown Up; sleep 1; xdotool keyup Up
gastado() { foto d; ! panel_dice d 272,561,100; }
espera 30 gastado || falla "the shield never dropped on the map's edge"
# On into the edge a while longer, so that a refilled shield reads plainly above the worn one.
sleep 2
apunta 1 0
xdotool key Down
# A slower game is easier to steer from screenshots.
xdotool key --repeat 40 --delay 10 F11
foto cuenta
recorta cuenta 100x40+1790+262 cuenta0

# One step of the chase: towards the nearest drone in the view (aiming where its centre will be
# at full size: a drone grows from its top-left), else towards the nearest mark on the mini-map.
# Leaves the rim width of the drone aimed at in ANCHO (empty when none is in view).
caza() {
    ANCHO=""
    local objetivo dx dy d2 nave nx ny
    recorta e "$VISTA" vista
    objetivo=$(manchas vista "$BORDE" 4 | awk '{ w = $3; x0 = $1 - w * 5 / 54; y0 = $2 - w * 5 / 54;
            dx = x0 + 32 - 512; dy = y0 + 32 - 512; d = dx * dx + dy * dy;
            if (n == 0 || d < best) { best = d; o = sprintf("%d %d %d", dx, dy, w) } n++ }
            END { print o }')
    if [ -n "$objetivo" ]; then
        read -r dx dy ANCHO <<<"$objetivo"
        d2=$((dx * dx + dy * dy))
        # Far: faster. Near: the lowest speed, or the craft overshoots its mark between looks.
        if [ "$d2" -gt 14400 ]; then
            xdotool keydown Up; sleep 0.15; xdotool keyup Up
        else
            xdotool key Down
        fi
        [ "$d2" -gt 16 ] && apunta "$dx" "$dy"
        return 0
    fi
    recorta e "$MAPITA" mapa
    nave=$(manchas mapa "$ARO" | awk '{ if ($3 * $4 > a) { a = $3 * $4;
            c = sprintf("%d %d", $1 + $3 / 2, $2 + $4 / 2) } } END { print c }')
    [ -n "$nave" ] || return 0
    read -r nx ny <<<"$nave"
    objetivo=$(manchas mapa "$BORDE" | awk -v nx="$nx" -v ny="$ny" '{
            dx = $1 + $3 / 2 - nx; dy = $2 + $4 / 2 - ny; d = dx * dx + dy * dy;
            if (n == 0 || d < best) { best = d; o = sprintf("%d %d", dx, dy) } n++ }
            END { print o }')
    [ -n "$objetivo" ] || return 0
    read -r dx dy <<<"$objetivo"
    apunta "$dx" "$dy"
    xdotool keydown Up; sleep 0.3; xdotool keyup Up
}
# Smallest to largest of the widths seen.
margen() {
    echo "$1" | awk '{ mn = 999; mx = 0; for (i = 1; i <= NF; i++) {
        if ($i < mn) mn = $i; if ($i > mx) mx = $i } print (NF ? mx - mn : 0) }'
}

# The catch: the drone count changes; then the panel shows 19 drones and a refilled shield (a
# photo may catch the panel mid-repaint, and a saucer in view may already have taken a shot or
# two off the refilled shield).
cuenta_cambia() {
    foto e
    recorta e 100x40+1790+262 cuenta
    [ "$(distintos cuenta0 cuenta)" -gt 0 ] && return 0
    caza
    anchos="$anchos $ANCHO"
    return 1
}
# The shot that showed the change is looked at first: the later the look, the more a saucer
# may have taken off the shield.
atrapado() {
    panel_dice e 1800,276,19 && { panel_dice e 272,561,100 || panel_dice e 272,561,95 ||
                                  panel_dice e 272,561,90; } && return 0
    foto e
    return 1
}
anchos=""
SECONDS=0
espera 240 cuenta_cambia || falla "no drone caught in 240 s of chasing (sizes seen:$anchos)"
espera 10 atrapado || falla "a drone caught, but the panel does not show 19 drones and a refilled shield:" \
    "$(panel_dice e 1800,276,19 272,561,100; cat "$TMPE2E/cifras.txt")"
caught=$SECONDS

# Caught at once: watch the drones a while longer to see them grow or shrink.
cambian() {
    [ "$(margen "$anchos")" -ge 8 ] && return 0
    foto e
    caza
    anchos="$anchos $ANCHO"
    return 1
}
espera 90 cambian || falla "the drones in the view did not change size (widths seen:$anchos)"
cambio=$(margen "$anchos")

termina_con_esc
echo "PASS: $marcas drone marks, hidden and back with F8; caught one after $caught s of" \
     "chasing; drone rims in the view ranged over $cambio px in width; 19 left, shield full"
