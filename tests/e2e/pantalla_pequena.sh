#!/usr/bin/env bash
# On a display smaller than the picture and of another shape (1280 x 1024) the window fills the
# display and shows the whole picture scaled down to fit, centred between black bands: the
# start-up screen is the reference one scaled by 2/3 with 152 black rows above and below. A left
# click on the view then fires the laser at the clicked point: its trace ends there.
set -u
BUILD=$(cd "${1:?usage: pantalla_pequena.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

REF="$TMPE2E/ref"
mkdir -p "$REF"
(cd "$BUILD" && ./vuelca_arranque "$REF") || falla "vuelca_arranque could not render the start-up"

# 1920 x 1080 scaled by 2/3 is 1280 x 720: bands of 152 rows above and below.
IMAGEN=1280x720+0+152
BANDA_ARRIBA=1280x152+0+0
BANDA_ABAJO=1280x152+0+872
# The view (logical 1024 x 1024 at 456, 28) on the display, and its centre, where the craft is.
VISTA_P=682x682+304+171
CX=645
CY=512

arranca_x 1280x1024
xdotool mousemove 5 5
arranca_juego "$BUILD"
WID=$(espera_ventana) || exit 1
tam=$(medidas "$WID")
[ "$tam" = 1280x1024 ] || falla "on a 1280x1024 display the window is $tam, expected to fill it"

# The reference start-up screen, scaled as the window scales it (bilinear, pixel centres).
convert "$REF/pantalla_espera.bmp" -interpolate bilinear -interpolative-resize '1280x720!' "$TMPE2E/esperada.ppm"
# Root-mean-square difference (0..1) between the shown picture and the scaled reference.
lejania() {
    convert "$(ruta "$1")" -crop "$IMAGEN" +repage "$TMPE2E/imagen.ppm" &&
        compare -metric RMSE "$TMPE2E/imagen.ppm" "$TMPE2E/esperada.ppm" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/'
}
LEJOS=1
como_arranque() { foto espera; LEJOS=$(lejania espera); awk -v d="$LEJOS" 'BEGIN { exit !(d < 0.015) }'; }
espera 60 como_arranque ||
    falla "the picture between the bands is not the start-up screen scaled to 1280x720 (RMSE $LEJOS)"
for banda in "$BANDA_ARRIBA" "$BANDA_ABAJO"; do
    negros=$(cuenta espera '#000000' "$banda")
    [ "$negros" = $((1280 * 152)) ] || falla "the band $banda has $((1280 * 152 - negros)) pixels that are not black"
done

# Esc skips the show: a craft flies. The view stops being the title art.
xdotool key Escape
en_la_ciudad() { foto ciudad; [ "$(distintos espera ciudad "$VISTA_P")" -gt 200000 ]; }
espera 60 en_la_ciudad || falla "Esc did not put a craft over the town"

# F11 slows the frames down: the trace a shot draws stays on screen for a whole frame.
xdotool key --repeat 40 --delay 10 F11
# A click 200 display pixels right of the craft (300 logical pixels). The scaling blurs the
# laser's pure yellow; the trace is the strongest line of yellowish pixels that leaves the craft
# (one 6-degree sector from it holding such pixels over at least 100 pixels of distance: the
# yellow of a drone or a flame is a blob). Its far end must be the clicked point.
PX=$((CX + 200))
PY=$CY
# Prints "n x y": the trace's pixel count and far end, "0 0 0" when the view shows none.
trazo() {
    convert "$(ruta "$1")" -crop "$VISTA_P" +repage -fill black -fuzz 35% +opaque '#FFFF00' \
        -transparent black sparse-color: | tr ' ' '\n' |
        awk -F'[(,]' -v ox=304 -v oy=171 -v cx="$CX" -v cy="$CY" '
            BEGIN { pi = atan2(0, -1) }
            NF >= 6 {
                r = $4; g = $5; b = $6 + 0
                if (r < 190 || g < 190 || b > 110 || r - g > 40 || g - r > 40) next
                x = $1 + ox; y = $2 + oy; dx = x - cx; dy = y - cy; d = sqrt(dx * dx + dy * dy)
                if (d < 30 || d > 300) next
                k = int((atan2(dy, dx) * 180 / pi + 360) / 6) % 60
                n[k]++
                if (!(k in lo) || d < lo[k]) lo[k] = d
                if (d > hi[k]) { hi[k] = d; fx[k] = x; fy[k] = y }
            }
            END {
                m = -1
                for (k in n) if (hi[k] - lo[k] >= 100 && (m < 0 || n[k] > n[m])) m = k
                if (m < 0) print "0 0 0"; else printf "%d %d %d\n", n[m], fx[m], fy[m]
            }'
}
# The trace seen in a screenshot ends at the clicked point (within 10 display pixels).
N=0
FX=0
FY=0
en_el_punto() {
    read -r N FX FY <<<"$(trazo "$1")"
    [ "$N" -ge 60 ] && [ $(((FX - PX) ** 2 + (FY - PY) ** 2)) -le 100 ]
}
foto sin_disparo
! en_el_punto sin_disparo || falla "before any click the view shows a trace of $N pixels ending at the point"
xdotool mousemove "$PX" "$PY"
# A click every 100 ms: nearly every slowed frame fires a shot. A saucer's fire may pass for a
# trace too, so the test waits for one that ends at the point, and else names the last one seen.
xdotool click --repeat 1200 --delay 100 1 &
CLICS=$!
ultimo="none"
disparo_visto() {
    foto disparo
    en_el_punto disparo && return 0
    [ "$N" -ge 60 ] && ultimo="$N pixels ending at ($FX, $FY)"
    return 1
}
espera 60 disparo_visto
visto=$?
kill "$CLICS" 2>/dev/null
wait "$CLICS" 2>/dev/null
[ "$visto" = 0 ] ||
    falla "no laser trace ended at the clicked point ($PX, $PY) in 60 s of clicks; the last trace seen: $ultimo"

termina_con_esc
echo "PASS: 1280x1024: the start-up screen scaled (RMSE $LEJOS) between black bands of 152 rows;" \
    "a click at ($PX, $PY) drew a trace of $N pixels ending at ($FX, $FY)"
