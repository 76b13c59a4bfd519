#!/usr/bin/env bash
# The town lives: vehicles and walkers move in the view, their yellow dashes and red dots move on
# the mini-map, the crossings' lights change with the phase; F8 shows the same traffic in the
# retro art, with no lights drawn.
set -u
BUILD=$(cd "${1:?usage: trafico.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

AMARILLO="rgb(255,255,0)"       # vehicle dash
ROJO="rgb(255,0,0)"             # walker dot
CRISTAL="rgb(34,48,66)"         # vehicle windows
PIEL="rgb(240,196,160)"         # walkers' faces and hands
PARADO="rgb(255,50,40)"         # walker light, red
ANDANDO="rgb(60,255,110)"       # walker light, green

blancos() { convert "$(ruta "$1")" -format '%[fx:round(mean*w*h)]' info:; }
# How far the view's picture slid down between two shots (the craft flies straight up).
deslizamiento() {
    for f in "$1" "$2"; do
        convert "$(ruta "$f")" -colorspace gray -scale '1x1024!' -depth 16 txt:- |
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
    recorta ma "1024x$((1024 - s))+0+0" ma2
    recorta mb "1024x$((1024 - s))+0+$s" mb2
    distintos ma2 mb2
}
# The columns of the view that show a colour: the crossings' red walker lights stand on other
# columns in each phase, while flying straight up keeps every column where it is.
columnas() {
    mascara "$1" "$2" col_m
    convert "$TMPE2E/col_m.ppm" -scale '1024x1!' -depth 8 txt:- |
        awk -F'[(,)]' 'NR > 1 && $3 + 0 > 0 { printf "%d ", $2 }' | md5sum | cut -c1-12
}

arranca_partida "$BUILD"
foto inicio
recorta inicio "$MAPITA" mapita0
amarillos0=$(cuenta mapita0 "$AMARILLO")
rojos0=$(cuenta mapita0 "$ROJO")

# No traffic until a craft is in play (after the show and the launch): the mini-map stays as it
# was shown, then the craft's ring shows on it.
en_juego 150

# The mini-map fills with vehicle dashes and walker dots, which move on.
trafico() {
    foto n0
    recorta n0 "$MAPITA" mapita1
    amarillos=$(cuenta mapita1 "$AMARILLO")
    rojos=$(cuenta mapita1 "$ROJO")
    [ "$amarillos" -ge $((amarillos0 + 300)) ] && [ "$rojos" -ge $((rojos0 + 300)) ]
}
espera 10 trafico || falla "the mini-map shows $amarillos yellow and $rojos red pixels in play," \
    "$amarillos0 and $rojos0 before: no vehicle dashes or walker dots"
mascara mapita1 "$AMARILLO" d1
mascara mapita1 "$ROJO" p1
se_mueven() {
    foto n1
    recorta n1 "$MAPITA" mapita2
    mascara mapita2 "$AMARILLO" d2
    mascara mapita2 "$ROJO" p2
    rayas=$(distintos d1 d2)
    puntos=$(distintos p1 p2)
    [ "$rayas" -gt 50 ] && [ "$puntos" -gt 20 ]
}
espera 10 se_mueven || falla "the vehicle dashes ($rayas pixels) or the walker dots ($puntos pixels)" \
    "did not move on the mini-map"

# In the view: vehicles and walkers move against the town, between shots half a second apart;
# the crossings' red walker lights stand on other columns once the phase turns (every 70 frames,
# about 2 s), and a green light shows.
coches=0
gente=0
firmas=""
verdes=0
i=0
foto v0
recorta v0 "$VISTA" vista0
en_la_vista() {
    sleep 0.5
    i=$((i + 1))
    foto v$i
    recorta v$i "$VISTA" vista$i
    firmas="$firmas $(columnas vista$i "$PARADO")"
    [ "$(cuenta vista$i "$ANDANDO")" -gt 0 ] && verdes=$((verdes + 1))
    if [ "$(cuenta vista$((i - 1)) "$CRISTAL")" -gt 0 ]; then
        coches=$((coches + $(movidos vista$((i - 1)) vista$i "$CRISTAL")))
        gente=$((gente + $(movidos vista$((i - 1)) vista$i "$PIEL")))
    fi
    distintas=$(echo "$firmas" | tr ' ' '\n' | sed '/^$/d' | sort -u | wc -l)
    [ "$coches" -gt 30 ] && [ "$gente" -gt 5 ] && [ "$distintas" -ge 2 ] && [ "$verdes" -gt 0 ]
}
espera 30 en_la_vista
[ "$coches" -gt 30 ] || falla "no vehicle moved in the view ($coches window pixels)"
[ "$gente" -gt 5 ] || falla "no walker moved in the view ($gente pixels)"
[ "$distintas" -ge 2 ] || falla "the crossings' walker lights never changed in $i shots"
[ "$verdes" -gt 0 ] || falla "no green walker light in the view"

# F2 freezes all of it (once a launch under way, if the saucers just downed the craft, is over).
xdotool key F2
espera_quieta || falla "$QUIETOS pixels changed in a second of pause"
xdotool key F2

# The retro look: the same traffic on the mini-map, retro pictures, no lights.
xdotool key F8
espera 10 es_spectrum || falla "F8 did not show the Spectrum town"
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
rayas_retro() { foto r; recorta r "$MAPITA" rmapita; mascara rmapita "$AMARILLO" rd; rrayas=$(distintos rd0 rd); [ "$rrayas" -gt 50 ]; }
espera 10 rayas_retro || falla "the vehicle dashes did not move on the mini-map in the retro look ($rrayas pixels)"

termina_con_esc
echo "PASS: $amarillos yellow and $rojos red mini-map pixels in play ($amarillos0, $rojos0 before);" \
     "$rayas dash and $puntos dot pixels moved; $coches window and $gente walker pixels moved in" \
     "the view; $distintas light patterns; retro: no lights, $rrayas dash pixels moved"
