#!/usr/bin/env bash
# Lintian, Debian's package checker, finds nothing to say about the package: no error, warning,
# pedantic remark or piece of information (its hardening and stripping checks report at that level).
# Usage: check-deb-lintian.sh <package output folder> <program>
set -euo pipefail
. "$(dirname "$0")/common.sh"
out=$1 program=$2
require_program "$program"
packages=("$out"/tilebloom_*.deb)
deb=${packages[0]}
[ -f "$deb" ] || fail "no package in $out"
command -v lintian >/dev/null ||
  skip "lintian is not installed here (Debian package lintian; 'scripts/install-deps --tests' installs it)"

# Tags that stay, each with the reason it is right for this package.
justified=(
  # The program is built with -D_FORTIFY_SOURCE=2 (dpkg-buildflags' CPPFLAGS), but for each of
  # its fortifiable C library calls (memcpy, memmove, memset, read) the compiler either proves the
  # call safe or cannot know the size of its buffer, so no __*_chk variant is left to find.
  hardening-no-fortify-functions
)

# --fail-on none: the tags are judged below, so a failing exit status means lintian itself failed.
report=$(lintian --pedantic --display-info --display-experimental --tag-display-limit 0 --fail-on none \
                 "$deb" 2>"$out/lintian.err") ||
  fail "lintian cannot check $deb:"$'\n'"$(cat "$out/lintian.err")"
tags=$(grep -E '^[EWIPX]: ' <<<"$report" || true)
for tag in "${justified[@]}"; do
  tags=$(grep -v -E "^[EWIPX]: tilebloom: $tag( |\$)" <<<"$tags" || true)
done
[ -z "$tags" ] || fail "lintian reports on $deb:"$'\n'"$tags"
echo "OK: lintian --pedantic --display-info has nothing to report on $deb"
