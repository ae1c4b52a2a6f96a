#!/usr/bin/env bash
# The program unpacked from the Debian package runs like the built one.
# Usage: check-deb-program-runs.sh <package output folder> <work folder> <program>
set -euo pipefail
. "$(dirname "$0")/common.sh"
out=$1 work=$2 program=$3
require_program "$program"
packages=("$out"/tilebloom_*.deb)
[ -f "${packages[0]}" ] || fail "no package in $out"

rm -rf "$work"
mkdir -p "$work"
dpkg -x "${packages[0]}" "$work/root" || fail "dpkg -x cannot unpack ${packages[0]}"
exec "$(dirname "$0")/check-program-runs.sh" "$work/root/usr/games/tilebloom" "$work/run"
