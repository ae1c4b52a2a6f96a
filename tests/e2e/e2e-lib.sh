# Helpers shared by the end-to-end scripts: failing loudly, waiting with deadlines, the running program.
# shellcheck shell=bash disable=SC2034,SC2154  # sets work, exit_code and x y w h; reads the script's program

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${program_stderr:-}" ] && [ -s "$program_stderr" ]; then
    echo "--- the program's standard error:" >&2
    cat "$program_stderr" >&2
  fi
  exit 1
}

note() { echo "ok: $*"; }

# Milliseconds on a monotonic-enough clock, for deadlines.
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# A fresh folder for one run; removed again when the script ends.
make_work_folder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/tilebloom-e2e.XXXXXX")
  program_pid=
  trap stop_leftovers EXIT
}

stop_leftovers() {
  if [ -n "${program_pid:-}" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  [ -n "${work:-}" ] && rm -rf "$work"
}

# Starts the program in the work folder's current/ with env's words "$@" (-u NAME first, then
# NAME=VALUE) changing its environment, its standard error in program_stderr; sets program_pid.
start_program_with() {
  mkdir -p "$work/current"
  program_stderr=$work/stderr
  (cd "$work/current" && exec env "$@" "$program") 2>"$program_stderr" &
  program_pid=$!
}

# The same with a home and a configuration folder of its own: the work folder's home/ and config/.
# shellcheck disable=SC2120  # the words are optional
start_program() {
  mkdir -p "$work/home" "$work/config"
  start_program_with "$@" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
}

screenshot() { import -silent -window root "$1"; }

# Dialog units of the 8-point window font at 96 dpi in pixels at scale 1: a 6-pixel average
# character width and a 13-pixel line.
units_x() { echo $(( ($1 * 6 + 2) / 4 )); }
units_y() { echo $(( ($1 * 13 + 4) / 8 )); }

# Waits up to $2 seconds for process $1 to end and sets `exit_code`.
wait_for_exit() {
  local pid=$1 seconds=$2 deadline
  deadline=$(( $(now_ms) + seconds * 1000 ))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "the program (pid $pid) still runs ${seconds}s later"
    sleep 0.02
  done
  exit_code=0
  wait "$pid" || exit_code=$?
}

# Waits up to ten seconds for a visible window of the program named by the pattern $1; sets `window`.
wait_for_named_window() {
  local deadline=$(( $(now_ms) + 10000 ))
  window=
  while [ -z "$window" ]; do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended while a window '$1' was awaited"
    [ "$(now_ms)" -lt "$deadline" ] || fail "no window '$1' within 10s"
    window=$(timeout 0.5 xdotool search --all --onlyvisible --pid "$program_pid" --name "$1" 2>/dev/null | head -1) || true
  done
}

# Waits up to 5 seconds until the program shows $1 windows; sets `window` to the first.
wait_for_window_count() {
  local deadline=$(( $(now_ms) + 5000 )) count
  while :; do
    windows=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null) || true
    count=$(grep -c . <<<"$windows") || true
    if [ "$count" = "$1" ]; then
      window=$(head -1 <<<"$windows")
      return
    fi
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended while $1 windows were awaited"
    [ "$(now_ms)" -lt "$deadline" ] || fail "the program shows $count windows, expected $1"
    sleep 0.05
  done
}

# Sets x y w h to the client area of window $1 on the screen.
client_geometry() {
  local geometry
  geometry=$(xwininfo -id "$1")
  field() { sed -n "s/^ *$1: *\(-\?[0-9]*\).*/\1/p" <<<"$geometry"; }
  x=$(field "Absolute upper-left X") y=$(field "Absolute upper-left Y")
  w=$(field "Width") h=$(field "Height")
}
