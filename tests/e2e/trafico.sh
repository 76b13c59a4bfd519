#!/usr/bin/env bash
# The town lives: vehicles and walkers move in the view, their yellow dashes and red dots move on
# the mini-map, the crossings' lights change with the phase; F8 shows the same traffic in the
# retro art, with no lights drawn.
set -u
BUILD=$(cd "${1:?usage: trafico.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

VISTA=1024x1024+456+28
MAPITA=400x400+28+652
AMARILLO="rgb(255,255,0)"       # vehicle dash
ROJO="rgb(255,0,0)"             # walker dot
CRISTAL="rgb(34,48,66)"         # vehicle windows
PIEL="rgb(240,196,160)"         # walkers' faces and hands
PARADO="rgb(255,50,40)"         # walker light, red
ANDANDO="rgb(60,255,110)"       # walker light, green

foto() { import -window root "$TMPE2E/$1.png" 2>/dev/null || falla "cannot take a screenshot"; }
recorta() { convert "$TMPE2E/$1.png" -crop "$2" +repage "$TMPE2E/$3.png"; }
# White where a picture has exactly one colour, black elsewhere.
mascara() { convert "$TMPE2E/$1.png" -fill black +opaque "$2" -fill white -opaque "$2" "$TMPE2E/$3.png"; }
blancos() { convert "$TMPE2E/$1.png" -format '%[fx:round(mean*w*h)]' info:; }
cuenta() { mascara "$1" "$2" cuenta_m; blancos cuenta_m; }
distintos() {
    compare -metric AE "$TMPE2E/$1.png" "$TMPE2E/$2.png" null: 2>&1 | awk '{ printf "%d", $1 }'
}
# How far the view's picture slid down between two shots (the craft flies straight up).
deslizamiento() {
    for f in "$1" "$2"; do
        convert "$TMPE2E/$f.png" -colorspace gray -scale '1x1024!' -depth 16 txt:- |
            awk -F'[(,)]' 'NR > 1 { print $5 + 0 }' >"$TMPE2E/$f.perfil"
    done
    awk 'NR == FNR { a[FNR - 1] = $1; next } { b[FNR - 1] = $1 }
         END { mejor = -1; for (s = 0; s <= 200; s++) { d = 0;
               for (y = 0; y + s < 1024; y++) d += (a[y] > b[y + s] ? a[y] - b[y + s] : b[y + s] - a[y]);
               d /= (1024 - s); if (mejor < 0 || d < mejor) { mejor = d; desliz = s } } print desliz }' \
        "$TMPE2E/$1.perfil" "$TMPE2E/$2.perfil"
}
# Pixels of one colour that moved against the town between two view shots.
movidos() {
    local s
    s=$(deslizamiento "$1" "$2")
    mascara "$1" "$3" ma
    mascara "$2" "$3" mb
    convert "$TMPE2E/ma.png" -crop "1024x$((1024 - s))+0+0" +repage "$TMPE2E/ma2.png"
    convert "$TMPE2E/mb.png" -crop "1024x$((1024 - s))+0+$s" +repage "$TMPE2E/mb2.png"
    distintos ma2 mb2
}
# The columns of the view that show a colour: the crossings' red walker lights stand on other
# columns in each phase, while flying straight up keeps every column where it is.
columnas() {
    mascara "$1" "$2" col_m
    convert "$TMPE2E/col_m.png" -scale '1024x1!' -depth 8 txt:- |
        awk -F'[(,)]' 'NR > 1 && $3 + 0 > 0 { printf "%d ", $2 }' | md5sum | cut -c1-12
}

arranca_partida "$BUILD"
foto inicio
recorta inicio "$MAPITA" mapita0
amarillos0=$(cuenta mapita0 "$AMARILLO")
rojos0=$(cuenta mapita0 "$ROJO")

# No traffic until a craft is in play: the mini-map stays as it was shown.
SECONDS=0
while [ "$SECONDS" -lt 120 ]; do
    foto ahora
    recorta ahora "$MAPITA" mapita
    [ "$(distintos mapita0 mapita)" -gt 20 ] && break
    sleep 0.25
done
[ "$SECONDS" -lt 120 ] || falla "no craft in play 120 s after the first key"
sleep 1

# Shots half a second apart for six seconds: the lights flip every 70 frames (about 2 s).
firmas=""
for i in $(seq 0 11); do
    foto n$i
    recorta n$i "$VISTA" vista$i
    recorta n$i "$MAPITA" mapita$i
    firmas="$firmas $(columnas vista$i "$PARADO")"
    sleep 0.5
done

amarillos=$(cuenta mapita1 "$AMARILLO")
rojos=$(cuenta mapita1 "$ROJO")
[ "$amarillos" -ge $((amarillos0 + 300)) ] ||
    falla "the mini-map shows $amarillos yellow pixels in play, $amarillos0 before: no vehicle dashes"
[ "$rojos" -ge $((rojos0 + 300)) ] ||
    falla "the mini-map shows $rojos red pixels in play, $rojos0 before: no walker dots"
mascara mapita1 "$AMARILLO" d1
mascara mapita2 "$AMARILLO" d2
rayas=$(distintos d1 d2)
mascara mapita1 "$ROJO" p1
mascara mapita3 "$ROJO" p3
puntos=$(distintos p1 p3)
[ "$rayas" -gt 50 ] || falla "the vehicle dashes did not move on the mini-map ($rayas pixels)"
[ "$puntos" -gt 20 ] || falla "the walker dots did not move on the mini-map ($puntos pixels)"

coches=0
gente=0
for i in 0 2 4 6 8; do
    [ "$(cuenta vista$i "$CRISTAL")" -gt 0 ] || continue
    coches=$((coches + $(movidos vista$i vista$((i + 1)) "$CRISTAL")))
    gente=$((gente + $(movidos vista$i vista$((i + 1)) "$PIEL")))
done
[ "$coches" -gt 30 ] || falla "no vehicle moved in the view ($coches window pixels)"
[ "$gente" -gt 5 ] || falla "no walker moved in the view ($gente pixels)"

distintas=$(echo "$firmas" | tr ' ' '\n' | sed '/^$/d' | sort -u | wc -l)
[ "$distintas" -ge 2 ] || falla "the crossings' walker lights never changed in six seconds"
[ "$(cuenta vista0 "$ANDANDO")" -gt 0 ] || falla "no green walker light in the view"

# F2 freezes all of it. The saucers may just have downed the craft: the launch of the next one
# is a scene of its own that a pause does not hold, so a pause that still moves is tried again
# once that launch has had time to end.
for intento in 1 2 3 4; do
    xdotool key F2
    sleep 0.5
    foto p0
    sleep 1
    foto p1
    recorta p0 "$VISTA" pvista0
    recorta p1 "$VISTA" pvista1
    recorta p0 "$MAPITA" pmapita0
    recorta p1 "$MAPITA" pmapita1
    quietos=$(( $(distintos pvista0 pvista1) + $(distintos pmapita0 pmapita1) ))
    xdotool key F2
    [ "$quietos" = 0 ] && break
    sleep 5
done
[ "$quietos" = 0 ] || falla "$quietos pixels changed in a second of pause, in each of $intento tries"

# The retro look: the same traffic on the mini-map, retro pictures, no lights.
xdotool key F8
sleep 1
luces=0
ventanas=0
for i in 0 1 2 3; do
    foto r$i
    recorta r$i "$VISTA" rvista$i
    recorta r$i "$MAPITA" rmapita$i
    luces=$((luces + $(cuenta rvista$i "$PARADO") + $(cuenta rvista$i "$ANDANDO")))
    ventanas=$((ventanas + $(cuenta rvista$i "$CRISTAL")))
    sleep 0.5
done
[ "$luces" = 0 ] || falla "the retro look shows $luces pixels of walker lights"
[ "$ventanas" = 0 ] || falla "the retro look shows $ventanas pixels of the normal look's vehicles"
mascara rmapita0 "$AMARILLO" rd0
mascara rmapita2 "$AMARILLO" rd2
rrayas=$(distintos rd0 rd2)
[ "$rrayas" -gt 50 ] || falla "the vehicle dashes did not move on the mini-map in the retro look"

termina_con_esc
echo "PASS: $amarillos yellow and $rojos red mini-map pixels in play ($amarillos0, $rojos0 before);" \
     "$rayas dash and $puntos dot pixels moved; $coches window and $gente walker pixels moved in" \
     "the view; $distintas light patterns; retro: no lights, $rrayas dash pixels moved"
