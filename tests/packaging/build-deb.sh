#!/usr/bin/env bash
# Builds the Debian package once for the package checks, into a folder of its own.
# Usage: build-deb.sh <build folder> <output folder> <program>
set -euo pipefail
. "$(dirname "$0")/common.sh"
build=$1 out=$2 program=$3
require_program "$program"
command -v dpkg-shlibdeps >/dev/null || fail "dpkg-shlibdeps is missing (Debian package dpkg-dev)"

rm -rf "$out"
mkdir -p "$out"
keep_install_manifest "$build"
(cd "$build" && cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake") >"$out/cpack.log" 2>&1 ||
  fail "cpack fails:"$'\n'"$(cat "$out/cpack.log")"
packages=("$out"/tilebloom_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no single tilebloom_*.deb in $out"
echo "OK: ${packages[0]}"
