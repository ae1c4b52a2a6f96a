#!/usr/bin/env bash
# End to end on two monitors with no window manager, so every window stays exactly where the
# program puts it: the main window opens centred on the first display; moved onto the second one,
# lower than the first, its About window and the licence box open centred over the second one and
# fit on it; with the window across both, a tooltip stays on the display under the pointer.
# Usage: second-output.sh PROGRAM
# Needs an X server with two outputs side by side and no window manager (tests/support/with-xvfb,
# with-weston --output-count=2, with-xwayland; with the second display less than 411 pixels high
# the whole licence box would not fit on it), xrandr, xdotool and xwininfo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e-lib.sh
source "$here/../e2e-lib.sh"
# shellcheck source=SCRIPTDIR/wayland-lib.sh
source "$here/wayland-lib.sh"

program=$(realpath "${1:?program path}")
[ -x "$program" ] || fail "no program at $program"
if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  fail "a window manager runs on $DISPLAY: it would place the windows itself"
fi

make_work_folder

read_two_displays
read -r first_x first_y first_w first_h <<<"${displays[0]}"
read -r second_x second_y second_w second_h <<<"${displays[1]}"

# Fails unless window $1 (named $2) lies on the display at $3 $4 $5 $6, exactly centred.
expect_centred() {
  client_geometry "$1"
  [ "$w" -le "$5" ] && [ "$h" -le "$6" ] || fail "$2 (${w}x$h) does not fit on the display $3 $4 $5 $6"
  local want_x=$(( $3 + ($5 - w) / 2 )) want_y=$(( $4 + ($6 - h) / 2 ))
  [ "$x" -eq "$want_x" ] && [ "$y" -eq "$want_y" ] ||
    fail "$2 (${w}x$h) is at ($x, $y), expected ($want_x, $want_y): centred on the display $3 $4 $5 $6"
  note "$2 (${w}x$h) at ($x, $y): centred on the display $3 $4 $5 $6"
}

# The program's windows other than the main window, one a line.
other_windows() { grep -v -x "$main" <<<"$windows" || true; }

start_program SDL_AUDIODRIVER=dummy
wait_for_named_window "^Tilebloom"
main=$window
client_geometry "$main"
expect_centred "$main" "the main window" "$first_x" "$first_y" "$first_w" "$first_h"

# Moved onto the second display, clear of its centre so that About centred over the window would
# lie elsewhere. Without a window manager the move is the program's news as much as a player's drag.
xdotool windowmove --sync "$main" $(( second_x + second_w - w - 20 )) $(( second_y + 10 ))
client_geometry "$main"
note "the main window moved to ($x, $y)"

# The About button, then its License button (the keyboard follows each new window here).
xdotool mousemove --sync $(( x + $(units_x 162) )) $(( y + $(units_y 12) )) click 1
wait_for_window_count 2
about=$(other_windows)
expect_centred "$about" "About" "$second_x" "$second_y" "$second_w" "$second_h"
xdotool key Tab space
wait_for_window_count 3
licence=$(other_windows | grep -v -x "$about")
expect_centred "$licence" "the licence box" "$second_x" "$second_y" "$second_w" "$second_h"
xdotool key Return
wait_for_window_count 2
xdotool key Escape
wait_for_window_count 1

# Across both displays, the border between the fourth and the fifth button (100 units from the
# window's left) on the border between the displays. A tooltip hangs from the pointer, kept inside the
# display the pointer is on: left of the border it ends at the border, right of it it starts at
# the pointer.
left=$(( second_x - $(units_x 100) ))
xdotool windowmove --sync "$main" "$left" $(( second_y + 100 ))
client_geometry "$main"
pointer_y=$(( y + $(units_y 12) ))
for pointer_x in $(( second_x - 10 )) $(( second_x + 10 )); do
  xdotool mousemove --sync "$pointer_x" "$pointer_y"
  wait_for_window_count 2
  tooltip=$(other_windows)
  client_geometry "$tooltip"
  if [ "$pointer_x" -lt "$second_x" ]; then
    [ $(( x + w )) -eq "$second_x" ] || fail "the tooltip at ($x, $y) ${w} wide, pointer at $pointer_x: it does not end at the first display's edge $second_x"
  else
    [ "$x" -eq "$pointer_x" ] || fail "the tooltip at ($x, $y), pointer at $pointer_x on the second display: it does not start at the pointer"
  fi
  note "pointer at ($pointer_x, $pointer_y): tooltip ${w}x$h at ($x, $y)"
  xdotool mousemove --sync $(( left + 150 )) $(( second_y + 100 + 300 ))
  wait_for_window_count 1
done

kill -TERM "$program_pid"
wait_for_exit "$program_pid" 10
program_pid=
[ "$exit_code" -eq 0 ] || fail "SIGTERM ended the program with exit code $exit_code, expected 0"
[ ! -s "$program_stderr" ] || fail "the program wrote to standard error: $(cat "$program_stderr")"
