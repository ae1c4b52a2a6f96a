#!/usr/bin/env bash
# `cmake --install` into a fresh prefix puts every file at its place and nothing else, and the
# desktop entry, metainfo, icons and program installed there refer to one another correctly.
# Usage: check-install.sh <build folder> <root> <program>; installs into <root>/usr and leaves it
# there for the run check.
set -euo pipefail
. "$(dirname "$0")/common.sh"
build=$1 root=$2 program=$3
app_id=org.example.bloom.Tilebloom
require_program "$program"

rm -rf "$root"
mkdir -p "$root"
prefix=$root/usr
keep_install_manifest "$build"
cmake --install "$build" --prefix "$prefix" >"$root/install.log" 2>&1 ||
  fail "cmake --install into $prefix fails:"$'\n'"$(cat "$root/install.log")"

actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(expected_files)
[ "$actual" = "$wanted" ] ||
  fail "the installed files differ from the expected ones (- expected, + installed):"$'\n'"$(list_difference "$wanted" "$actual")"

[ -x "$prefix/bin/tilebloom" ] || fail "bin/tilebloom is not executable"
file -b "$prefix/bin/tilebloom" | grep -q '^ELF' || fail "bin/tilebloom is not a program: $(file -b "$prefix/bin/tilebloom")"
png=$(file -b "$prefix/share/icons/hicolor/32x32/apps/$app_id.png")
[[ $png == "PNG image data, 32 x 32,"* ]] || fail "the 32x32 icon is not a 32 by 32 PNG: $png"
svg=$(file -b "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg")
[[ $svg == *"SVG"* ]] || fail "the scalable icon is not an SVG picture: $svg"

# What the desktop looks up must be what was installed.
entry=$prefix/share/applications/$app_id.desktop
[ "$(desktop_value "$entry" Exec)" = tilebloom ] || fail "the desktop entry does not start bin/tilebloom"
[ "$(desktop_value "$entry" Icon)" = "$app_id" ] || fail "the desktop entry's icon is not the installed $app_id"
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the installed desktop entry $app_id.desktop"
grep -q "<binary>tilebloom</binary>" "$metainfo" || fail "the metainfo does not provide the binary tilebloom"

# AppStream's own check of an installed tree: metainfo and desktop entry together.
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli rejects the installed tree"
echo "OK: installed into $prefix"
