#!/usr/bin/env bash
# End to end: on a 256-colour screen the program says why it cannot run in one line and exits
# with an error instead of drawing everything in wrong colours.
# Usage: few-colours.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/e2e-lib.sh
source "$here/e2e-lib.sh"

program=$(realpath "${1:?program path}")
[ -x "$program" ] || fail "no program at $program"

make_work_folder
mkdir -p "$work/home" "$work/current"
program_stderr=$work/stderr

# An 8-bit server of our own on a display number it picks itself.
Xvfb -displayfd 3 -screen 0 640x480x8 -noreset 3>"$work/display" 2>/dev/null &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; stop_leftovers' EXIT
deadline=$(( $(now_ms) + 10000 ))
until [ -s "$work/display" ]; do
  [ "$(now_ms)" -lt "$deadline" ] || fail "the 8-bit X server did not start within 10s"
  sleep 0.05
done
display=:$(head -1 "$work/display")

exit_code=0
(cd "$work/current" && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" SDL_AUDIODRIVER=dummy \
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" timeout 20 "$program") 2>"$program_stderr" >/dev/null ||
  exit_code=$?
[ "$exit_code" -ne 124 ] || fail "the program was still running 20s later on an 8-bit screen"
[ "$exit_code" -ne 0 ] || fail "the program exited with 0 on an 8-bit screen"
[ "$exit_code" -lt 128 ] || fail "the program died of signal $(( exit_code - 128 ))"
[ "$(wc -l <"$program_stderr")" -eq 1 ] || fail "standard error should hold one line"
grep -q "256 colours" "$program_stderr" || fail "standard error does not say why: $(cat "$program_stderr")"
[ -z "$(ls -A "$work/current")" ] || fail "the program left files in the current folder"
note "8-bit screen: exit code $exit_code, standard error: $(cat "$program_stderr")"
