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
# The drone count and the shield read off a photo into DRONES and ESCUDO (empty when unreadable).
lee_panel() {
    panel_dice "$1" 1800,276 272,561
    DRONES=$(awk '$1 == "1800,276:" && $2 != "ilegible" { print $2 }' "$TMPE2E/cifras.txt")
    ESCUDO=$(awk '$1 == "272,561:" && $2 != "ilegible" { print $2 }' "$TMPE2E/cifras.txt")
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
espera 60 es_spectrum || falla "F8 did not show the Spectrum town"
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
espera 60 vuelven || falla "only $vueltas drone marks after F8 brought the normal look back"

# Wear the shield down on the map's left edge, each contact a point, until the panel reads 70 or
# less, so that a refilled shield reads plainly above the worn one: Up held the whole way, the
# game running until the shield first drops, then stepped so it cannot wear on unseen.
roza() { foto d; lee_panel d; [ -n "$ESCUDO" ] && [ "$ESCUDO" -lt 100 ]; }
gastado() { foto d; lee_panel d; [ -n "$ESCUDO" ] && [ "$ESCUDO" -le 70 ] || { paso 4; return 1; }; }
gasta_escudo() {
    apunta -1 0
    xdotool keydown Up
    espera 180 roza || falla "the shield never dropped on the way to the map's edge"
    pausa
    espera 180 gastado || falla "the shield never wore down to 70 on the map's edge (it reads ${ESCUDO:-nothing})"
    xdotool keyup Up
    apunta 1 0
}
gasta_escudo
# A slower game is easier to steer from screenshots, and a paused one is steered step by step.
xdotool key --repeat 10 --delay 10 F11

# One step of the chase, from a look at the paused screen: towards the nearest drone in the view,
# else towards the nearest mark on the mini-map. A drone short of full size grows where it
# stands (or lands soon and grows there), from its top-left: the craft aims where its centre
# will be at full size and slows down to stay over it. One at full size hovers off, faster than
# a slow craft: the craft flies through it at full speed. So the nearest small one is preferred.
# Leaves the rim width of the drone aimed at in ANCHO (empty when none is in view).
#
# The craft's speed is steered in frames: Up held adds 1 a frame up to 10, Down held makes it 1
# at once, and a frame moves the craft twice its speed in pixels. A step covers at most half the
# way to the mark, or 16 px over a mark under the craft, counting the frames the last step ran
# past its count (EXTRA: a slow look lets a step run longer); near a small drone the speed is
# the one that takes about 8 frames for that, so the craft stays over it in few looks.
VELOCIDAD=10  # not known after the border: the first step near a drone brakes
EXTRA=0
caza() {
    ANCHO=""
    local objetivo dx dy d=9999 grande=1 nave nx ny plan tecla fotogramas antes
    recorta e "$VISTA" vista
    objetivo=$(manchas vista "$BORDE" 4 | awk '{ w = $3; g = w > 44;
            if (g) { dx = $1 + w / 2 - 512; dy = $2 + $4 / 2 - 512 }
            else { dx = $1 - w * 5 / 54 + 32 - 512; dy = $2 - w * 5 / 54 + 32 - 512 }
            d = dx * dx + dy * dy + g * 1e7;
            if (n == 0 || d < best) { best = d; o = sprintf("%d %d %d %d", dx, dy, w, g) } n++ }
            END { print o }')
    if [ -z "$objetivo" ] && [ -n "$RECUERDO" ] && [ "$PERDIDO" -lt 90 ]; then
        objetivo="$RECUERDO 0 0"
    fi
    if [ -n "$objetivo" ]; then
        read -r dx dy ANCHO grande <<<"$objetivo"
        d=$(awk -v x="$dx" -v y="$dy" 'BEGIN { printf "%d", sqrt(x * x + y * y) }')
        [ "$d" -gt 4 ] && apunta "$dx" "$dy"
        [ "$ANCHO" = 0 ] && ANCHO=""
    else
        recorta e "$MAPITA" mapa
        nave=$(manchas mapa "$ARO" | awk '{ if ($3 * $4 > a) { a = $3 * $4;
                c = sprintf("%d %d", $1 + $3 / 2, $2 + $4 / 2) } } END { print c }')
        if [ -n "$nave" ]; then
            read -r nx ny <<<"$nave"
            objetivo=$(manchas mapa "$BORDE" | awk -v nx="$nx" -v ny="$ny" '{
                    dx = $1 + $3 / 2 - nx; dy = $2 + $4 / 2 - ny; d = dx * dx + dy * dy;
                    if (n == 0 || d < best) { best = d; o = sprintf("%d %d", dx, dy) } n++ }
                    END { print o }')
            [ -n "$objetivo" ] && { read -r dx dy <<<"$objetivo"; apunta "$dx" "$dy"; }
        fi
    fi
    # The speed wanted, then the key and the frames: brake first, speed up towards it, or coast.
    plan=$(awk -v d="$d" -v g="$grande" -v v0="$VELOCIDAD" -v e="$EXTRA" 'BEGIN {
            t = d / 2 > 16 ? d / 2 : 16;
            v = g ? 10 : int(t / (2 * (8 + e))); v = v < 1 ? 1 : v > 10 ? 10 : v;
            if (v0 > v) { k = "Down"; s = 1 } else if (v0 < v) { k = "Up"; s = v } else { k = "-"; s = v0 }
            n = int(t / (2 * s)) - e; if (k == "Up" && n > v - v0) n = v - v0;
            n = n < 1 ? 1 : n > 8 ? 8 : n; print k, n }')
    read -r tecla fotogramas <<<"$plan"
    antes=$FOTOGRAMAS
    [ "$tecla" = - ] || xdotool keydown "$tecla"
    paso "$fotogramas"
    [ "$tecla" = - ] || xdotool keyup "$tecla"
    antes=$((FOTOGRAMAS - antes))
    EXTRA=$((antes > fotogramas ? antes - fotogramas : 0))
    case $tecla in
        Up) VELOCIDAD=$((VELOCIDAD + antes > 10 ? 10 : VELOCIDAD + antes)) ;;
        Down) VELOCIDAD=1 ;;
    esac
    # Where a small drone near the craft stands after the step, reckoned from the craft's motion:
    # one that shrank out of sight lands there and grows again in sight, so the craft waits
    # over that spot for the 90 frames that take, not flying off after another.
    if [ "$grande" = 0 ] && [ "$d" -lt 200 ]; then
        [ -n "$ANCHO" ] && PERDIDO=0 || PERDIDO=$((PERDIDO + antes))
        RECUERDO=$(awk -v x="$dx" -v y="$dy" -v d="$d" -v m="$((2 * VELOCIDAD * antes))" 'BEGIN {
                if (d > 4) { x -= m * x / d; y -= m * y / d } printf "%d %d", x, y }')
    else
        RECUERDO=""
    fi
}
RECUERDO=""
PERDIDO=0
# Smallest to largest of the widths seen.
margen() {
    echo "$1" | awk '{ mn = 999; mx = 0; for (i = 1; i <= NF; i++) {
        if ($i < mn) mn = $i; if ($i > mx) mx = $i } print (NF ? mx - mn : 0) }'
}

# A look at the paused screen: the panel's drone count and shield, and the sonar's frames.
mira() {
    foto e
    cuenta_fotogramas e
    lee_panel e
}
# The catch: the drone count changes. The shield read in the look before it is the worn one; a
# shield that rose with no catch is a new craft's (the old one lost), worn down again.
cuenta_cambia() {
    mira
    [ "$DRONES" != "$antes_caza" ] && return 0
    if [ -n "$ESCUDO" ] && [ "$ESCUDO" -gt "${gastado_a:-100}" ]; then
        sigue
        gasta_escudo
        pausa
        mira
    fi
    gastado_a=$ESCUDO
    caza
    anchos="$anchos $ANCHO"
    return 1
}
anchos=""
gastado_a=""
# The craft may already have caught one on its way to the edge.
mira
antes_caza=$DRONES
SECONDS=0
espera 400 cuenta_cambia || falla "no drone caught in 400 s of chasing (sizes seen:$anchos)"
caught=$SECONDS
# The look that showed the change shows the whole catch: the game was paused in the step that
# made it, so only the frames of that step after the catch can have let a saucer's shot or two
# take something off the refilled shield.
[ "$DRONES" = $((antes_caza - 1)) ] && [ -n "$ESCUDO" ] && [ "$ESCUDO" -ge 90 ] ||
    falla "a drone caught, but the panel reads ${DRONES:-nothing} drones and a shield of" \
        "${ESCUDO:-nothing} (worn to $gastado_a before), not $((antes_caza - 1)) and a refilled one"

# Caught at once: watch the drones a while longer to see them grow or shrink.
cambian() {
    [ "$(margen "$anchos")" -ge 8 ] && return 0
    foto e
    cuenta_fotogramas e
    caza
    anchos="$anchos $ANCHO"
    return 1
}
espera 300 cambian || falla "the drones in the view did not change size (widths seen:$anchos)"
cambio=$(margen "$anchos")

termina_con_esc
echo "PASS: $marcas drone marks, hidden and back with F8; caught one after $caught s of" \
     "chasing with the shield worn to $gastado_a; drone rims in the view ranged over $cambio px" \
     "in width; $DRONES left, shield $ESCUDO"
