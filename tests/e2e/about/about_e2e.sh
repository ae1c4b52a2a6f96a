#!/bin/sh
# The built program under a real X server: the About button opens the About window in front,
# real clicks on its two link lines reach the desktop's opener with the right address as one
# argument, Escape closes About and a second Escape ends the program with exit code 0.
# Usage: about_e2e.sh <tilebloom> [screenshot-folder]   (run it under tests/support/with-xvfb at 96 dpi)
# A window's geometry "x y w h" is split into the positional parameters on purpose, and each
# "a && b || fail" only chains tests.
# shellcheck disable=SC2046,SC2015
set -u

program=$1
shots=${2:-}
work=$(mktemp -d)
log=$work/xdg-open.log
pid=""

say() { echo "about-e2e: $*"; }
finish() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap finish EXIT
fail() {
  say "FAIL: $*"
  [ -f "$log" ] && { say "opener log:"; sed 's/^/    /' "$log"; }
  [ -f "$work/stderr" ] && { say "program's standard error:"; sed 's/^/    /' "$work/stderr"; }
  say "windows now:"; xwininfo -root -children 2>/dev/null | sed 's/^/    /'
  exit 1
}

# Polls `$@` every tenth of a second for up to $timeout seconds.
timeout=10
wait_for() {
  what=$1; shift
  tries=$((timeout * 10))
  while [ "$tries" -gt 0 ]; do
    if "$@"; then return 0; fi
    sleep 0.1
    tries=$((tries - 1))
  done
  fail "timed out after ${timeout}s waiting for $what"
}

# Dialog units of the 8-point window font at 96 dpi: 6-pixel average width, 13-pixel line.
px_x() { echo $(( ($1 * 6 + 2) / 4 )); }
px_y() { echo $(( ($1 * 13 + 4) / 8 )); }

# The stand-in opener: one line per call with the argument count and each argument in <>, and the
# environment it was started with, one variable a line.
mkdir -p "$work/bin" "$work/config"
cat > "$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
tr '\\0' '\\n' < /proc/\$\$/environ | sort > "$work/opener-environment"
{ printf '%s' "\$#"; for a in "\$@"; do printf ' <%s>' "\$a"; done; printf '\n'; } >> "$log"
SCRIPT
chmod +x "$work/bin/xdg-open"
: > "$log"

command -v xdotool >/dev/null || fail "xdotool is missing"
[ -x "$program" ] || fail "no program at $program"

# SDL's opener drops LD_PRELOAD on purpose; everything else must reach the opener as it is here.
PATH="$work/bin:$PATH" XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy \
  env -u LD_PRELOAD "$program" 2> "$work/stderr" &
pid=$!

main_window() { xdotool search --onlyvisible --name '^Tilebloom' 2>/dev/null | head -n 1; }
has_main() { main=$(main_window); [ -n "$main" ]; }
wait_for "the main window" has_main
say "main window $main"

# Window position and size as "x y w h".
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
set -- $(geometry "$main")
main_x=$1 main_y=$2 main_w=$3 main_h=$4
say "main window at $main_x,$main_y size ${main_w}x$main_h"
[ "$main_w" -eq "$(px_x 202)" ] || fail "main window is $main_w pixels wide, not $(px_x 202)"

# Clicks at a window's client pixel, as absolute screen coordinates.
click_at() {
  set -- $(geometry "$1") "$2" "$3"
  xdotool mousemove --sync $(($1 + $5)) $(($2 + $6)) click 1
}

# The About button, control 10: x 150..175, y 2..23 units; its centre.
click_at "$main" "$(px_x 162)" "$(px_y 12)"

# The About window: a second visible window of the program, above the main window.
other_window() {
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ "$w" = "$main" ] && continue
    set -- $(geometry "$w")
    # Skip tooltips: the About window is 155 by 124 units plus its 3-pixel frame.
    if [ "$3" -eq $(( $(px_x 155) + 6 )) ] && [ "$4" -eq $(( $(px_y 124) + 6 )) ]; then
      echo "$w"
      return
    fi
  done
}
has_about() { about=$(other_window); [ -n "$about" ]; }
wait_for "the About window" has_about
say "About window $about"

# Stacking: xwininfo lists the root's children top-most first.
stack=$(xwininfo -root -children | awk '/^ +0x/ {print $1}')
main_hex=$(printf '0x%x' "$main")
about_hex=$(printf '0x%x' "$about")
main_pos=$(echo "$stack" | grep -n -x "$main_hex" | cut -d: -f1)
about_pos=$(echo "$stack" | grep -n -x "$about_hex" | cut -d: -f1)
[ -n "$main_pos" ] && [ -n "$about_pos" ] || fail "cannot find both windows among the root's children"
[ "$about_pos" -lt "$main_pos" ] || fail "the About window is not in front of the main window"

set -- $(geometry "$about")
about_x=$1 about_y=$2
# Centred on the screen (1024 by 768) as its definition asks.
[ $(( about_x * 2 + $3 )) -ge 1022 ] && [ $(( about_x * 2 + $3 )) -le 1026 ] || fail "About is not centred horizontally"

# What the X server shows: the pale yellow rim and the black panel of the About window.
pixel() { convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }
if command -v import >/dev/null && command -v convert >/dev/null; then
  import -window root "$work/shot.png" || fail "cannot take a screenshot"
  [ -n "$shots" ] && cp "$work/shot.png" "$shots/about-e2e.png"
  rim=$(pixel $((about_x + 3 + 2)) $((about_y + 3 + 2)))
  panel=$(pixel $((about_x + 3 + $(px_x 10))) $((about_y + 3 + $(px_y 40))))
  [ "$rim" = "#FFFF80" ] || fail "the About window's rim shows $rim, not pale yellow #FFFF80"
  [ "$panel" = "#000000" ] || fail "the About window's panel shows $panel, not black"
else
  say "note: no ImageMagick, the About window's pixels are not checked"
fi

frame=3
lines() { wc -l < "$log"; }
has_lines() { [ "$(lines)" -ge "$1" ]; }

# The mail line (control 5, at 21, 73 units) and the web line (control 6, at 29, 85 units):
# a point a little inside each, past the frame.
click_at "$about" $(( frame + $(px_x 21) + 12 )) $(( frame + $(px_y 73) + 7 ))
wait_for "the mail address at the opener" has_lines 1
click_at "$about" $(( frame + $(px_x 29) + 12 )) $(( frame + $(px_y 85) + 7 ))
wait_for "the web address at the opener" has_lines 2
sleep 0.3  # a stray third call would show up by now
expected='1 <mailto:hello@bloom.example.org>
1 <http://play.bloom.example.org>'
[ "$(cat "$log")" = "$expected" ] || fail "the opener was called with something else than
$expected"
say "opener got: $(tr '\n' ' ' < "$log")"

# The environment the program was started with (the kernel keeps it as exec gave it), unchanged
# at the opener: nothing the program sets for its own start-up leaks to what it starts.
tr '\0' '\n' < "/proc/$pid/environ" | sort > "$work/program-environment"
difference=$(diff "$work/program-environment" "$work/opener-environment") ||
  fail "the opener's environment differs from the program's (< program, > opener):
$difference"
say "the opener sees the environment the program was started with"

# Escape closes About; the main window is back on top and takes keys again.
about_gone() { [ -z "$(other_window)" ]; }
xdotool mousemove --sync $((about_x + 5)) $((about_y + 5)) key Escape
wait_for "the About window to close" about_gone
kill -0 "$pid" 2>/dev/null || fail "the program ended with About"

# A second Escape ends the program: the keyboard focus went back to the main window although
# Xvfb runs no window manager to hand it over.
set -- $(geometry "$main")
xdotool mousemove --sync $(($1 + 100)) $(($2 + 200)) key Escape
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for "the program to end" ended
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
say "ok"
