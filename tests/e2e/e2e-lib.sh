# Helpers shared by the end-to-end scripts: failing loudly, waiting with deadlines, the running program.
# shellcheck shell=bash disable=SC2034  # sets work, exit_code and x y w h for the scripts that source it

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
