#!/usr/bin/env bash
# Under a real window manager: what each window tells it. The main window is framed with a title
# bar and offers no close, minimise or maximise function, and carries the program's icon; the About
# window and the licence box are modal dialogs of the window that opened them, kept out of the task
# bar and pager; the About window has no frame but a name; titles come back intact in UTF-8.
# Usage: window-hints.sh PROGRAM [SCREENSHOT_PNG]
#   SCREENSHOT_PNG, when given, receives the screen with all three windows open.
# Needs DISPLAY with a window manager that keeps _NET_CLIENT_LIST_STACKING and _NET_FRAME_EXTENTS
# (run it under tests/support/with-xvfb --wm 'openbox --sm-disable' at 96 dpi), xdotool, xprop,
# xwininfo and ImageMagick's import.
# Each "a && b || fail" only chains tests.
# shellcheck disable=SC2015
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e-lib.sh
source "$here/../e2e-lib.sh"

program=$(realpath "${1:?program path}")
screenshot=${2:-}
[ -x "$program" ] || fail "no program at $program"
[ -n "${DISPLAY:-}" ] || fail "DISPLAY is not set: run this under tests/support/with-xvfb"
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "no window manager runs on $DISPLAY"

# xprop prints names in the locale's encoding: make it UTF-8 whatever the caller runs in.
export LC_ALL=C.UTF-8
readonly kMainTitle='Tilebloom [© 2026 The Tilebloom Authors]'
# The flags say which fields count: a window manager ignores a field whose flag is not set.
readonly kMotifFlagFunctions=0x1 kMotifFlagDecorations=0x2
readonly kMotifFunctionAll=0x1 kMotifFunctionMinimise=0x8 kMotifFunctionMaximise=0x10 kMotifFunctionClose=0x20
readonly kMotifDecorBorder=0x2 kMotifDecorTitle=0x8 kMotifDecorMenu=0x10
# The program's icon in every window's icon list: the desktop entry's icon serves larger views.
readonly kIconSizes='16x16 24x24 32x32 48x48 64x64 128x128'

# The value part of `xprop -notype` for property $2 of window $1 ("" when the window lacks it);
# xprop writes "NAME = value", or "NAME: value" for a window id.
property() { xprop -id "$1" -notype "$2" 2>/dev/null | grep -v ' not found\.$' | sed -n "s/^$2\\( =\\|:\\) //p"; }
# The 32-bit field number $3 (from 1) of property $2, as a number.
field_of() { property "$1" "$2" | tr -d ' ' | cut -d, -f"$3"; }

# Clicks client pixel ($2, $3) of window $1.
click_client() {
  local x y
  x=$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left Y: *//p')
  xdotool mousemove --sync $(( x + $2 )) $(( y + $3 )) click 1
}

# Window $1's icon list as "WIDTHxHEIGHT:SHOWN" per image in order, SHOWN being how many of its
# pixels are not see-through; "damaged" ends it where the sizes do not fit the values. The list
# is width, height and the pixels, image after image.
icon_list() {
  xprop -id "$1" -notype -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON | sed -n 's/^_NET_WM_ICON = //p' |
    tr -d ' ' | tr ',' '\n' | awk '
      { value[NR] = $1 + 0 }
      END {
        i = 1; out = ""
        while (i + 1 <= NR) {
          w = value[i]; h = value[i + 1]
          if (w <= 0 || h <= 0 || i + 1 + w * h > NR) { out = out " damaged"; break }
          shown = 0
          for (k = i + 2; k < i + 2 + w * h; k++) if (value[k] >= 16777216) shown++
          out = out " " w "x" h ":" shown
          i += 2 + w * h
        }
        if (i == NR) out = out " damaged"
        print substr(out, 2)
      }'
}

# How many pixels of the $2 by $2 image in window $1's icon list are not see-through; empty when
# the list has no image of that size.
icon_pixels_shown() { icon_list "$1" | tr ' ' '\n' | sed -n "s/^$2x$2://p" | head -1; }

# Checks that window $1's ($2 names it) icon list holds the program's icon at exactly the sizes
# it carries, smallest first, each with a picture covering at least a quarter of its square.
expect_icon_sizes() {
  local list sizes="" image size shown
  list=$(icon_list "$1")
  for image in $list; do
    [ "$image" != damaged ] || fail "$2's icon list is damaged: $list"
    size=${image%%:*} shown=${image#*:}
    sizes+=" $size"
    (( shown * 4 >= ${size%x*} * ${size#*x} )) || fail "$2's $size icon shows only $shown pixels"
  done
  [ "$sizes" = " $kIconSizes" ] || fail "$2's icon list holds$sizes, not $kIconSizes"
}

# Whether the program has loaded SDL_image by now.
sdl_image_loaded() { grep -q 'libSDL2_image' "/proc/$program_pid/maps"; }

# The frame the window manager drew around window $1: "left right top bottom".
frame_of() { property "$1" _NET_FRAME_EXTENTS | tr -d ','; }

# Checks the Motif hints of window $1 ($2 names it): move is its only function; with $3 = framed,
# a border and a title bar with its window-menu button (where some window managers show the
# program's icon) and no other decoration, with $3 = bare, no decoration at all.
expect_motif() {
  local flags functions decorations
  flags=$(field_of "$1" _MOTIF_WM_HINTS 1)
  functions=$(field_of "$1" _MOTIF_WM_HINTS 2) decorations=$(field_of "$1" _MOTIF_WM_HINTS 3)
  [ -n "$functions" ] && [ -n "$decorations" ] || fail "$2 has no Motif hints: '$(property "$1" _MOTIF_WM_HINTS)'"
  (( flags == (kMotifFlagFunctions | kMotifFlagDecorations) )) ||
    fail "$2's Motif flags are $flags, not functions and decorations"
  for bit in $kMotifFunctionAll $kMotifFunctionClose $kMotifFunctionMinimise $kMotifFunctionMaximise; do
    (( (functions & bit) == 0 )) || fail "$2 offers Motif function $bit (functions $functions)"
  done
  if [ "$3" = framed ]; then
    (( decorations == (kMotifDecorBorder | kMotifDecorTitle | kMotifDecorMenu) )) ||
      fail "$2's decorations are $decorations, not border, title bar and its window-menu button only"
  else
    (( decorations == 0 )) || fail "$2's decorations are $decorations, not none"
  fi
}

# Checks that window $1 ($2 names it) is a modal dialog of window $3, out of the task bar and pager.
expect_owned_by() {
  local state owner
  property "$1" _NET_WM_WINDOW_TYPE | grep -q '_NET_WM_WINDOW_TYPE_DIALOG' ||
    fail "$2 is not a dialog: _NET_WM_WINDOW_TYPE = '$(property "$1" _NET_WM_WINDOW_TYPE)'"
  owner=$(property "$1" WM_TRANSIENT_FOR | sed 's/^window id # //')
  [ -n "$owner" ] && (( owner == $3 )) || fail "$2 is transient for '$owner', not its owner $(printf '0x%x' "$3")"
  state=$(property "$1" _NET_WM_STATE)
  for wanted in _NET_WM_STATE_MODAL _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
    grep -q "$wanted" <<<"$state" || fail "$2's state '$state' lacks $wanted"
  done
}

# Checks that both names of window $1 read $2 in UTF-8: _NET_WM_NAME and the legacy WM_NAME.
expect_names() {
  local utf8 legacy
  utf8=$(property "$1" _NET_WM_NAME) legacy=$(property "$1" WM_NAME)
  [ "$utf8" = "\"$2\"" ] || fail "_NET_WM_NAME reads $utf8, not \"$2\""
  [ "$legacy" = "\"$2\"" ] || fail "WM_NAME reads $legacy, not \"$2\" ($(xprop -id "$1" WM_NAME))"
}

make_work_folder
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
start_program

# --- The main window.
wait_for_named_window "^Tilebloom \\[.*\\]$"
main=$window
expect_names "$main" "$kMainTitle"
expect_motif "$main" "the main window" framed
read -r left right top bottom <<<"$(frame_of "$main")"
[ -n "$top" ] && (( top > left && top > 0 )) || fail "the main window has no title bar: frame '$left $right $top $bottom'"
note "main window framed: left $left right $right top $top bottom $bottom"
icon_32=$(icon_pixels_shown "$main" 32)
(( icon_32 >= 100 )) || fail "the main window's icon list has no 32-pixel image with a picture (${icon_32:-no} pixels shown)"
expect_icon_sizes "$main" "the main window"
note "main window's icon list: $(icon_list "$main")"
# Start-up decodes its pictures and icons without SDL_image; the About window's GIF loads it.
! sdl_image_loaded || fail "SDL_image is loaded before any GIF is shown"
[ -z "$(property "$main" WM_TRANSIENT_FOR)" ] || fail "the main window is transient for another window"
property "$main" _NET_WM_STATE | grep -q SKIP_TASKBAR && fail "the main window is kept out of the task bar"
[ "$(property "$main" WM_CLASS)" = '"tilebloom", "Tilebloom"' ] ||
  fail "WM_CLASS is $(property "$main" WM_CLASS), not \"tilebloom\", \"Tilebloom\""
note "main window: names, Motif hints, icon and class as expected"

# --- The About window: the About button, control 10 (150, 2, 25 x 21 units).
click_client "$main" "$(units_x 162)" "$(units_y 12)"
wait_for_named_window "^About Tilebloom$"
about=$window
expect_names "$about" "About Tilebloom"
expect_motif "$about" "the About window" bare
expect_owned_by "$about" "the About window" "$main"
[ "$(frame_of "$about")" = "0 0 0 0" ] || fail "the About window got a frame: $(frame_of "$about")"
[ -n "$(icon_pixels_shown "$about" 32)" ] || fail "the About window carries no 32-pixel icon"
expect_icon_sizes "$about" "the About window"
sdl_image_loaded || fail "SDL_image is not loaded once the About window shows its GIF"
note "About window: a bare modal dialog of the main window, named for task switchers"

# --- The licence box: the License button, About control 7 (4, 103, 35 x 13 units), past the
# About window's own 3-pixel frame.
click_client "$about" $(( 3 + $(units_x 21) )) $(( 3 + $(units_y 109) ))
wait_for_named_window "^License Agreement$"
box=$window
expect_names "$box" "License Agreement"
expect_motif "$box" "the licence box" framed
expect_owned_by "$box" "the licence box" "$about"
read -r left right top bottom <<<"$(frame_of "$box")"
[ -n "$top" ] && (( top > left )) || fail "the licence box has no title bar: frame '$left $right $top $bottom'"
expect_icon_sizes "$box" "the licence box"
for window in "$main" "$box"; do
  xprop -id "$window" WM_HINTS | grep -q 'bitmap id # to use for icon' &&
    xprop -id "$window" WM_HINTS | grep -q 'bitmap id # of mask for icon' ||
    fail "window $window's WM_HINTS carries no icon pixmap and mask: $(xprop -id "$window" WM_HINTS)"
done
note "licence box: a framed modal dialog of the About window"

# The window manager stacks them as they were opened: the box on top, the main window lowest.
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ',')
order=""
for id in $stacking; do
  (( id == main )) && order+=" main"
  (( id == about )) && order+=" about"
  (( id == box )) && order+=" box"
done
[ "$order" = " main about box" ] || fail "stacked bottom to top as:$order"
# With all three open, ownership still points from each dialog to its opener only.
[ -z "$(property "$main" WM_TRANSIENT_FOR)" ] || fail "with all three open, the main window is transient for another"
expect_owned_by "$about" "the About window" "$main"
expect_owned_by "$box" "the licence box" "$about"
if [ -n "$screenshot" ]; then
  # The box is large enough to hide the other two: moved aside, all three show in their order.
  xdotool windowmove --sync "$box" 540 330 || fail "the window manager does not move the licence box"
  sleep 0.3  # the uncovered parts' repaint
  import -silent -window root "$screenshot" || fail "no screenshot"
fi

# --- Closing: Enter presses OK, Escape closes About, and Escape at the main window ends the game.
xdotool key Return
wait_closed() {
  local deadline=$(( $(now_ms) + 10000 ))
  while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "'$1' is still open 10s later"
    sleep 0.05
  done
}
wait_closed "License Agreement"
xdotool key Escape
wait_closed "About Tilebloom"
xdotool key Escape
wait_for_exit "$program_pid" 10
program_pid=
[ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code"
note "all three closed in turn; exit code 0"
