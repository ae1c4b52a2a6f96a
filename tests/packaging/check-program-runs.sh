#!/usr/bin/env bash
# The given program starts on a fresh X server, shows its main window with the desktop entry's
# window class, closes on Escape with exit code 0 and leaves its settings file behind.
# Usage: check-program-runs.sh <program> <work folder> [<built program>]; with the built program
# given, the check skips while that one has not been built.
set -euo pipefail
. "$(dirname "$0")/common.sh"
program=$1 work=$2
[ $# -lt 3 ] || require_program "$3"
[ -x "$program" ] || fail "there is no program at $program"
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages xvfb, xdotool, x11-utils)"
done

rm -rf "$work"
mkdir -p "$work/config"
# The program must find its own display and its files in a folder of this check only.
unset SDL_VIDEODRIVER DISPLAY WAYLAND_DISPLAY
export XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy

timeout 90 "$(dirname "$0")/../support/with-xvfb" --screen 1024x768x24 --dpi 96 -- \
  bash "$(dirname "$0")/drive-program.sh" "$program" || fail "$program did not run as expected"

settings=$XDG_CONFIG_HOME/tilebloom.INI
[ -f "$settings" ] || fail "the program left no settings file at $settings"
grep -qx 'Sectors=0' "$settings" || fail "the settings file does not hold Sectors=0:"$'\n'"$(cat "$settings")"
echo "OK: $program ran and ended with exit code 0"
