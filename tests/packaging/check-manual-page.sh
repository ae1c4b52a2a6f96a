#!/usr/bin/env bash
# The manual page renders without a single warning, both through groff and through man, and
# its NAME section is one that whatis/apropos can read.
set -euo pipefail
. "$(dirname "$0")/common.sh"
page=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 MANWIDTH=80

groff -man -ww -z "$page" 2>"$work/groff.err" || fail "groff fails on $page: $(cat "$work/groff.err")"
[ ! -s "$work/groff.err" ] || fail "groff warns about $page:"$'\n'"$(cat "$work/groff.err")"

man --warnings -l -P cat "$page" >"$work/page.txt" 2>"$work/man.err" ||
  fail "man fails on $page: $(cat "$work/man.err")"
[ ! -s "$work/man.err" ] || fail "man warns about $page:"$'\n'"$(cat "$work/man.err")"
for section in NAME SYNOPSIS DESCRIPTION KEYS FILES AUTHORS COPYRIGHT; do
  grep -q "^$section\$" "$work/page.txt" || fail "the rendered page has no $section section"
done

lexgrog "$page" >/dev/null || fail "whatis cannot read the NAME section of $page"
echo "OK: $page"
