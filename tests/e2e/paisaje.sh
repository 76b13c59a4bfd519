#!/usr/bin/env bash
# The scenery as a player sees it: the sonar's yellow lines sweep the mini-map, stand still while
# paused and go on in the Spectrum look; the two train marks glide apart along the mini-map's
# railway and are gone in the Spectrum look; the gulls' dashes appear once the flock is whole;
# the clouds lighten parts of the view and drift left and down.
set -u
BUILD=$(cd "${1:?usage: paisaje.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

REF="$TMPE2E/ref"
mkdir -p "$REF"
(cd "$BUILD" && ./vuelca_arranque "$REF") || falla "vuelca_arranque could not render the start-up"

# A still picture: paused around the shot, so nothing moves while it is taken.
foto_quieta() {
    xdotool key F2
    espera_quieta "$1" || falla "paused, the view still changes ($QUIETOS pixels in a second)"
    cp "$TMPE2E/${1}1.ppm" "$TMPE2E/$1.ppm"
    xdotool key F2
}
# The pixels of one colour in a part of a shot, as "x y" lines.
pixeles() {
    convert "$(ruta "$1")" -crop "$2" +repage txt:- |
        awk -v c="$3" 'index($0, c) { split($1, p, "[,:]"); print p[1], p[2] }'
}
# Columns and rows of the mini-map that hold a sonar line: 300 yellow pixels or more (the
# vehicles' yellow marks are a few pixels each).
lineas_sonar() {
    pixeles "$1" "$MAPITA" "#FFFF00" |
        awk '{ cx[$1]++; fy[$2]++ } END { for (x in cx) if (cx[x] >= 300) printf "x%d ", x;
                                         for (y in fy) if (fy[y] >= 300) printf "y%d ", y }' |
        tr ' ' '\n' | sort | tr '\n' ' '
}
# Mean x of a train mark's light-blue cars (rows 387..389 westbound, 390..392 eastbound) that
# the clean mini-map does not hold there; empty when none.
marca_tren() {
    local fila=$2
    recorta "$1" "400x3+28+$((652 + fila))" fila
    recorta "$REF/mapita.bmp" "400x3+0+$fila" filaref
    paste -d'|' <(convert "$TMPE2E/fila.ppm" txt:- | tail -n +2) <(convert "$TMPE2E/filaref.ppm" txt:- | tail -n +2) |
        awk -F'|' '{ split($1, p, "[,:]") }
             index($1, "#8CC8FF") && !index($2, "#8CC8FF") { s += p[1]; k++ }
             END { if (k > 10) printf "%d", s / k }'
}
# Pure-white pixels of the mini-map that the clean mini-map does not hold: the gulls' dashes
# (and whatever else is white on it, which stays about the same).
blancos_nuevos() {
    recorta "$1" "$MAPITA" m
    convert "$REF/mapita.bmp" "$TMPE2E/m.ppm" -compose difference -composite -colorspace gray \
        -threshold 0 "$TMPE2E/dif.ppm"
    convert "$TMPE2E/m.ppm" -fill black +opaque white "$TMPE2E/bl.ppm"
    convert "$TMPE2E/bl.ppm" "$TMPE2E/dif.ppm" -compose multiply -composite -colorspace gray \
        -format '%[fx:round(mean * w * h)]' info:
}
# Share of the view under the light clouds, and its centroid: every grey of a cloud sets the low
# five bits of every channel under it, which no colour of the town has (its channels are even).
# Blocks of 4 x 4 count when half their pixels are.
MASCARA_NUBE=$((31 * $(convert xc: -format '%[fx:QuantumRange]' info:) / 255))
claros() {
    convert "$(ruta "$1")" -crop "$VISTA" +repage -evaluate And "$MASCARA_NUBE" -separate -threshold 12% \
        -evaluate-sequence min -scale '256x256!' -threshold 50% -depth 8 txt:- |
        awk -F'[,: ]+' 'NR > 1 { v = ($0 ~ /#FFFFFF|white|gray\(255\)/) ? 1 : 0; n += v; sx += v * $1; sy += v * $2 }
             END { if (n == 0) { print "0 0 0"; exit } printf "%d %d %d\n", n, 4 * sx / n, 4 * sy / n }'
}

arranca_x 1920x1080
arranca_juego "$BUILD"
WID=$(espera_ventana) || exit 1
espera_imagen "the start-up screen never showed" >/dev/null || exit 1

# Esc skips the opening show: the craft is in play over the centre at once.
xdotool key Escape
en_juego
foto_quieta temprano

# The clouds: over part of the view, drifting left and down.
read -r n1 x1 y1 <<<"$(claros temprano)"
[ "$n1" -gt 500 ] || falla "no light clouds over the view ($n1 of 65536)"
# Each shot against the one before, a few frames apart: over longer a cloud that wraps round to
# the other side, or leaves the view, can pull the centroid anywhere.
derivan() {
    sleep 0.3
    foto_quieta nube1
    read -r n2 x2 y2 <<<"$(claros nube1)"
    [ "$n2" -gt 500 ] && [ "$x2" -lt "$x1" ] && [ "$y2" -gt "$y1" ] && return 0
    n1=$n2 x1=$x2 y1=$y2
    return 1
}
espera 15 derivan || falla "the clouds do not drift left and down ($n1 at $x1,$y1 -> $n2 at $x2,$y2)"

# The sonar: two lines of each kind, apart; moving from shot to shot; still while paused.
s1=$(lineas_sonar nube1)
[ -n "$s1" ] || falla "no sonar lines on the mini-map"
xdotool key F2
espera_quieta pausa || falla "paused, the view still changes ($QUIETOS pixels in a second)"
[ "$(lineas_sonar pausa0)" = "$(lineas_sonar pausa1)" ] || falla "paused, the sonar still moves"
xdotool key F2
barre() { foto_quieta sonar2; s2=$(lineas_sonar sonar2); [ -n "$s2" ] && [ "$s1" != "$s2" ]; }
espera 15 barre || falla "the sonar does not sweep ($s1 then $s2)"

# The trains: the westbound mark moves left, the eastbound one right. The westbound one enters
# at the mini-map's right edge, under the parked mothership's 50-px icon, and other icons may
# pass over a mark: look until both show, then until both have moved on.
trenes() { foto_quieta trenes1; o1=$(marca_tren trenes1 387); e1=$(marca_tren trenes1 390); [ -n "$o1" ] && [ -n "$e1" ]; }
o1=""; e1=""
espera 20 trenes || falla "no train marks on the mini-map (west $o1, east $e1)"
se_apartan() {
    foto_quieta trenes2
    o2=$(marca_tren trenes2 387); e2=$(marca_tren trenes2 390)
    [ -n "$o2" ] && [ -n "$e2" ] && [ "$o2" -lt "$o1" ] && [ "$e2" -gt "$e1" ]
}
o2=""; e2=""
espera 15 se_apartan || falla "the train marks do not move apart (west $o1 -> $o2, east $e1 -> $e2)"

# The gulls: none before the flock is whole, many dashes once it is.
b0=$(blancos_nuevos temprano)
gaviotas() { foto_quieta gaviotas; b1=$(blancos_nuevos gaviotas); [ "$b1" -ge $((b0 + 100)) ]; }
espera 30 gaviotas || falla "no gull dashes on the mini-map ($b0 white pixels early, $b1 later)"

# F8: the Spectrum look keeps the sonar going, and has no train marks.
xdotool key F8
espera 10 es_spectrum || falla "F8 did not show the Spectrum town"
foto_quieta retro1
r1=$(lineas_sonar retro1)
[ -n "$r1" ] || falla "no sonar lines in the Spectrum look"
barre_retro() { foto_quieta retro2; r2=$(lineas_sonar retro2); [ -n "$r2" ] && [ "$r1" != "$r2" ]; }
espera 15 barre_retro || falla "in the Spectrum look the sonar does not sweep ($r1 then $r2)"
[ -z "$(marca_tren retro2 387)$(marca_tren retro2 390)" ] || falla "train marks in the Spectrum look"

termina_con_esc
echo "PASS: sonar ($s1-> $s2), trains (west $o1->$o2, east $e1->$e2), gull dashes ($b0->$b1)," \
     "light clouds ($n1 at $x1,$y1 -> $n2 at $x2,$y2)"
