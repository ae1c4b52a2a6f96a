#!/usr/bin/env bash
# End to end on native Wayland: the program as a client of weston nested in Xvfb, started with
# no SDL_VIDEODRIVER, so the choice of Wayland is its own. Its window shows the pixels it shows
# on X11, a tooltip hangs below the pointer, a game is won by clicks, About opens over the
# window, its License button brings the licence box, Escape closes About and then the program.
# Usage: wayland-game.sh PROGRAM PICTURE_FOLDER MAIN_WINDOW_PNG
#   PICTURE_FOLDER holds back.bmp and the Color Tiles pictures 1.bmp to 8.bmp the program carries;
#   MAIN_WINDOW_PNG is the freshly opened main window as the X11 end-to-end test sees it.
# Needs DISPLAY and WAYLAND_DISPLAY (tests/support/with-xvfb, then tests/support/with-weston at
# scale 1), xdotool and ImageMagick.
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
expected=$(realpath "${3:?main window picture}")
[ -x "$program" ] || fail "no program at $program"
[ -n "${WAYLAND_DISPLAY:-}" ] || fail "WAYLAND_DISPLAY is not set: run this under tests/support/with-weston"

readonly kScale=1
readonly kGrey='#C0C0C0' kCyan='#00FFFF' kTooltip='#FFFFE1'

make_work_folder
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
learn_pictures "$pictures"

# --- The window: the same pixels as on X11, the first complete frame awaited.
start_wayland_program
wait_for_main_window 303 309
same_as_x11() {
  convert "$work/screen.png" -crop "303x309+$kLeft+$kTop" +repage "$work/window.png"
  [ "$(compare -metric AE "$work/window.png" "$expected" null: 2>&1)" = 0 ]
}
wait_for_screen "the window to show the X11 pixels" same_as_x11
note "a 303x309 window at ($kLeft, $kTop), pixel for pixel as on X11"

# --- A tooltip, inside the window, 20 pixels below the pointer resting on the Shapes button.
readonly kShapesX=$(( $(units_x 61) )) kShapesY=$(( $(units_y 12) ))
# The pointer comes to rest in two moves: the first one only enters the window.
xdotool mousemove $(( kLeft + kShapesX - 2 )) $(( kTop + kShapesY ))
sleep 0.2
xdotool mousemove $(( kLeft + kShapesX )) $(( kTop + kShapesY ))
tooltip_below_pointer() {
  tooltip_box=$(colour_box "$work/screen.png" "$kTooltip")
  [[ $tooltip_box =~ ^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$ ]] || return 1
  [ "${BASH_REMATCH[1]}" -eq $(( kLeft + kShapesX + 1 )) ] && [ "${BASH_REMATCH[2]}" -eq $(( kTop + kShapesY + 21 )) ]
}
wait_for_screen "the Shapes tooltip 20 pixels below the pointer" tooltip_below_pointer
note "the tooltip shows below the pointer"

# --- A whole game won by clicks; the congratulation box answered No with the keyboard.
xdotool mousemove $(( kLeft + 150 )) $(( kTop + 307 ))
wait_for_screen "the tooltip to go" eval '[ "$(colour_count "$work/screen.png" "$kTooltip")" = 0 ]'
grey_before=$(colour_count "$work/screen.png" "$kGrey")
# weston draws the pointer into its output, so it leaves the tile it clicked before a screenshot.
click_and_step_aside() {
  click_tile "$1"
  xdotool mousemove $(( kLeft + 150 )) $(( kTop + 307 ))
}
play_game click_and_step_aside
wait_for_screen "the congratulation box" eval '[ "$(colour_count "$work/screen.png" "$kGrey")" -gt $(( grey_before + 5000 )) ]'
xdotool key Right space
wait_for_screen "the box to close" eval '[ "$(colour_count "$work/screen.png" "$kGrey")" -lt $(( grey_before + 5000 )) ]'
for slot in $(seq 1 16); do
  [ -n "${face_of_hash[$(slot_hash "$work/screen.png" "$slot" 1)]:-}" ] || fail "slot $slot shows no face after the win"
done
note "a game won with clicks, No answered: every tile shows its face"

# --- About over the window; License brings the licence box, Enter closes it, Escape closes About.
xdotool mousemove $(( kLeft + $(units_x 162) )) $(( kTop + $(units_y 12) )) click 1
wait_for_screen "the About window" eval '[ "$(colour_count "$work/screen.png" "$kCyan")" -gt 100 ]'
grey_about=$(colour_count "$work/screen.png" "$kGrey")
xdotool key Tab space
wait_for_screen "the licence box" eval '[ "$(colour_count "$work/screen.png" "$kGrey")" -gt $(( grey_about + 50000 )) ]'
xdotool key Return
wait_for_screen "the licence box to close" eval '[ "$(colour_count "$work/screen.png" "$kGrey")" -lt $(( grey_about + 50000 )) ]'
xdotool key Escape
wait_for_screen "About to close" eval '[ "$(colour_count "$work/screen.png" "$kCyan")" = 0 ]'
kill -0 "$program_pid" 2>/dev/null || fail "Escape in About ended the program"
note "About opened, its licence box opened and closed, Escape closed About"

# --- Escape ends the program once its window has the keyboard again (a click on the rim).
xdotool mousemove $(( kLeft + 1 )) $(( kTop + 150 )) click 1
sleep 0.2
xdotool key Escape
wait_for_exit "$program_pid" 10
program_pid=
[ "$exit_code" -eq 0 ] || fail "Escape ended the program with exit code $exit_code, expected 0"
[ ! -s "$work/stderr" ] || fail "the program wrote to standard error: $(cat "$work/stderr")"
note "Escape ended the program with exit code 0 and nothing on standard error"
