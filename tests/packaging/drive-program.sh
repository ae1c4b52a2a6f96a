#!/usr/bin/env bash
# Inside an X server: starts the program, waits for its main window, checks the window class,
# presses Escape and expects the program to end with exit code 0.
set -uo pipefail
. "$(dirname "$0")/common.sh"
program=$1

"$program" &
pid=$!
stop_program() { kill "$pid" 2>/dev/null; }

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tilebloom' | head -n 1)
[ -n "$window" ] || { stop_program; fail "no window named Tilebloom appeared within 20 seconds"; }

# The desktop entry's StartupWMClass=tilebloom matches the window to its entry.
wm_class=$(xprop -id "$window" WM_CLASS)
[[ $wm_class == *'"tilebloom"'* ]] || { stop_program; fail "the main window's class is not tilebloom: $wm_class"; }

# Without a window manager the window gets the keyboard only when given it. A key pressed while
# the program is still taking the focus in may be missed, so Escape is repeated until it ends.
timeout 5 xdotool windowfocus --sync "$window" || true
for _ in $(seq 1 20); do
  kill -0 "$pid" 2>/dev/null || break
  xdotool key Escape 2>/dev/null
  sleep 0.5
done
if kill -0 "$pid" 2>/dev/null; then
  stop_program
  fail "the program was still running 10 seconds after Escape"
fi
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
