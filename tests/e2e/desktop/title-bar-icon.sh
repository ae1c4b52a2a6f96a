#!/usr/bin/env bash
# The flower in the title bar of a window manager that draws the program's icon on its window-menu
# button (IceWM): the main window's WM_HINTS carries the 32-pixel icon as a pixmap and mask,
# exactly the program's icon, and the screen shows a many-coloured flower in the title bar.
# Usage: title-bar-icon.sh PROGRAM ICON_PIXMAP_DUMP ICON_FILE [SCREENSHOT_PNG]
#   ICON_PIXMAP_DUMP is the test tool that writes a window's WM_HINTS icon as a picture;
#   ICON_FILE the program's tilebloom.ico; SCREENSHOT_PNG, when given, receives the screen.
# Needs DISPLAY with IceWM running (tests/support/with-xvfb --wm icewm), xdotool, xprop,
# xwininfo and ImageMagick.
# shellcheck disable=SC2015
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e-lib.sh
source "$here/../e2e-lib.sh"

program=$(realpath "${1:?program path}")
dump=$(realpath "${2:?icon pixmap dump tool}")
icon_file=$(realpath "${3:?icon file}")
screenshot=${4:-}
[ -n "${DISPLAY:-}" ] || fail "DISPLAY is not set: run this under tests/support/with-xvfb"

make_work_folder
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
start_program

wait_for_named_window '^Tilebloom \['
main=$window
# The frame drawn and the title painted.
deadline=$(( $(now_ms) + 10000 ))
until xprop -id "$main" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '; do
  [ "$(now_ms)" -lt "$deadline" ] || fail "the window manager framed no window within 10s"
  sleep 0.05
done
sleep 0.5

# --- WM_HINTS: the pixmap under its mask is the program's 32-pixel icon (its 256-colour image,
# the one the program shows), pixel for pixel where the mask shows it.
size=$("$dump" "$main" "$work/hints.pam") || fail "WM_HINTS: $size"
[ "$size" = 32x32 ] || fail "the WM_HINTS icon is $size, not 32x32"
convert "$work/hints.pam" -background black -alpha remove "$work/hints.png"
convert "${icon_file}[1]" -channel A -threshold 50% +channel -background black -alpha remove "$work/icon.png"
differing=$(compare -metric AE "$work/hints.png" "$work/icon.png" null: 2>&1) || true
[ "$differing" = 0 ] || fail "the WM_HINTS icon differs from the program's icon in $differing pixels"
note "WM_HINTS carries the 32-pixel icon as a pixmap and mask"

# --- The title bar: the rows of the frame above the client area.
read -r left right top _ <<<"$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //' | tr -d ',')"
x=$(xwininfo -id "$main" | sed -n 's/^ *Absolute upper-left X: *//p')
y=$(xwininfo -id "$main" | sed -n 's/^ *Absolute upper-left Y: *//p')
width=$(xwininfo -id "$main" | sed -n 's/^ *Width: *//p')
(( top > 4 )) || fail "the main window has no title bar (frame top $top)"
import -silent -window root "$work/screen.png" || fail "no screenshot"
[ -z "$screenshot" ] || cp "$work/screen.png" "$screenshot"
# Pixels of picture $1 in strong colours, by the colour that leads: "RED GREEN BLUE" counts. The
# title bar itself, its text and its buttons are grey, pale or dark; the flower's petals are red,
# yellow, green and blue.
strong_colours() {
  convert "$1" -depth 8 txt:- | sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | awk '
    { max = $1; min = $1; for (i = 2; i <= 3; i++) { if ($i > max) max = $i; if ($i < min) min = $i } }
    max - min >= 80 { if ($1 == max) red++; if ($2 == max) green++; if ($3 == max) blue++ }
    END { printf "%d %d %d\n", red, green, blue }'
}
convert "$work/screen.png" -crop "$(( width + left + right ))x${top}+$(( x - left ))+$(( y - top ))" +repage \
  "$work/title.png"
colours=$(strong_colours "$work/title.png")
read -r red green blue <<<"$colours"
(( red >= 4 && green >= 4 && blue >= 4 )) ||
  fail "no flower in the title bar: strong red, green and blue pixels $red, $green, $blue"
note "the title bar shows the flower ($red red, $green green, $blue blue petal pixels)"

xdotool key Escape
wait_for_exit "$program_pid" 10
program_pid=
[ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code"
