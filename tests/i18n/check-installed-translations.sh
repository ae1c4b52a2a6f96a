#!/usr/bin/env bash
# An installed Tilebloom speaks every language of po/LINGUAS: the desktop entry and metainfo carry
# the translations and still validate, and the program finds its catalogues from where it lies,
# in <prefix>/bin as in <prefix>/games.
# Usage: check-installed-translations.sh <prefix> <po folder>
set -euo pipefail
prefix=$1 po=$2
app_id=org.example.bloom.Tilebloom
entry=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects $entry:"$'\n'"$report"
[ -z "$report" ] || fail "desktop-file-validate has remarks on $entry:"$'\n'"$report"
appstreamcli validate --no-net --strict "$metainfo" >/dev/null || fail "appstreamcli rejects $metainfo"

mapfile -t languages < <(grep -v '^#' "$po/LINGUAS" | tr ' ' '\n' | grep -v '^$')
for language in "${languages[@]}"; do
  [ -f "$prefix/share/locale/$language/LC_MESSAGES/tilebloom.mo" ] || fail "$language: no catalogue installed"
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$entry" || fail "$language: the desktop entry has no $key[$language]"
  done
  grep -q "^Name\[" "$entry" && fail "the program's name is translated in the desktop entry"
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "$language: the metainfo has no summary"
  paragraphs=$(grep -c "<p xml:lang=\"$language\">" "$metainfo" || true)
  [ "$paragraphs" -eq 3 ] || fail "$language: the metainfo's description has $paragraphs translated paragraphs, not 3"
done
grep -q '<name xml:lang=' "$metainfo" && fail "the program's name is translated in the metainfo"
grep -q '<developer_name xml:lang=' "$metainfo" && fail "the maker's name is translated in the metainfo"

# The program, without a display, says so in German: from games, where a system install lays it
# out, and from bin, as an install into ~/.local does.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
mkdir -p "$work/usr/bin" "$work/usr/share"
cp "$prefix/games/tilebloom" "$work/usr/bin/tilebloom"
ln -s "$(realpath "$prefix/share/locale")" "$work/usr/share/locale"
german="tilebloom: Bildschirm kann nicht geöffnet werden; Tilebloom braucht eine grafische Oberfläche."
for program in "$prefix/games/tilebloom" "$work/usr/bin/tilebloom"; do
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u LC_ALL -u LC_MESSAGES -u LANGUAGE \
    LANG=de_DE.UTF-8 SDL_AUDIODRIVER=dummy HOME="$work" XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/runtime" timeout 20 "$program" 2>&1 >/dev/null || true)
  [ "$said" = "$german" ] || fail "$program in a German locale says: $said"
done

[ "$failures" -eq 0 ] || exit 1
echo "OK: ${languages[*]}"
