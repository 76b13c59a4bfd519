#!/usr/bin/env bash
# The game opens one borderless 1920 x 1080 window, kept off the taskbar, that shows a picture;
# Esc ends it with status 0.
set -u
BUILD=$(cd "${1:?usage: ventana.sh <build folder>}" && pwd)
. "$(dirname "$0")/lib/x.sh"

arranca_x 1920x1080
# A window manager would have made this atom; without one, SDL would not mark the window.
xprop -root -f _MOTIF_WM_HINTS 32c -set _MOTIF_WM_HINTS 0 || falla "cannot reach the X server"
arranca_juego "$BUILD"
WID=$(espera_ventana) || exit 1

tam=$(medidas "$WID")
[ "$tam" = 1920x1080 ] || falla "window is $tam, expected 1920x1080"
geo=$(xwininfo -id "$WID") || falla "xwininfo failed"
[ "$(awk '/Border width:/ {print $3}' <<<"$geo")" = 0 ] || falla "window has a border"
# Borderless: the window asks the window manager for no decorations (third field 0).
motif=$(xprop -id "$WID" _MOTIF_WM_HINTS 2>/dev/null)
deco=$(sed -n 's/.*= *[0-9x]*, *[0-9x]*, *\([0-9x]*\).*/\1/p' <<<"$motif")
[ "$deco" = 0 ] || [ "$deco" = 0x0 ] || falla "window asks for decorations: $motif"
xprop -id "$WID" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    falla "window is not kept off the taskbar: $(xprop -id "$WID" _NET_WM_STATE 2>&1)"

# A picture, not a blank screen (give the first present a moment).
n=$(espera_imagen) || exit 1

xdotool mousemove 900 500
termina_con_esc
echo "PASS: 1920x1080 borderless window, $n colours on screen, Esc ends with status 0"
