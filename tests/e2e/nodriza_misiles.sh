#!/usr/bin/env bash
# With the show skipped the craft flies at once: right clicks above it launch missiles that rise
# from the left pylon, then the right one, then the left again; the mothership's icon on the
# mini-map moves, and once its stay is over it settles in the mini-map's top-left corner.
set -u
BUILD=$(cd "${1:?usage: nodriza_misiles.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

# "n cx cy": how many pixels of a picture have one of the given colours, and their centre.
centro_color() {
    convert "$(ruta "$1")" -depth 8 txt:- | awk -v cols="$2" '
        BEGIN { n = split(cols, c, " "); for (i = 1; i <= n; i++) quiero["#" c[i]] = 1 }
        NR > 1 && ($3 in quiero) { split($1, p, /[,:]/); k++; sx += p[1]; sy += p[2] }
        END { if (k) printf "%d %d %d\n", k, sx / k, sy / k; else print "0 -1 -1" }'
}

# The missile's light body colours, and the icon's hull colours.
MISIL="CFD4DE D2D6DF CFD4DD"
ICONO="4E3868 46325E 44305C"
# Above the craft (view 480..543): the strip a missile rises through at heading 0.
FRANJA=160x470+$((456 + 430))+28

arranca_en_juego "$BUILD"
# F11 slows the frames down five times: a missile stays in sight for a few seconds, and the
# saucers' fire takes longer to bring the craft down.
xdotool key --repeat 40 --delay 10 F11

# The missiles first, while the saucers are still far from the craft: one that waits in front
# of it takes a missile the moment it leaves the pylon.
# Pointing straight above the craft keeps its heading up (the pointer sets it at once).
xdotool mousemove $((456 + 512)) $((28 + 100))

# Each launch, once the strip above the craft shows no missile: the first screenshot that shows
# the new missile's body tells its pylon by x.
misil() {
    foto m
    recorta m "$FRANJA" franja
    read -r n cx _ <<<"$(centro_color franja "$MISIL")"
}
sin_misil() { misil; [ "$n" -lt 15 ]; }
con_misil() { misil; [ "$n" -ge 15 ]; }
# The craft reloads for 10 frames after a launch and ignores a click meanwhile. Every frame
# moves the sonar's vertical lines on the mini-map one column, at p and 400 - p: the nearer one
# to the left edge moves one column a frame or less, so the columns it moved add up to no more
# than the frames that passed. A look where an icon hides a line counts nothing.
linea_sonar() {
    import -window root -crop "$MAPITA" -depth 8 "$TMPE2E/sonar.ppm" 2>/dev/null || falla "cannot take a screenshot"
    convert "$TMPE2E/sonar.ppm" -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
        -scale '400x1!' -depth 8 txt:- |
        awk -F'[,:() ]+' 'NR > 1 && $3 >= 191 { x[n++] = $1 }
            END { if (n == 2 && x[0] + x[1] >= 399 && x[0] + x[1] <= 401) print x[0];
                  else if (n == 1 && x[0] >= 199 && x[0] <= 201) print x[0] }'
}
fotogramas=0
previa=""
pasan_fotogramas() {
    local x
    x=$(linea_sonar)
    [ -n "$x" ] || return 1
    [ -n "$previa" ] && fotogramas=$((fotogramas + (x > previa ? x - previa : previa - x)))
    previa=$x
    [ "$fotogramas" -ge 12 ]
}
# A missile crosses the strip in about a second and a half even in the slowed game, and a busy
# machine makes a look (shot and count) slower than that: shots of the strip alone are taken
# in the background from the click on, and counted in their order.
tira() {
    local i
    for i in $(seq 0 99); do
        [ -d "$TMPE2E" ] || return
        import -window root -crop "$FRANJA" -depth 8 "$TMPE2E/tira.ppm" 2>/dev/null &&
            mv "$TMPE2E/tira.ppm" "$TMPE2E/tira_$i.ppm"
    done
}
k=0
en_la_tira() {
    [ -f "$TMPE2E/tira_$k.ppm" ] || return 1
    read -r n cx _ <<<"$(centro_color "$TMPE2E/tira_$k.ppm" "$MISIL")"
    k=$((k + 1))
    [ "$n" -ge 15 ]
}
lanza() {
    espera 30 sin_misil || falla "a missile stays above the craft for 30 s"
    rm -f "$TMPE2E"/tira_*.ppm
    tira &
    local fotos=$! visto=0
    xdotool click 3
    k=0
    espera 30 en_la_tira && visto=1
    kill "$fotos" 2>/dev/null
    wait "$fotos" 2>/dev/null
    [ "$visto" = 1 ] || falla "no missile rose above the craft after right click $1 ($k shots looked at)"
    fotogramas=0
    previa=""
    espera 60 pasan_fotogramas || falla "the mini-map's sonar stands still after missile $1"
}
lanza 1; x1=$cx
lanza 2; x2=$cx
lanza 3; x3=$cx
xdotool key --repeat 40 --delay 10 F12
# Left pylon about 470..524 in the view, right one about 502..556 (x here from 430).
[ "$x1" -lt $((x2 - 15)) ] || falla "second missile not right of the first: x $x1 then $x2"
[ "$x3" -lt $((x2 - 15)) ] || falla "third missile not back on the left: x $x2 then $x3"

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
echo "PASS: missiles from the left, right and left pylons (x $x1, $x2, $x3); the mothership's icon moved from $primero and settled at $previo"
