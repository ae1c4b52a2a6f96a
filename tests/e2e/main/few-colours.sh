#!/usr/bin/env bash
# End to end: on a 256-colour screen the program says why it cannot run in one line and exits
# with an error instead of drawing everything in wrong colours; on a 65536-colour screen and on a
# 30-bit deep-colour one it draws the same window as on a true-colour one, as near as the screen's
# bits can hold its colours.
# Usage: few-colours.sh PROGRAM WINDOW_PNG
#   WINDOW_PNG is the freshly opened main window's client area on a true-colour screen.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e-lib.sh
source "$here/../e2e-lib.sh"

program=$(realpath "${1:?program path}")
window_png=$(realpath "${2:?window picture}")
[ -x "$program" ] || fail "no program at $program"

make_work_folder
mkdir -p "$work/home" "$work/current"
program_stderr=$work/stderr
server_pid=
trap 'kill "$server_pid" 2>/dev/null || true; stop_leftovers' EXIT

# Starts a 640x480 server of depth $1 on a display number it picks itself; sets `display`.
start_server() {
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "640x480x$1" -dpi 96 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
  server_pid=$!
  local deadline=$(( $(now_ms) + 10000 ))
  until [ -s "$work/display" ]; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "the $1-bit X server did not start within 10s"
    sleep 0.05
  done
  display=:$(head -1 "$work/display")
}

# Runs the command in place of the calling (sub)shell, in the test's environment and folders.
exec_in_test_env() {
  cd "$work/current"
  exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" SDL_AUDIODRIVER=dummy \
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" "$@"
}

# --- 256 colours: refused in one line.
start_server 8
exit_code=0
(exec_in_test_env timeout 20 "$program") 2>"$program_stderr" >/dev/null || exit_code=$?
[ "$exit_code" -ne 124 ] || fail "the program was still running 20s later on an 8-bit screen"
[ "$exit_code" -ne 0 ] || fail "the program exited with 0 on an 8-bit screen"
[ "$exit_code" -lt 128 ] || fail "the program died of signal $(( exit_code - 128 ))"
[ "$(wc -l <"$program_stderr")" -eq 1 ] || fail "standard error should hold one line"
grep -q "256 colours" "$program_stderr" || fail "standard error does not say why: $(cat "$program_stderr")"
[ -z "$(ls -A "$work/current")" ] || fail "the program left files in the current folder"
note "8-bit screen: exit code $exit_code, standard error: $(cat "$program_stderr")"

# Starts the program on the current server and waits until the screen shows the window as
# WINDOW_PNG within $1 (ImageMagick's fuzz); sets `differing`.
expect_window_within() {
  DISPLAY=$display xdotool mousemove --sync 0 0  # no hover look
  (exec_in_test_env "$program") 2>"$program_stderr" >/dev/null &
  program_pid=$!
  width=$(identify -format '%w' "$window_png") height=$(identify -format '%h' "$window_png")
  left=$(( (640 - width) / 2 )) top=$(( (480 - height) / 2 ))
  differing=unknown
  local deadline=$(( $(now_ms) + 10000 ))
  while [ "$(now_ms)" -lt "$deadline" ]; do
    kill -0 "$program_pid" 2>/dev/null || break
    if DISPLAY=$display import -silent -window root -crop "${width}x${height}+${left}+${top}" +repage \
      "$work/shown.png" 2>/dev/null; then
      differing=$(compare -metric AE -fuzz "$1" "$window_png" "$work/shown.png" null: 2>&1 || true)
      [ "$differing" = 0 ] && break
    fi
    sleep 0.1
  done
}

stop_program_by_term() {
  kill -TERM "$program_pid"
  wait_for_exit "$program_pid" 10
  program_pid=
  [ "$exit_code" -eq 0 ] || fail "SIGTERM ended the program on a $1-bit screen with exit code $exit_code"
}

# --- 65536 colours: the window as on a true-colour screen. The program paints into memory of its
# own there and converts each frame, so this is the one place that path is seen on a screen.
start_server 16
# Each channel of a 16-bit colour is at most 8 steps of 255 away from the true colour.
expect_window_within 4%
[ "$differing" = 0 ] || fail "on a 16-bit screen the window differs from $(basename "$window_png") in $differing pixels"
stop_program_by_term 16
note "16-bit screen: the window matches $(basename "$window_png") within 16-bit colour steps"

# --- 30 bits, 10 a channel (as some deep-colour monitors run): the window as on a 24-bit screen,
# each channel within a step of 1023 (0.1 %) of its true colour.
start_server 30
# There the window is presented through OpenGL; under the sanitizers, Mesa's driver leaves two
# small blocks behind, and it is unloaded at exit, so no suppression can even name it.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" expect_window_within 0.2%
[ "$differing" = 0 ] ||
  fail "on a 30-bit screen the window differs from $(basename "$window_png") in $differing pixels: $(cat "$program_stderr")"
stop_program_by_term 30
note "30-bit screen: the window matches $(basename "$window_png") within 10-bit colour steps"
