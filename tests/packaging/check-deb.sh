#!/usr/bin/env bash
# The Debian package holds exactly the installed files below /usr, the program in /usr/games, and
# declares its identity and the dependencies the program needs at run time.
# Usage: check-deb.sh <package output folder> <program>
set -euo pipefail
. "$(dirname "$0")/common.sh"
out=$1 program=$2
require_program "$program"
packages=("$out"/tilebloom_*.deb)
deb=${packages[0]}
[ -f "$deb" ] || fail "no package in $out"

# dpkg -c lists "mode owner size date time ./path"; keep the paths of everything but folders.
actual=$(dpkg -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort)
wanted=$(expected_files games)
[ "$actual" = "$wanted" ] ||
  fail "the package's files differ from the expected ones below /usr (- expected, + packaged):"$'\n'"$(list_difference "$wanted" "$actual")"
dpkg -c "$deb" | awk '$6 == "./usr/games/tilebloom" { print $1 }' | grep -q '^-rwxr-xr-x$' ||
  fail "usr/games/tilebloom is not packaged as an executable"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tilebloom ] || fail "the package is called $(field Package)"
[ "$(field Section)" = games ] || fail "the package's section is $(field Section)"
[ "$(field Maintainer)" = "The Tilebloom Authors <hello@bloom.example.org>" ] ||
  fail "the package's maintainer is $(field Maintainer)"
[ "$(field Homepage)" = "https://play.bloom.example.org" ] || fail "the package's homepage is $(field Homepage)"
[ -n "$(field Description)" ] || fail "the package has no description"
# One homepage: the package's and the metainfo's are the same https address.
metainfo=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/metainfo/org.example.bloom.Tilebloom.metainfo.xml)
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' <<<"$metainfo")
[ "$homepage" = "$(field Homepage)" ] ||
  fail "the metainfo's homepage $homepage is not the package's $(field Homepage)"

# One name per line from a list like "libc6 (>= 2.34), libsdl2-2.0-0 (>= 2.0.12), a | b".
names() { tr ',|' '\n\n' | sed 's/(.*//; s/^ *//; s/ *$//' | grep -v '^$'; }
depends=$(field Depends | names)
echo "Depends: $(field Depends)"
for needed in 'libsdl2-2\.0-[0-9]+' 'libsdl2-ttf-2\.0-[0-9]+' 'libsdl2-image-2\.0-[0-9]+' \
              'libfontconfig[0-9]+' 'libcanberra[0-9]+' 'fonts-liberation2' 'libegl1' 'libgl1' \
              'libdecor-0-plugin-1-cairo'; do
  grep -Eqx "$needed" <<<"$depends" || fail "Depends lacks a package matching $needed"
done
recommends=$(field Recommends | names)
for needed in xdg-utils sound-theme-freedesktop; do
  grep -qx "$needed" <<<"$recommends" || fail "Recommends lacks $needed"
done
echo "OK: $deb"
