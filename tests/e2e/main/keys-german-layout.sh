#!/usr/bin/env bash
# End to end under a German keyboard layout with dead keys: Tab, the arrows and Space play a whole
# game, the win's box takes its access key (Y, which this layout puts where others have Z), Enter
# presses the focused About button, Escape closes the About window and then ends the program.
# A dead key pressed just before a key must not change what that key does.
# Usage: keys-german-layout.sh PROGRAM PICTURE_FOLDER
#   PICTURE_FOLDER holds back.bmp and the Color Tiles pictures 1.bmp to 8.bmp the program carries.
# Needs DISPLAY (tests/support/with-xvfb with a 1024x768 screen at 96 dpi and no window manager),
# setxkbmap, xdotool, xwininfo and ImageMagick.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e-lib.sh
source "$here/../e2e-lib.sh"

program=$(realpath "${1:?program path}")
pictures=$(realpath "${2:?picture folder}")
[ -x "$program" ] || fail "no program at $program"
[ -n "${DISPLAY:-}" ] || fail "DISPLAY is not set: run this under tests/support/with-xvfb"

readonly kScale=1 kLeft=$(( (1024 - 303) / 2 )) kTop=$(( (768 - 309) / 2 ))
# shellcheck source=SCRIPTDIR/../game-lib.sh
source "$here/../game-lib.sh"
learn_pictures "$pictures"

make_work_folder
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY GDK_SCALE TILEBLOOM_SCALE XCOMPOSEFILE

# The layout is set before the program starts, as a desktop sets it before the login's programs.
setxkbmap de || fail "setxkbmap could not set the German layout"
setxkbmap -query | grep -q '^layout: *de$' || fail "the server's layout is not German: $(setxkbmap -query)"
xdotool mousemove --sync 0 0

start_program
wait_for_named_window '^Tilebloom'
main=$window
timeout 5 xdotool windowfocus --sync "$main" || fail "could not give the window the keyboard focus"

# Tab puts the focus on the first button, Down on slot 1; a dead key comes before each turn's Space.
xdotool key Tab Down
focus_row=0 focus_column=0
dead_key_tile() {
  xdotool key dead_circumflex
  key_tile "$1"
}
play_game dead_key_tile
wait_for_named_window '^WOW$'
# A dead key, then the access key of Yes: a new deal, every tile face down again.
xdotool key dead_acute y
wait_for_box_closed "the access key Y did not answer the box"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended when the box was answered"
import -silent -window root "$work/screen.png"
for slot in $(seq 1 16); do
  [ "$(slot_hash "$work/screen.png" "$slot" 0)" = "$back_hash" ] || fail "slot $slot is not face down: the box was not answered Yes"
done
note "a game won with Tab, the arrows and Space, and Yes chosen with its access key"

# Up past the top row lands on the buttons; Right stops at Exit, Left goes to About; Enter opens it.
xdotool key Up Up Up Up Up Right Right Right Right Right Right Right Right Left dead_circumflex Return
wait_for_window_count 2
note "Enter presses the About button that has the focus"
xdotool key Escape
wait_for_window_count 1
note "Escape closes the About window"
xdotool key Escape
wait_for_exit "$program_pid" 10
program_pid=
[ "$exit_code" -eq 0 ] || fail "Escape ended the program with exit code $exit_code"
note "Escape ends the program"
