#!/usr/bin/env bash
# The catalogues in po/: each passes msgfmt --check, is complete (nothing untranslated or fuzzy),
# and holds exactly the message ids of a template made from today's sources, as does po/tilebloom.pot.
# Usage: check-catalogues.sh <source folder>
set -euo pipefail
root=$1
po=$root/po
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$po/make-template" "$work/today.pot"
# The ids of a catalogue, one per line, header left out.
ids() { msgcat --no-wrap --no-location --sort-output "$1" | sed -n 's/^msgid "\(.\+\)"$/\1/p'; }
ids "$work/today.pot" >"$work/today.ids"
[ -s "$work/today.ids" ] || fail "the template made from the sources holds no message"
ids "$po/tilebloom.pot" >"$work/committed.ids"
diff -u "$work/today.ids" "$work/committed.ids" >"$work/diff" ||
  fail "po/tilebloom.pot is out of date; run po/make-template:"$'\n'"$(cat "$work/diff")"

mapfile -t languages < <(grep -v '^#' "$po/LINGUAS" | tr ' ' '\n' | grep -v '^$')
[ ${#languages[@]} -ge 6 ] || fail "po/LINGUAS names ${#languages[@]} languages"
for language in "${languages[@]}"; do
  catalogue=$po/$language.po
  [ -f "$catalogue" ] || { fail "$language: po/LINGUAS names it but there is no $language.po"; continue; }
  msgfmt --check --check-accelerators='&' -o /dev/null "$catalogue" 2>"$work/msgfmt" ||
    fail "$language: msgfmt --check rejects it:"$'\n'"$(cat "$work/msgfmt")"
  untranslated=$(msgattrib --untranslated --no-obsolete "$catalogue" | grep -c '^msgid ' || true)
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$catalogue" | grep -c '^msgid ' || true)
  # msgattrib prints the header entry along with any message it keeps.
  [ "$untranslated" -eq 0 ] || fail "$language: $((untranslated - 1)) untranslated messages"
  [ "$fuzzy" -eq 0 ] || fail "$language: $((fuzzy - 1)) fuzzy messages"
  grep -q '^#~' "$catalogue" && fail "$language: obsolete entries are left in it"
  grep -q '^"Content-Type: text/plain; charset=UTF-8\\n"$' "$catalogue" || fail "$language: not declared UTF-8"
  grep -q "^\"Language: $language\\\\n\"$" "$catalogue" || fail "$language: its Language header is wrong"
  ids "$catalogue" >"$work/$language.ids"
  diff -u "$work/today.ids" "$work/$language.ids" >"$work/diff" ||
    fail "$language: its message ids differ from today's sources (- sources, + catalogue):"$'\n'"$(cat "$work/diff")"
done
[ "$failures" -eq 0 ] || exit 1
echo "OK: ${languages[*]}"
