#!/usr/bin/env bash
# With the show skipped the craft flies at once: right clicks above it launch missiles that rise
# from the left pylon, then the right one, then the left again; the mothership's icon on the
# mini-map moves, and once its stay is over it settles in the mini-map's top-left corner.
set -u
BUILD=$(cd "${1:?usage: nodriza_misiles.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

foto() { import -window root "$TMPE2E/$1.png" 2>/dev/null || falla "cannot take a screenshot"; }
recorta() { convert "$TMPE2E/$1.png" -crop "$2" +repage "$TMPE2E/$3.png"; }
# "n cx cy": how many pixels of a picture have one of the given colours, and their centre.
centro_color() {
    convert "$TMPE2E/$1.png" -depth 8 txt:- | awk -v cols="$2" '
        BEGIN { n = split(cols, c, " "); for (i = 1; i <= n; i++) quiero["#" c[i]] = 1 }
        NR > 1 && ($3 in quiero) { split($1, p, /[,:]/); k++; sx += p[1]; sy += p[2] }
        END { if (k) printf "%d %d %d\n", k, sx / k, sy / k; else print "0 -1 -1" }'
}

# The missile's light body colours, and the icon's hull colours.
MISIL="CFD4DE D2D6DF CFD4DD"
ICONO="4E3868 46325E 44305C"
# Above the craft (view 480..543): the strip a missile rises through at heading 0.
FRANJA=160x470+$((456 + 430))+28
MAPITA=400x400+28+652

arranca_x 1920x1080
arranca_juego "$BUILD"
espera_ventana >/dev/null || exit 1
espera_imagen "the start-up screen never showed" >/dev/null || exit 1
xdotool key Escape  # skips the show: the craft flies over the centre at once
# F11 slows the frames down five times: a missile stays in sight for a few seconds, and the
# saucers' fire takes longer to bring the craft down.
xdotool key --repeat 40 --delay 10 F11
kill -0 "$JPID" 2>/dev/null || falla "the game ended after the first Esc"

# The icon as play starts, then while it wanders (its first course is 12 to 40 px a frame).
icono() {
    foto n
    recorta n "$MAPITA" mapita
    centro_color mapita "$ICONO"
}
primero=""
for _ in $(seq 20); do
    read -r n cx cy <<<"$(icono)"
    [ "$n" -gt 0 ] && { primero="$cx $cy"; break; }
    sleep 0.3
done
[ -n "$primero" ] || falla "no mothership icon on the mini-map as play starts"
movido=0
for _ in $(seq 30); do
    sleep 0.3
    read -r n cx cy <<<"$(icono)"
    [ "$n" -gt 0 ] && [ "$primero" != "$cx $cy" ] && { movido=1; break; }
done
[ "$movido" = 1 ] || falla "the mothership's icon never moved from $primero"

# Pointing straight above the craft keeps its heading up.
xdotool mousemove $((456 + 512)) $((28 + 100))
sleep 0.5

# Each launch: the first screenshot that shows the new missile's body tells its pylon by x. A
# click that shows nothing (lost on a loaded X server) is given once more.
lanza() {
    local n=0 cx=-1
    for _ in 1 2; do
        xdotool click 3
        for _ in $(seq 12); do
            foto m
            recorta m "$FRANJA" franja
            read -r n cx _ <<<"$(centro_color franja "$MISIL")"
            [ "$n" -ge 15 ] && { echo "$cx"; return 0; }
        done
    done
    falla "no missile rose above the craft after two right clicks"
}
x1=$(lanza) || exit 1
sleep 4
x2=$(lanza) || exit 1
sleep 4
x3=$(lanza) || exit 1
xdotool key --repeat 40 --delay 10 F12
# Left pylon about 470..524 in the view, right one about 502..556 (x here from 430).
[ "$x1" -lt $((x2 - 15)) ] || falla "second missile not right of the first: x $x1 then $x2"
[ "$x3" -lt $((x2 - 15)) ] || falla "third missile not back on the left: x $x2 then $x3"

# Once its stay is over the mothership leaves for the top-left corner and stays there.
quieto=0
previo=""
SECONDS=0
while [ "$SECONDS" -lt 150 ]; do
    kill -0 "$JPID" 2>/dev/null || falla "the game ended while waiting for the mothership"
    read -r n cx cy <<<"$(icono)"
    if [ "$n" -gt 20 ]; then
        if [ "$cx" -lt 25 ] && [ "$cy" -lt 25 ] && [ "$previo" = "$cx $cy" ]; then
            quieto=$((quieto + 1))
            [ "$quieto" -ge 3 ] && break
        else
            quieto=0
        fi
        previo="$cx $cy"
    fi
    sleep 0.5
done
[ "$quieto" -ge 3 ] || falla "the mothership's icon did not settle in the top-left corner (last at $previo)"

termina_con_esc
echo "PASS: missiles from the left, right and left pylons (x $x1, $x2, $x3); the mothership's icon moved from $primero and settled at $previo"
