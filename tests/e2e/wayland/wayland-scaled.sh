#!/usr/bin/env bash
# End to end on native Wayland at output scale 2: the compositor's scale is the program's device
# scale. The window is drawn exactly as on X11 at scale 2 (pictures as 2x2 blocks, text from the
# font at twice its size), and a click at a scaled position turns the tile under it.
# Usage: wayland-scaled.sh PROGRAM PICTURE_FOLDER
#   PICTURE_FOLDER holds back.bmp and the Color Tiles pictures 1.bmp to 8.bmp the program carries.
# Needs DISPLAY and WAYLAND_DISPLAY (tests/support/with-xvfb, then tests/support/with-weston with
# --scale=2), xprop, xdotool and ImageMagick.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e-lib.sh
source "$here/../e2e-lib.sh"
# shellcheck source=SCRIPTDIR/../game-lib.sh
source "$here/../game-lib.sh"
# shellcheck source=SCRIPTDIR/wayland-lib.sh
source "$here/wayland-lib.sh"

program=$(realpath "${1:?program path}")
pictures=$(realpath "${2:?picture folder}")
[ -x "$program" ] || fail "no program at $program"
[ -n "${WAYLAND_DISPLAY:-}" ] || fail "WAYLAND_DISPLAY is not set: run this under tests/support/with-weston"

readonly kScale=2 kWidth=606 kHeight=618
make_work_folder
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER GDK_SCALE TILEBLOOM_SCALE
learn_pictures "$pictures"

# --- The reference: the same program on the X server beneath, at scale 2 from Xft.dpi 192.
xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t192\n'
start_program -u WAYLAND_DISPLAY
wait_for_named_window "^Tilebloom"
x11_window=$window
kLeft=0 kTop=0
all_backs() {
  import -silent -window "$x11_window" "$work/x11.png" || return 1
  local slot
  for slot in $(seq 1 16); do [ "$(slot_hash "$work/x11.png" "$slot" 0)" = "$back_hash" ] || return 1; done
}
wait_for_screen "the X11 window's sixteen card backs, each pixel a 2x2 block" all_backs
[ "$(identify -format '%wx%h' "$work/x11.png")" = "${kWidth}x$kHeight" ] || fail "the X11 window is not ${kWidth}x$kHeight"
kill -TERM "$program_pid"
wait_for_exit "$program_pid" 10
xprop -root -remove RESOURCE_MANAGER
# The X11 window took the X server's keyboard focus with it: hand it to weston's output again.
compositor_window=$(xdotool search --class '^Weston Compositor$' | head -1) || true
[ -n "$compositor_window" ] || fail "weston's output window is not on the X server"
xdotool windowfocus --sync "$compositor_window"
note "the X11 reference: ${kWidth}x$kHeight, sixteen card backs as 2x2 blocks"

# --- Native Wayland: the compositor's scale, the X11 pixels, and nothing read from Xft.dpi.
start_wayland_program
wait_for_main_window $kWidth $kHeight
same_as_x11() {
  convert "$work/screen.png" -crop "${kWidth}x$kHeight+$kLeft+$kTop" +repage "$work/window.png"
  [ "$(compare -metric AE "$work/window.png" "$work/x11.png" null: 2>&1)" = 0 ]
}
wait_for_screen "the window to show the X11 pixels at scale 2" same_as_x11
note "a ${kWidth}x$kHeight window at ($kLeft, $kTop), pixel for pixel as on X11 at scale 2"

# --- A click at a scaled position: the pointer's points become layout pixels.
tile_of_slot 6
xdotool mousemove $(( kLeft + (tile_x + tile_w / 2) * kScale - 2 )) $(( kTop + (tile_y + tile_h / 2) * kScale ))
sleep 0.2
click_tile 6
xdotool mousemove $(( kLeft + 300 )) $(( kTop + kHeight - 2 ))
read_face 6
note "a click on slot 6 turned it to face $face"

xdotool key Escape
wait_for_exit "$program_pid" 10
program_pid=
[ "$exit_code" -eq 0 ] || fail "Escape ended the program with exit code $exit_code, expected 0"
[ ! -s "$work/stderr" ] || fail "the program wrote to standard error: $(cat "$work/stderr")"
note "Escape ended the program with exit code 0"
