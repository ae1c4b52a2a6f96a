#!/usr/bin/env bash
# End to end at device scale 2: with Xft.dpi 192 in the server's resources the program opens at
# twice its size, centred, and a whole game is won twice: with clicks at scaled positions, then
# with the arrow keys and Space only (the win's box answered with Right and Space).
# Usage: scaled-game.sh PROGRAM PICTURE_FOLDER
#   PICTURE_FOLDER holds back.bmp and the Color Tiles pictures 1.bmp to 8.bmp the program carries.
# Needs DISPLAY (tests/support/with-xvfb with a 1024x900 screen at 96 dpi and no window manager:
# every window, the licence box too, fits it at scale 2),
# xprop, xdotool, xwininfo and ImageMagick.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e-lib.sh
source "$here/../e2e-lib.sh"

program=$(realpath "${1:?program path}")
pictures=$(realpath "${2:?picture folder}")
[ -x "$program" ] || fail "no program at $program"
[ -n "${DISPLAY:-}" ] || fail "DISPLAY is not set: run this under tests/support/with-xvfb"

readonly kScale=2 kScreenW=1024 kScreenH=900
readonly kClientW=$(( 303 * kScale )) kClientH=$(( 309 * kScale ))
readonly kLeft=$(( (kScreenW - kClientW) / 2 )) kTop=$(( (kScreenH - kClientH) / 2 ))
# shellcheck source=SCRIPTDIR/../game-lib.sh
source "$here/../game-lib.sh"
learn_pictures "$pictures"

make_work_folder
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY GDK_SCALE TILEBLOOM_SCALE
# What a desktop set to 200 % puts in the server's resources (xrdb writes this property).
xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t192\n'
xdotool mousemove --sync 0 0

# --- The window: twice the classic client size, centred on the screen.
start_program
wait_for_named_window '^Tilebloom'
main=$window
client_geometry "$main"
[ "$w" = "$kClientW" ] && [ "$h" = "$kClientH" ] || fail "client area is ${w}x${h}, expected ${kClientW}x${kClientH}"
[ "$x" = "$kLeft" ] && [ "$y" = "$kTop" ] || fail "client area at ($x, $y), expected ($kLeft, $kTop): not centred"
note "window ${w}x${h} at ($x, $y)"

# --- A game won with clicks at scaled positions; the box's No button clicked too.
click_tile() {
  tile_of_slot "$1"
  xdotool mousemove $(( kLeft + (tile_x + tile_w / 2) * kScale )) $(( kTop + (tile_y + tile_h / 2) * kScale )) \
    click 1
}
play_game click_tile
wait_for_named_window '^WOW$'
client_geometry "$window"
# The box's two 75 by 23 buttons stand centred, 6 apart, 11 above the bottom edge.
box_w=$(( w / kScale )) box_h=$(( h / kScale ))
xdotool mousemove --sync $(( x + ((box_w - 156) / 2 + 81 + 37) * kScale )) $(( y + (box_h - 34 + 11) * kScale )) click 1
wait_for_box_closed "a click on No did not close the box"
note "a game won with clicks, and No clicked"
xdotool mousemove --sync 0 0
timeout 5 xdotool windowfocus --sync "$main" || fail "could not give the window the keyboard focus"
xdotool key Escape
wait_for_exit "$program_pid" 10
program_pid=
[ "$exit_code" -eq 0 ] || fail "Escape ended the program with exit code $exit_code"

# --- The same with the keyboard only: arrows to a tile, Space to turn it.
start_program
wait_for_named_window '^Tilebloom'
main=$window
timeout 5 xdotool windowfocus --sync "$main" || fail "could not give the window the keyboard focus"
# The first arrow lands on the first button, Down goes to slot 1.
xdotool key Down Down
focus_row=0 focus_column=0
play_game key_tile
wait_for_named_window '^WOW$'
# The box's focus starts on Yes; Right moves it to No.
xdotool key Right space
wait_for_box_closed "Right and Space did not answer No"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended: the box was answered Yes or not at all"
# No keeps the finished board: every tile shows its face.
import -silent -window root "$work/screen.png"
for slot in $(seq 1 16); do
  [ -n "${face_of_hash[$(slot_hash "$work/screen.png" "$slot" 1)]:-}" ] || fail "slot $slot shows no face after the win"
done
note "a game won with the arrow keys and Space, and No chosen with Right"
xdotool key Escape
wait_for_exit "$program_pid" 10
program_pid=
[ "$exit_code" -eq 0 ] || fail "Escape ended the program with exit code $exit_code"
