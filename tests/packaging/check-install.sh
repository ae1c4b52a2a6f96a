#!/usr/bin/env bash
# `cmake --install` into a fresh prefix puts every file at its place and nothing else, and the
# desktop entry, metainfo, icons, manual page and documents installed there are well formed and
# refer to one another correctly. A prefix named .local (a per-user install) gets the program in
# bin, which is on the user's PATH; any other prefix in games, as Debian keeps its games.
# Usage: check-install.sh <build folder> <root> <program>; installs into <root>/usr and leaves it
# there for the run check.
set -euo pipefail
. "$(dirname "$0")/common.sh"
build=$1 root=$2 program=$3
here=$(dirname "$0")
app_id=org.example.bloom.Tilebloom
require_program "$program"

rm -rf "$root"
mkdir -p "$root"
keep_install_manifest "$build"
# install_into <prefix> <program folder>: installs and compares the files with the expected ones.
install_into() {
  cmake --install "$build" --prefix "$1" >"$root/install.log" 2>&1 ||
    fail "cmake --install into $1 fails:"$'\n'"$(cat "$root/install.log")"
  local actual wanted
  actual=$(cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
  wanted=$(expected_files "$2")
  [ "$actual" = "$wanted" ] ||
    fail "the files installed into $1 differ from the expected ones (- expected, + installed):"$'\n'"$(list_difference "$wanted" "$actual")"
  [ -x "$1/$2/tilebloom" ] || fail "$2/tilebloom below $1 is not executable"
}
install_into "$root/home/.local" bin
prefix=$root/usr
install_into "$prefix" games
file -b "$prefix/games/tilebloom" | grep -q '^ELF' || fail "games/tilebloom is not a program: $(file -b "$prefix/games/tilebloom")"

for size in "${kIconSizes[@]}"; do
  png=$(file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  [[ $png == "PNG image data, $size x $size,"* ]] || fail "the ${size}x${size} icon is not a $size by $size PNG: $png"
done
svg=$(file -b "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg")
[[ $svg == *"SVG"* ]] || fail "the scalable icon is not an SVG picture: $svg"

"$here/check-manual-page.sh" "$prefix/share/man/man6/tilebloom.6.gz" || fail "the installed manual page is not clean"
"$here/check-copyright.sh" "$prefix/share/doc/tilebloom/copyright" || fail "the installed copyright file is not DEP-5"

# What the desktop looks up must be what was installed.
entry=$prefix/share/applications/$app_id.desktop
[ "$(desktop_value "$entry" Exec)" = tilebloom ] || fail "the desktop entry does not start tilebloom from the PATH"
[ "$(desktop_value "$entry" Icon)" = "$app_id" ] || fail "the desktop entry's icon is not the installed $app_id"
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the installed desktop entry $app_id.desktop"
grep -q "<binary>tilebloom</binary>" "$metainfo" || fail "the metainfo does not provide the binary tilebloom"

# The changelog is made from the metainfo's releases: the same versions, newest first.
changelog=$prefix/share/doc/tilebloom/changelog.gz
gzip_is_reproducible "$changelog"
command -v dpkg-parsechangelog >/dev/null || fail "dpkg-parsechangelog is missing (Debian package dpkg-dev)"
zcat "$changelog" >"$root/changelog"
parsed=$(dpkg-parsechangelog -l "$root/changelog" --all --format rfc822 2>&1) ||
  fail "dpkg-parsechangelog cannot read the changelog:"$'\n'"$parsed"
logged=$(sed -n 's/^Version: //p' <<<"$parsed")
released=$(grep -o '<release version="[^"]*"' "$metainfo" | sed 's/.*="//; s/"$//')
[ -n "$released" ] || fail "the metainfo lists no release"
[ "$logged" = "$released" ] ||
  fail "the changelog's versions differ from the metainfo's releases:"$'\n'"$(list_difference "$released" "$logged")"

# AppStream's own check of an installed tree: metainfo and desktop entry together.
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli rejects the installed tree"
echo "OK: installed into $prefix and $root/home/.local"
