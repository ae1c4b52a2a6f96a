#!/usr/bin/env bash
# The manual page renders without a single warning through groff, man and mandoc's lint, has
# the sections readers look for, and its NAME section is one that whatis/apropos can read.
# A page ending in .gz must also be compressed as Debian wants it (gzip -9n).
set -euo pipefail
. "$(dirname "$0")/common.sh"
page=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 MANWIDTH=80

if [[ $page == *.gz ]]; then
  gzip_is_reproducible "$page"
  zcat "$page" >"$work/tilebloom.6"
  source_page=$work/tilebloom.6
else
  source_page=$page
fi

groff -man -ww -z "$source_page" 2>"$work/groff.err" || fail "groff fails on $page: $(cat "$work/groff.err")"
[ ! -s "$work/groff.err" ] || fail "groff warns about $page:"$'\n'"$(cat "$work/groff.err")"

command -v mandoc >/dev/null || fail "mandoc is missing (Debian package mandoc)"
mandoc -Tlint -W all "$source_page" >"$work/mandoc.out" 2>&1 || true
[ ! -s "$work/mandoc.out" ] || fail "mandoc -Tlint has remarks on $page:"$'\n'"$(cat "$work/mandoc.out")"

man --warnings -l -P cat "$page" >"$work/page.txt" 2>"$work/man.err" ||
  fail "man fails on $page: $(cat "$work/man.err")"
[ ! -s "$work/man.err" ] || fail "man warns about $page:"$'\n'"$(cat "$work/man.err")"
for section in NAME SYNOPSIS DESCRIPTION KEYS 'EXIT STATUS' ENVIRONMENT FILES AUTHORS COPYRIGHT 'SEE ALSO'; do
  grep -q "^$section\$" "$work/page.txt" || fail "the rendered page has no $section section"
done

lexgrog "$page" >/dev/null || fail "whatis cannot read the NAME section of $page"
echo "OK: $page"
