#!/usr/bin/env bash
# End to end: without any display the program says so in one line and exits with an error, not a crash.
# Usage: no-display.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e-lib.sh
source "$here/../e2e-lib.sh"

program=$(realpath "${1:?program path}")
[ -x "$program" ] || fail "no program at $program"

make_work_folder
# A login session has a private runtime folder; without one libwayland adds a complaint of its own.
mkdir -p "$work/home" "$work/current" "$work/runtime"
chmod 700 "$work/runtime"
program_stderr=$work/stderr

cd "$work/current"

# Runs the program with the display settings given as arguments and checks it refuses cleanly.
expect_refusal() {
  local case_name=$1
  shift
  local exit_code=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_RUNTIME_DIR="$work/runtime" "$@" \
    timeout 20 "$program" 2>"$program_stderr" >/dev/null || exit_code=$?

  [ "$exit_code" -ne 124 ] || fail "$case_name: the program was still running 20s later"
  [ "$exit_code" -ne 0 ] || fail "$case_name: the program exited with 0 although it had no display"
  [ "$exit_code" -lt 128 ] || fail "$case_name: the program died of signal $(( exit_code - 128 ))"
  local lines
  lines=$(wc -l <"$program_stderr")
  [ "$lines" -eq 1 ] || fail "$case_name: standard error should hold one line, holds $lines"
  grep -q '^tilebloom: ' "$program_stderr" || fail "$case_name: the one line is not the program's own"
  [ -z "$(ls -A "$work/current")" ] || fail "$case_name: the program left files in the current folder"
  note "$case_name: exit code $exit_code, standard error: $(cat "$program_stderr")"
}

expect_refusal "no display named"
# A display name with no server behind it: the video layer must not fall back to drawing nowhere.
expect_refusal "a display that is not there" DISPLAY=:9987
# A Wayland display named, but no compositor behind it; and no runtime folder at all, as after
# sudo, where the Wayland library would complain on its own line before the program could speak.
expect_refusal "a Wayland display that is not there" WAYLAND_DISPLAY=wayland-9987
expect_refusal "no runtime folder" XDG_RUNTIME_DIR= WAYLAND_DISPLAY=wayland-0
