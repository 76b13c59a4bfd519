#!/usr/bin/env bash
# Start-up and play as a player sees them: the title art, the label block and the icons before
# the first key; Esc skips the opening show and the view shows the town around its centre with
# the craft and the mini-map marker; Left turns the craft; F2 pauses and resumes; F8 shows the
# Spectrum town; F1 hands the manual to the desktop's opener; Esc ends with status 0.
set -u
BUILD=$(cd "${1:?usage: arranque.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

REF="$TMPE2E/ref"
mkdir -p "$REF"
(cd "$BUILD" && ./vuelca_arranque "$REF") || falla "vuelca_arranque could not render the start-up"

# A fake opener, first on PATH, that records what it is asked to open.
mkdir -p "$TMPE2E/bin"
cat >"$TMPE2E/bin/xdg-open" <<FIN
#!/bin/sh
printf '%s\n' "\$@" >>"$TMPE2E/abierto"
FIN
chmod +x "$TMPE2E/bin/xdg-open"
export PATH="$TMPE2E/bin:$PATH"

# Root-mean-square difference of two regions, both shrunk to 64 x 64 (0..1).
lejania() {
    convert "$(ruta "$1")[$2]" -resize 64x64! "$TMPE2E/a.ppm" && convert "$(ruta "$3")[$4]" -resize 64x64! "$TMPE2E/b.ppm" &&
        compare -metric RMSE "$TMPE2E/a.ppm" "$TMPE2E/b.ppm" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/'
}
menor() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

NAVE=64x64+936+508          # the craft at view (480, 480)
MARCA=37x37+238+862         # the ring round the craft's mark, mini-map (210, 210)

arranca_x 1920x1080
xprop -root -f _MOTIF_WM_HINTS 32c -set _MOTIF_WM_HINTS 0 || falla "cannot reach the X server"
xdotool mousemove 5 5
arranca_juego "$BUILD"
WID=$(espera_ventana) || exit 1

# Before the first key: exactly what the start-up painted, the panel's pieces on the title art.
como_arranque() { foto espera; [ "$(distintos espera "$REF/pantalla_espera.bmp")" = 0 ]; }
espera 30 como_arranque || falla "before the first key the screen is not the start-up's picture"
for zona in "196x402+72+226 label block" "256x64+1614+25 lives icons" "64x64+1680+160 UFO icon" \
            "64x64+1680+260 drone icon" "192x192+1590+360 mothership icon"; do
    region=${zona%% *}
    [ "$(distintos "$REF/pantalla_espera.bmp" "$REF/fondo.bmp" "$region")" -gt 50 ] ||
        falla "the ${zona#* } is not painted over the title art"
done
[ "$(convert "$TMPE2E/espera.ppm" -format '%k' info:)" -gt 64 ] || falla "no title art on screen"

# Esc first: no opening show; the town around (3200, 3200), the craft, the mini-map marker.
xdotool key Escape
en_juego
xdotool key F2
espera_quieta pausa || falla "paused, the view still changes ($QUIETOS pixels in a second)"
cerca=$(lejania pausa0 "$VISTA" "$REF/vista_normal.bmp" 1024x1024+0+0)
lejos=$(lejania pausa0 "$VISTA" "$REF/vista_lejos.bmp" 1024x1024+0+0)
spec=$(lejania pausa0 "$VISTA" "$REF/vista_spectrum.bmp" 1024x1024+0+0)
menor "$cerca" "$lejos" && menor "$cerca" "$spec" ||
    falla "the view does not show the town around its centre ($cerca; far $lejos; spectrum $spec)"
[ "$(distintos pausa0 "$REF/vista_normal.bmp" "$NAVE" 64x64+480+480)" -gt 200 ] ||
    falla "no craft at the centre of the view"
[ "$(distintos pausa0 "$REF/mapita.bmp" 400x400+28+652 400x400+0+0)" -gt 0 ] &&
[ "$(distintos pausa0 "$REF/mapita.bmp" "$MARCA" 37x37+210+210)" -gt 20 ] ||
    falla "no mini-map with the craft's marker"
menor "$(lejania pausa0 400x400+28+652 "$REF/mapita.bmp" 400x400+0+0)" 0.1 ||
    falla "the mini-map does not show the town"

# F2 resumes; holding Left turns the craft.
xdotool key F2
se_mueve() { foto sigue; [ "$(distintos pausa0 sigue "$VISTA")" -gt 0 ]; }
espera 10 se_mueve || falla "F2 did not resume: the view stands still"
xdotool keydown Left
sleep 0.6
xdotool keyup Left
xdotool key F2
espera_quieta girada || falla "paused again, the view still changes ($QUIETOS pixels in a second)"
[ "$(distintos pausa0 girada0 "$NAVE")" -gt 200 ] ||
    falla "holding Left did not turn the craft"

# F8: the Spectrum town. The craft has flown on since the start, so the view no longer matches
# the references drawn at the centre; the Spectrum town is told by its few colours.
normal=$(comunes girada0)
[ "$normal" -lt 60 ] || falla "before F8 the view's 16 commonest colours cover $normal% of it: no normal town"
xdotool key F2
xdotool key F8
espera 10 es_spectrum ||
    falla "F8 does not show the Spectrum town (16 colours cover $(comunes aspecto)% of it against $normal% before)"

# F1: the manual beside the game goes to the opener, as one argument.
xdotool key F1
abierto() { [ -s "$TMPE2E/abierto" ]; }
espera 10 abierto
[ "$(cat "$TMPE2E/abierto" 2>/dev/null)" = "$BUILD/Manual.rtf" ] ||
    falla "F1 asked the opener for '$(cat "$TMPE2E/abierto" 2>/dev/null)', expected $BUILD/Manual.rtf"
kill -0 "$JPID" 2>/dev/null || falla "the game ended after F1"

xdotool key Escape
espera_fin 10
[ "$ESTADO" = 0 ] || falla "exit status $ESTADO after Esc, expected 0"
# Without the files it reads, the game says which one in one line and ends with status 1.
mkdir -p "$TMPE2E/solo"
cp "$BUILD/vantrelle" "$TMPE2E/solo/"
(cd "$TMPE2E/solo" && ./vantrelle) >"$TMPE2E/solo.out" 2>"$TMPE2E/solo.err"
estado=$?
[ "$estado" = 1 ] || falla "without its files the game ended with status $estado, expected 1"
grep -q "/Dibujos/Form.*\.bmp: cannot open" "$TMPE2E/solo.err" || falla "no word on the missing picture: $(cat "$TMPE2E/solo.err")"
[ "$(wc -l <"$TMPE2E/solo.err")" = 1 ] || falla "not one line on the missing picture: $(cat "$TMPE2E/solo.err")"
ln -s "$BUILD/Dibujos" "$TMPE2E/solo/"
(cd "$TMPE2E/solo" && ./vantrelle) >"$TMPE2E/solo.out" 2>"$TMPE2E/solo.err"
estado=$?
[ "$estado" = 1 ] || falla "without MapaSpectrum.bmp the game ended with status $estado, expected 1"
grep -q "MapaSpectrum.bmp" "$TMPE2E/solo.err" || falla "no word on the missing file: $(cat "$TMPE2E/solo.err")"
ln -s "$BUILD/MapaSpectrum.bmp" "$TMPE2E/solo/"
(cd "$TMPE2E/solo" && ./vantrelle) >"$TMPE2E/solo.out" 2>"$TMPE2E/solo.err"
estado=$?
[ "$estado" = 1 ] || falla "without MapaDim.map the game ended with status $estado, expected 1"
grep -q "MapaDim.map" "$TMPE2E/solo.err" || falla "no word on the missing map: $(cat "$TMPE2E/solo.err")"

echo "PASS: start-up picture, skipped show, town and craft in view, turn, pause, Spectrum, manual, Esc"
