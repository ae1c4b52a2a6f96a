#!/usr/bin/env bash
# End to end at device scale 2: with Xft.dpi 192 in the server's resources the program opens at
# twice its size, centred, and a whole game is won twice: with clicks at scaled positions, then
# with the arrow keys and Space only (the win's box answered with Right and Space).
# Usage: scaled-game.sh PROGRAM PICTURE_FOLDER
#   PICTURE_FOLDER holds back.bmp and the Color Tiles pictures 1.bmp to 8.bmp the program carries.
# Needs DISPLAY (tests/support/with-xvfb with a 1024x768 screen at 96 dpi and no window manager),
# xprop, xdotool, xwininfo and ImageMagick.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/e2e-lib.sh
source "$here/e2e-lib.sh"

program=$(realpath "${1:?program path}")
pictures=$(realpath "${2:?picture folder}")
[ -x "$program" ] || fail "no program at $program"
[ -n "${DISPLAY:-}" ] || fail "DISPLAY is not set: run this under tests/support/with-xvfb"

readonly kScale=2 kScreenW=1024 kScreenH=768
readonly kClientW=$(( 303 * kScale )) kClientH=$(( 309 * kScale ))
readonly kLeft=$(( (kScreenW - kClientW) / 2 )) kTop=$(( (kScreenH - kClientH) / 2 ))
readonly kPicture=55
# The part of a tile's picture that is looked at, in layout pixels: clear of the clipped edges
# and of the focus mark.
readonly kCropFrom=2 kCropSize=48

units_x() { echo $(( ($1 * 6 + 2) / 4 )); }
units_y() { echo $(( ($1 * 13 + 4) / 8 )); }

# Slot k's tile in layout pixels: tile_x tile_y tile_w tile_h, and its picture's top left pic_x pic_y.
tile_of_slot() {
  local column=$(( ($1 - 1) % 4 )) row=$(( ($1 - 1) / 4 ))
  tile_x=$(units_x $(( 17 + 42 * column ))) tile_y=$(units_y $(( 35 + 36 * row )))
  tile_w=$(units_x 41) tile_h=$(units_y 36)
  pic_x=$(( tile_x + (tile_w - kPicture) / 2 )) pic_y=$(( tile_y + (tile_h - kPicture) / 2 ))
}

# A hash of the looked-at part of slot $2's picture in screenshot $1, moved by $3 layout pixels
# (1 for a tile that is in: turned or matched).
slot_hash() {
  tile_of_slot "$2"
  local x=$(( kLeft + (pic_x + $3 + kCropFrom) * kScale )) y=$(( kTop + (pic_y + $3 + kCropFrom) * kScale ))
  local size=$(( kCropSize * kScale ))
  convert "$1" -crop "${size}x${size}+${x}+${y}" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# The same part of picture file $1, each pixel a kScale x kScale block.
picture_hash() {
  convert "$1" -crop "${kCropSize}x${kCropSize}+${kCropFrom}+${kCropFrom}" +repage -sample "$(( kScale * 100 ))%" \
    -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

back_hash=$(picture_hash "$pictures/back.bmp")
declare -A face_of_hash=()
for face in 1 2 3 4 5 6 7 8; do face_of_hash[$(picture_hash "$pictures/$face.bmp")]=$face; done

make_work_folder
cwd=$work/current
mkdir -p "$cwd"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY GDK_SCALE TILEBLOOM_SCALE
# What a desktop set to 200 % puts in the server's resources (xrdb writes this property).
xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t192\n'
xdotool mousemove --sync 0 0

start_program() {
  program_stderr=$work/stderr
  (cd "$cwd" && exec env HOME="$work/home" XDG_CONFIG_HOME="$work/config" "$program") 2>"$program_stderr" &
  program_pid=$!
}

# Waits for a visible window of the program named by the pattern $1; sets `window`.
wait_for_named_window() {
  local deadline=$(( $(now_ms) + 10000 ))
  window=
  while [ -z "$window" ]; do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended while a window '$1' was awaited"
    [ "$(now_ms)" -lt "$deadline" ] || fail "no window '$1' within 10s"
    window=$(timeout 0.5 xdotool search --all --onlyvisible --pid "$program_pid" --name "$1" 2>/dev/null | head -1) || true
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

# Waits until slot $1 shows a Color Tiles face pressed in; sets `face`.
read_face() {
  local deadline=$(( $(now_ms) + 5000 )) hash
  while :; do
    import -silent -window root "$work/screen.png"
    hash=$(slot_hash "$work/screen.png" "$1" 1)
    face=${face_of_hash[$hash]:-}
    [ -n "$face" ] && return
    [ "$(now_ms)" -lt "$deadline" ] || fail "slot $1 shows no Color Tiles face, each pixel a ${kScale}x${kScale} block"
    sleep 0.05
  done
}

# Whether slot $1, just turned as a turn's second tile, stays up (matched). It shows its face
# at once, for the quarter-second pause either way, then the back unless it matched; a face
# missed in that moment can only have been a tile that went back.
slot_matched() {
  local deadline=$(( $(now_ms) + 2000 )) seen_face=
  while [ "$(now_ms)" -lt "$deadline" ]; do
    import -silent -window root "$work/screen.png"
    if [ -n "${face_of_hash[$(slot_hash "$work/screen.png" "$1" 1)]:-}" ]; then
      seen_face=1
    elif [ -n "$seen_face" ] && [ "$(slot_hash "$work/screen.png" "$1" 0)" = "$back_hash" ]; then
      return 1
    fi
    sleep 0.05
  done
  [ -n "$seen_face" ]
}

# Plays one game to the win, turning tiles with the command $1 (called with a slot number).
# Faces are learnt from each turn's first tile, which stays up; a second tile of unknown face is
# tried blind, and shows whether it matched once the pause is over.
play_game() {
  local turn_tile=$1 pairs=0 turns=0 first second slot
  declare -A known=() matched=()
  while [ "$pairs" -lt 8 ]; do
    turns=$(( turns + 1 ))
    [ "$turns" -le 24 ] || fail "no win after 24 turns"
    first=
    for slot in $(seq 1 16); do
      [ -z "${matched[$slot]:-}" ] && [ -z "${known[$slot]:-}" ] && { first=$slot; break; }
    done
    [ -n "$first" ] || fail "every unmatched tile's face is known, yet no pair was made"
    "$turn_tile" "$first"
    read_face "$first"
    known[$first]=$face
    second=
    for slot in $(seq 1 16); do
      if [ "$slot" != "$first" ] && [ -z "${matched[$slot]:-}" ] && [ "${known[$slot]:-}" = "$face" ]; then
        second=$slot
        break
      fi
    done
    if [ -z "$second" ]; then
      for slot in $(seq 1 16); do
        [ "$slot" != "$first" ] && [ -z "${matched[$slot]:-}" ] && [ -z "${known[$slot]:-}" ] && { second=$slot; break; }
      done
    fi
    "$turn_tile" "$second"
    [ "$pairs" -eq 7 ] && return  # the last pair: the box comes
    if slot_matched "$second"; then
      matched[$first]=1 matched[$second]=1
      pairs=$(( pairs + 1 ))
    fi
  done
}

# --- The window: twice the classic client size, centred on the screen.
start_program
wait_for_named_window '^Tilebloom'
main=$window
client_geometry "$main"
[ "$w" = "$kClientW" ] && [ "$h" = "$kClientH" ] || fail "client area is ${w}x${h}, expected ${kClientW}x${kClientH}"
[ "$x" = "$kLeft" ] && [ "$y" = "$kTop" ] || fail "client area at ($x, $y), expected ($kLeft, $kTop): not centred"
note "window ${w}x${h} at ($x, $y)"

# --- A game won with clicks at scaled positions; the box's No button clicked too.
click_tile() {
  tile_of_slot "$1"
  xdotool mousemove $(( kLeft + (tile_x + tile_w / 2) * kScale )) $(( kTop + (tile_y + tile_h / 2) * kScale )) \
    click 1
}
play_game click_tile
wait_for_named_window '^WOW$'
client_geometry "$window"
# The box's two 75 by 23 buttons stand centred, 6 apart, 11 above the bottom edge.
box_w=$(( w / kScale )) box_h=$(( h / kScale ))
xdotool mousemove --sync $(( x + ((box_w - 156) / 2 + 81 + 37) * kScale )) $(( y + (box_h - 34 + 11) * kScale )) click 1
deadline=$(( $(now_ms) + 5000 ))
while xdotool search --all --onlyvisible --pid "$program_pid" --name '^WOW$' >/dev/null 2>&1; do
  [ "$(now_ms)" -lt "$deadline" ] || fail "a click on No did not close the box"
  sleep 0.05
done
note "a game won with clicks, and No clicked"
xdotool mousemove --sync 0 0
timeout 5 xdotool windowfocus --sync "$main" || fail "could not give the window the keyboard focus"
xdotool key Escape
wait_for_exit "$program_pid" 10
program_pid=
[ "$exit_code" -eq 0 ] || fail "Escape ended the program with exit code $exit_code"

# --- The same with the keyboard only: arrows to a tile, Space to turn it.
start_program
wait_for_named_window '^Tilebloom'
main=$window
timeout 5 xdotool windowfocus --sync "$main" || fail "could not give the window the keyboard focus"
# The first arrow lands on the first button, Down goes to slot 1.
xdotool key Down Down
focus_row=0 focus_column=0
key_tile() {
  local row=$(( ($1 - 1) / 4 )) column=$(( ($1 - 1) % 4 )) keys=()
  while [ "$focus_row" -lt "$row" ]; do keys+=(Down); focus_row=$(( focus_row + 1 )); done
  while [ "$focus_row" -gt "$row" ]; do keys+=(Up); focus_row=$(( focus_row - 1 )); done
  while [ "$focus_column" -lt "$column" ]; do keys+=(Right); focus_column=$(( focus_column + 1 )); done
  while [ "$focus_column" -gt "$column" ]; do keys+=(Left); focus_column=$(( focus_column - 1 )); done
  xdotool key "${keys[@]}" space
}
play_game key_tile
wait_for_named_window '^WOW$'
# The box's focus starts on Yes; Right moves it to No.
xdotool key Right space
deadline=$(( $(now_ms) + 5000 ))
while xdotool search --all --onlyvisible --pid "$program_pid" --name '^WOW$' >/dev/null 2>&1; do
  [ "$(now_ms)" -lt "$deadline" ] || fail "Right and Space did not answer No"
  sleep 0.05
done
kill -0 "$program_pid" 2>/dev/null || fail "the program ended: the box was answered Yes or not at all"
# No keeps the finished board: every tile shows its face.
import -silent -window root "$work/screen.png"
for slot in $(seq 1 16); do
  [ -n "${face_of_hash[$(slot_hash "$work/screen.png" "$slot" 1)]:-}" ] || fail "slot $slot shows no face after the win"
done
note "a game won with the arrow keys and Space, and No chosen with Right"
xdotool key Escape
wait_for_exit "$program_pid" 10
program_pid=
[ "$exit_code" -eq 0 ] || fail "Escape ended the program with exit code $exit_code"
