#!/usr/bin/env bash
# End to end: the built program under an X server, driven with xdotool and checked on screenshots.
# Usage: main-window.sh PROGRAM PICTURE_FOLDER [WINDOW_PNG]
#   PICTURE_FOLDER holds back.bmp and the Color Tiles pictures 1.bmp to 8.bmp the program carries;
#   WINDOW_PNG, when given, receives a crop of the freshly opened window.
# Needs DISPLAY (run it under tests/support/with-xvfb with a 1024x768 screen at 96 dpi), xdotool,
# xwininfo and ImageMagick.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e-lib.sh
source "$here/../e2e-lib.sh"

program=$(realpath "${1:?program path}")
pictures=$(realpath "${2:?picture folder}")
window_png=${3:-}
[ -x "$program" ] || fail "no program at $program"
[ -n "${DISPLAY:-}" ] || fail "DISPLAY is not set: run this under tests/support/with-xvfb"

# The screen Xvfb was started with; the window must open centred on it.
readonly kScreenW=1024 kScreenH=768
readonly kClientW=303 kClientH=309
readonly kLeft=$(( (kScreenW - kClientW) / 2 )) kTop=$(( (kScreenH - kClientH) / 2 ))
readonly kPicture=55

# Dialog units at 96 dpi for 8-point Arial: a horizontal unit is 6/4 pixel, a vertical one 13/8;
# the toolkit rounds to the nearest pixel, halves away from zero.
# Slot k's tile in client pixels: sets tile_x tile_y tile_w tile_h and the picture's top left pic_x pic_y.
tile_of_slot() {
  local column=$(( ($1 - 1) % 4 )) row=$(( ($1 - 1) / 4 ))
  tile_x=$(units_x $(( 17 + 42 * column )))
  tile_y=$(units_y $(( 35 + 36 * row )))
  tile_w=$(units_x 41)
  tile_h=$(units_y 36)
  pic_x=$(( tile_x + (tile_w - kPicture) / 2 ))
  pic_y=$(( tile_y + (tile_h - kPicture) / 2 ))
}

# Crops slot $2's picture area (moved by $4 pixels right and down) out of screenshot $1 into $3.
crop_slot() {
  tile_of_slot "$2"
  local shift=${4:-0}
  convert "$1" -crop "${kPicture}x${kPicture}+$(( kLeft + pic_x + shift ))+$(( kTop + pic_y + shift ))" +repage "$3"
}

# Number of differing pixels between two pictures.
differing_pixels() {
  local out
  out=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [[ $out =~ ^[0-9]+$ ]] || fail "compare $1 $2 did not give a pixel count: $out"
  echo "$out"
}

# "#RRGGBB" of the client pixel ($2, $3) in screenshot $1.
client_pixel() {
  convert "$1" -crop "1x1+$(( kLeft + $2 ))+$(( kTop + $3 ))" -depth 8 txt:- |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -1 | tr a-f A-F
}

# Waits for the program's window to be mapped; sets `window`. Short waits of xdotool's own, so a
# program that dies before it opens a window is noticed at once.
wait_for_window() {
  local deadline=$(( $(now_ms) + 10000 ))
  window=
  while [ -z "$window" ]; do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait_for_exit "$program_pid" 1
      fail "the program ended with exit code $exit_code before it showed a window"
    fi
    [ "$(now_ms)" -lt "$deadline" ] || fail "no visible window of pid $program_pid within 10s"
    window=$(timeout 0.5 xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null | head -1) ||
      true
  done
}

# Asks the window to close with the Escape key and expects a clean exit.
close_with_escape() {
  timeout 5 xdotool windowfocus --sync "$window" || fail "could not give the window the keyboard focus"
  xdotool key Escape
  wait_for_exit "$program_pid" 10
  program_pid=
  [ "$exit_code" -eq 0 ] || fail "Escape ended the program with exit code $exit_code, expected 0"
}

# Every non-empty line of settings file $1 must be exactly the program's own bookkeeping.
expect_fresh_settings() {
  [ -f "$1" ] || fail "no settings file at $1"
  local lines
  lines=$(grep -v '^[[:space:]]*$' "$1" | tr -d '\r')
  [ "$lines" = $'[__Dont_Touch_Me__]\nSectors=0' ] ||
    fail "settings file $1 should hold [__Dont_Touch_Me__] and Sectors=0, holds: $(cat "$1")"
}

expect_empty_folder() {
  local left
  left=$(find "$1" -mindepth 1 -printf '%P ')
  [ -z "$left" ] || fail "$2 should stay empty but holds: $left"
}

make_work_folder
home=$work/home config=$work/config cwd=$work/current
mkdir -p "$home" "$config" "$cwd"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY XDG_CONFIG_HOME
xdotool mousemove --sync 0 0  # keep the pointer off the window so no hover look shows

# --- First run: the window, its looks, a click, Escape, the settings file under XDG_CONFIG_HOME.
start_program
wait_for_window

client_geometry "$window"
if [ "$w" != "$kClientW" ] || [ "$h" != "$kClientH" ]; then
  fail "client area is ${w}x${h}, expected ${kClientW}x${kClientH}"
fi
if [ "$x" != "$kLeft" ] || [ "$y" != "$kTop" ]; then
  fail "client area's top left is at ($x, $y), expected ($kLeft, $kTop): not centred"
fi
note "window ${w}x${h} at ($x, $y)"

title=$(xdotool getwindowname "$window")
[[ $title =~ ^Tilebloom\ \[.+\]$ ]] || fail "caption '$title' is not 'Tilebloom [notice]'"

# The first complete frame shows sixteen card backs; wait for it rather than guess a delay.
back=$work/back.png
convert "$pictures/back.bmp" "$back"
deadline=$(( $(now_ms) + 10000 ))
while :; do
  screenshot "$work/screen.png"
  backs=0
  for slot in $(seq 1 16); do
    crop_slot "$work/screen.png" "$slot" "$work/slot$slot.png"
    [ "$(differing_pixels "$work/slot$slot.png" "$back")" = 0 ] && backs=$(( backs + 1 ))
  done
  [ "$backs" = 16 ] && break
  [ "$(now_ms)" -lt "$deadline" ] || fail "after 10s only $backs of 16 tiles show the card back"
  sleep 0.05
done
# Equal to one another as well as to the back: no tile is drawn shifted, scaled or pressed.
for slot in $(seq 2 16); do
  n=$(differing_pixels "$work/slot1.png" "$work/slot$slot.png")
  [ "$n" = 0 ] || fail "slot $slot's picture differs from slot 1's in $n pixels"
done
note "sixteen equal card backs"

if [ -n "$window_png" ]; then
  convert "$work/screen.png" -crop "${kClientW}x${kClientH}+${kLeft}+${kTop}" +repage "$window_png"
fi

# Background in the corners and beside the buttons, the red panel around the grid.
readonly kYellow='#FFFF80' kRed='#FF0000'
for point in "0 0" "302 0" "301 20" "0 308" "302 308" "150 307" "2 150"; do
  read -r px py <<<"$point"
  colour=$(client_pixel "$work/screen.png" "$px" "$py")
  [ "$colour" = "$kYellow" ] || fail "background at client ($px, $py) is $colour, expected $kYellow"
done
for point in "15 150" "290 150" "150 50" "150 298" "10 300" "294 46"; do
  read -r px py <<<"$point"
  colour=$(client_pixel "$work/screen.png" "$px" "$py")
  [ "$colour" = "$kRed" ] || fail "panel at client ($px, $py) is $colour, expected $kRed"
done
note "pale yellow background and red panel"

# A click on slot 6 turns that tile: its picture becomes one of the Color Tiles faces, drawn one
# pixel right and down as the pressed look; every other tile still shows the back.
readonly kClickSlot=6
tile_of_slot $kClickSlot
xdotool mousemove --sync $(( kLeft + tile_x + tile_w / 2 )) $(( kTop + tile_y + tile_h / 2 )) click 1
deadline=$(( $(now_ms) + 5000 ))
while :; do
  screenshot "$work/screen.png"
  crop_slot "$work/screen.png" $kClickSlot "$work/clicked.png"
  [ "$(differing_pixels "$work/clicked.png" "$back")" != 0 ] && break
  [ "$(now_ms)" -lt "$deadline" ] || fail "slot $kClickSlot still shows the back 5s after a click on it"
  sleep 0.05
done
# The shifted picture's bottom row falls on the sunken border and is clipped, so compare the rest.
crop_slot "$work/screen.png" $kClickSlot "$work/face.png" 1
convert "$work/face.png" -crop "${kPicture}x$(( kPicture - 1 ))+0+0" +repage "$work/face.png"
face=
for picture in "$pictures"/[1-8].bmp; do
  convert "$picture" -crop "${kPicture}x$(( kPicture - 1 ))+0+0" +repage "$work/candidate.png"
  [ "$(differing_pixels "$work/face.png" "$work/candidate.png")" = 0 ] && face=$(basename "$picture")
done
[ -n "$face" ] || fail "the turned tile shows no Color Tiles picture one pixel right and down"
for slot in $(seq 1 16); do
  [ "$slot" = $kClickSlot ] && continue
  crop_slot "$work/screen.png" "$slot" "$work/other.png"
  [ "$(differing_pixels "$work/other.png" "$back")" = 0 ] || fail "a click on slot $kClickSlot changed slot $slot"
done
note "a click turned slot $kClickSlot to $face"

xdotool mousemove --sync 0 0
close_with_escape
note "Escape ended the program with exit code 0"

expect_fresh_settings "$config/tilebloom.INI"
expect_empty_folder "$cwd" "the current folder"
[ ! -e "$home/.config" ] || fail "with XDG_CONFIG_HOME set the program still made $home/.config"
note "settings in \$XDG_CONFIG_HOME/tilebloom.INI, nothing in the current folder"

# --- Second run: without XDG_CONFIG_HOME the file goes to ~/.config, made if missing.
start_program_with HOME="$home"
wait_for_window
close_with_escape
expect_fresh_settings "$home/.config/tilebloom.INI"
expect_empty_folder "$cwd" "the current folder"
note "settings in ~/.config/tilebloom.INI without XDG_CONFIG_HOME"
