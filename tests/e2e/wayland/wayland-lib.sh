# Helpers for the scripts that run the program under weston nested in Xvfb: finding a window by
# its colours in a screenshot of the X server's root, where weston shows its first output.
# shellcheck shell=bash disable=SC2034,SC2154  # sets displays; reads what e2e-lib.sh and game-lib.sh set

# How many pixels of screenshot $1 have exactly the colour $2 ("#RRGGBB").
colour_count() {
  convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The smallest box around the pixels of colour $2 in screenshot $1, as "WxH+X+Y"; empty when none.
colour_box() {
  [ "$(colour_count "$1" "$2")" -gt 0 ] || return 0
  convert "$1" -fill black +opaque "$2" -format '%@' info:
}

# Turns slot $1 with a click at its centre (game-lib.sh knows where the tiles lie).
click_tile() {
  tile_of_slot "$1"
  xdotool mousemove $(( kLeft + (tile_x + tile_w / 2) * kScale )) $(( kTop + (tile_y + tile_h / 2) * kScale )) \
    click 1
}

# Starts the program as a Wayland client. Under the sanitizers leaks are not looked for: Mesa's
# OpenGL driver is unloaded at exit with blocks of its own still held, so no suppression can name
# it, and libdecor's text keeps fontconfig's caches to the end.
start_wayland_program() { start_program "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"; }

# The displays the X server in DISPLAY lists, the first one first, each "x y width height", into
# the array `displays`; fails unless there are two side by side, the second right of the first.
read_two_displays() {
  mapfile -t displays < <(xrandr --listmonitors |
    sed -n 's|^ *[0-9]*: [+*]*[^ ]* \([0-9]*\)/[0-9]*x\([0-9]*\)/[0-9]*+\([0-9]*\)+\([0-9]*\).*|\3 \4 \1 \2|p')
  [ "${#displays[@]}" -eq 2 ] || fail "the X server lists ${#displays[@]} monitors, expected 2: $(xrandr --listmonitors)"
  local first_x first_w second_x
  read -r first_x _ first_w _ <<<"${displays[0]}"
  read -r second_x _ _ _ <<<"${displays[1]}"
  [ "$second_x" -ge $(( first_x + first_w )) ] || fail "the second display does not lie right of the first: ${displays[*]}"
  note "two displays: ${displays[0]} and ${displays[1]}"
}

# Waits up to ten seconds for the main window: a pale yellow client area of $1 by $2 pixels (its
# background reaches all four corners). Sets kLeft and kTop to its top left on the screen.
wait_for_main_window() {
  local deadline=$(( $(now_ms) + 10000 )) box=
  while :; do
    kill -0 "$program_pid" 2>/dev/null || { wait_for_exit "$program_pid" 1; fail "the program ended with exit code $exit_code before it showed a window"; }
    screenshot "$work/screen.png"
    box=$(colour_box "$work/screen.png" '#FFFF80')
    [[ $box =~ ^$1x$2\+([0-9]+)\+([0-9]+)$ ]] && break
    [ "$(now_ms)" -lt "$deadline" ] || fail "no ${1}x$2 pale yellow window on weston's output within 10s (last: '$box')"
    sleep 0.1
  done
  kLeft=${BASH_REMATCH[1]} kTop=${BASH_REMATCH[2]}
}

# Waits up to five seconds until the command "$@" succeeds on a fresh screenshot in $work/screen.png.
wait_for_screen() {
  local what=$1 deadline=$(( $(now_ms) + 5000 ))
  shift
  while :; do
    screenshot "$work/screen.png"
    "$@" && return 0
    [ "$(now_ms)" -lt "$deadline" ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}
