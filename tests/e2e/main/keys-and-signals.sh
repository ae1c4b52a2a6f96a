#!/usr/bin/env bash
# End to end without a window manager: keys still work after a tooltip has shown and gone,
# SIGTERM and SIGINT end the program through its usual shutdown with the settings written, and a
# start with the standard descriptors closed and no font runs and ends as usual.
# Usage: keys-and-signals.sh PROGRAM
# Needs DISPLAY (an X server with no window manager, as tests/support/with-xvfb gives) and xdotool.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e-lib.sh
source "$here/../e2e-lib.sh"

program=$(realpath "${1:?program path}")
[ -x "$program" ] || fail "no program at $program"
[ -n "${DISPLAY:-}" ] || fail "DISPLAY is not set: run this under tests/support/with-xvfb"

make_work_folder
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# --- A tooltip shows and hides; then Escape, typed with no window named, ends the program.
xdotool mousemove --sync 0 0
start_program
wait_for_window_count 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# The Exit button at the right end of the bar; its tooltip comes after half a second of rest.
xdotool mousemove --sync $(( X + WIDTH - 20 )) $(( Y + 15 ))
wait_for_window_count 2
note "the tooltip shows"
xdotool mousemove --sync $(( X + WIDTH / 2 )) $(( Y + HEIGHT + 100 ))
wait_for_window_count 1
note "the tooltip is gone"
xdotool key Escape
wait_for_exit "$program_pid" 10
program_pid=
[ "$exit_code" -eq 0 ] || fail "Escape after the tooltip ended the program with exit code $exit_code"
note "Escape ends the program after a tooltip"

# --- SIGTERM and SIGINT: a clean exit, and a settings file written whole.
for signal in TERM INT; do
  config=$work/config-$signal
  start_program_with HOME="$work/home" XDG_CONFIG_HOME="$config"
  wait_for_window_count 1
  kill -s "$signal" "$program_pid"
  wait_for_exit "$program_pid" 10
  program_pid=
  [ "$exit_code" -eq 0 ] || fail "SIG$signal ended the program with exit code $exit_code, expected 0"
  settings=$(tr -d '\r' <"$config/tilebloom.INI" 2>/dev/null | grep -v '^[[:space:]]*$') ||
    fail "SIG$signal: no settings file was written"
  [ "$settings" = $'[__Dont_Touch_Me__]\nSectors=0' ] || fail "SIG$signal: the settings file holds: $settings"
  left=$(find "$config" -mindepth 1 ! -name tilebloom.INI -printf '%P ')
  [ -z "$left" ] || fail "SIG$signal left files beside the settings: $left"
  note "SIG$signal ends the program through its shutdown"
done

# --- Started with standard descriptors closed and no font to be found: the X connection must not
# take descriptor 2, or the line about the missing font goes into it and the program waits for
# ever on a reply. With only standard error closed the X connection is the next thing opened there.
printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
  "$work/no-fonts" "$work/font-cache" >"$work/fonts.conf"
mkdir -p "$work/no-fonts"
for closed in "all three" "standard error"; do
  (
    cd "$work/current"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" FONTCONFIG_FILE="$work/fonts.conf"
    if [ "$closed" = "all three" ]; then
      exec "$program" <&- >&- 2>&-
    else
      exec "$program" </dev/null >/dev/null 2>&-
    fi
  ) &
  program_pid=$!
  program_stderr=
  wait_for_window_count 1
  # The About button opens a second window, Escape closes it again, and Escape ends the program.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $(( X + WIDTH - 60 )) $(( Y + 15 )) click 1
  wait_for_window_count 2
  xdotool key Escape
  wait_for_window_count 1
  xdotool key Escape
  wait_for_exit "$program_pid" 10
  program_pid=
  [ "$exit_code" -eq 0 ] || fail "with $closed closed the program ended with exit code $exit_code"
  note "$closed of the standard descriptors closed and no font: the program takes input and ends with 0"
done
