# Helpers of the end-to-end scripts that play whole games: where the tiles lie, which face a tile
# shows on the screen, a game played to the win by mouse or by keys.
# shellcheck shell=bash disable=SC2034,SC2154  # sets the globals its functions name, reads the script's
# The sourcing script sets kScale (the device scale) and kLeft kTop (the client area's top left on
# the screen), work and program_pid (e2e-lib.sh), and calls learn_pictures before reading any face.

readonly kPicture=55
# The part of a tile's picture that is looked at, in layout pixels: clear of the clipped edges
# and of the focus mark.
readonly kCropFrom=2 kCropSize=48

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

# Hashes of the back and of the Color Tiles faces 1 to 8, from the folder $1 that holds back.bmp
# and 1.bmp to 8.bmp as the program carries them; sets back_hash and face_of_hash.
learn_pictures() {
  back_hash=$(picture_hash "$1/back.bmp")
  declare -gA face_of_hash=()
  local face
  for face in 1 2 3 4 5 6 7 8; do face_of_hash[$(picture_hash "$1/$face.bmp")]=$face; done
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

# Turns slot $1 with the keyboard only: arrows from the tile that has the focus (focus_row and
# focus_column, from 0), then Space. Set both to 0 once the focus is on slot 1.
key_tile() {
  local row=$(( ($1 - 1) / 4 )) column=$(( ($1 - 1) % 4 )) keys=()
  while [ "$focus_row" -lt "$row" ]; do keys+=(Down); focus_row=$(( focus_row + 1 )); done
  while [ "$focus_row" -gt "$row" ]; do keys+=(Up); focus_row=$(( focus_row - 1 )); done
  while [ "$focus_column" -lt "$column" ]; do keys+=(Right); focus_column=$(( focus_column + 1 )); done
  while [ "$focus_column" -gt "$column" ]; do keys+=(Left); focus_column=$(( focus_column - 1 )); done
  xdotool key "${keys[@]}" space
}

# Waits up to 5 seconds for the win's box to close; fails with "$1" when it stays.
wait_for_box_closed() {
  local deadline=$(( $(now_ms) + 5000 ))
  while xdotool search --all --onlyvisible --pid "$program_pid" --name '^WOW$' >/dev/null 2>&1; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "$1"
    sleep 0.05
  done
}
