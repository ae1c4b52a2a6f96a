#!/usr/bin/env bash
# End to end with two monitors: weston with two outputs side by side gives its X server
# (Xwayland) two RandR outputs, so the program, as an X11 client there, sees two displays. Its
# main window opens centred on the primary one, the first.
# Usage: two-outputs.sh PROGRAM
# Needs DISPLAY, WAYLAND_DISPLAY and XWAYLAND_DISPLAY (tests/support/with-xvfb, then
# tests/support/with-weston --output-count=2 --xwayland --width=640 --height=480), xrandr,
# xdotool and xwininfo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e-lib.sh
source "$here/../e2e-lib.sh"
# shellcheck source=SCRIPTDIR/wayland-lib.sh
source "$here/wayland-lib.sh"

program=$(realpath "${1:?program path}")
[ -x "$program" ] || fail "no program at $program"
[ -n "${XWAYLAND_DISPLAY:-}" ] || fail "XWAYLAND_DISPLAY is not set: run this under tests/support/with-weston --xwayland"
export DISPLAY=$XWAYLAND_DISPLAY

make_work_folder

read_two_displays
read -r first_x first_y first_w first_h <<<"${displays[0]}"

# As an X11 client: without WAYLAND_DISPLAY the program chooses X11 itself.
start_program -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy
wait_for_named_window "^Tilebloom"
# weston frames the window after it is mapped and moves it into its frame: wait for it to rest.
geometry=$(xwininfo -id "$window")
deadline=$(( $(now_ms) + 5000 ))
while :; do
  sleep 0.3
  previous=$geometry
  geometry=$(xwininfo -id "$window")
  [ "$geometry" = "$previous" ] && break
  [ "$(now_ms)" -lt "$deadline" ] || fail "the window still moves 5s after it was mapped"
done
client_geometry "$window"
[ "$w" = 303 ] && [ "$h" = 309 ] || fail "client area is ${w}x$h, expected 303x309"
# Centred as the program asked; weston's frame then lies around the client area, so the client
# sits at most a frame's width right of and a title bar's height below the centre.
dx=$(( x - (first_x + (first_w - w) / 2) )) dy=$(( y - (first_y + (first_h - h) / 2) ))
[ "$dx" -ge 0 ] && [ "$dx" -le 10 ] && [ "$dy" -ge 0 ] && [ "$dy" -le 40 ] ||
  fail "the window's client area is at ($x, $y): not centred on the first display ${displays[0]}"
note "the main window opens centred on the first display, client area at ($x, $y)"

kill -TERM "$program_pid"
wait_for_exit "$program_pid" 10
program_pid=
[ "$exit_code" -eq 0 ] || fail "SIGTERM ended the program with exit code $exit_code, expected 0"
