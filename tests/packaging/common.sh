# Helpers shared by the packaging checks: failing, skipping, the built program, the install manifest.

# CTest reports exit code 77 as a skipped test (SKIP_RETURN_CODE).
kSkip=77

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

skip() {
  echo "SKIP: $*"
  exit "$kSkip"
}

# The checks that install, package or run the program need it built; without it they skip and say why.
require_program() {
  [ -n "$1" ] || skip "this build has no 'tilebloom' target, so there is no program to install or run"
  [ -x "$1" ] || skip "the program $1 has not been built; run 'cmake --build' for the 'tilebloom' target first"
}

# `cmake --install` and cpack rewrite <build>/install_manifest.txt, which a user's uninstall relies on:
# put the user's copy back (or remove ours) when the check ends.
keep_install_manifest() {
  local manifest="$1/install_manifest.txt"
  if [ -e "$manifest" ]; then
    cp -p "$manifest" "$manifest.packaging-check"
    trap "mv -f '$manifest.packaging-check' '$manifest'" EXIT
  else
    trap "rm -f '$manifest'" EXIT
  fi
}

# Every file an install puts below its prefix, and nothing else.
expected_files() {
  local app_id=org.example.bloom.Tilebloom
  printf '%s\n' \
    "bin/tilebloom" \
    "share/applications/$app_id.desktop" \
    "share/doc/tilebloom/LICENSE" \
    "share/doc/tilebloom/README.md" \
    "share/icons/hicolor/32x32/apps/$app_id.png" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" \
    "share/locale/de/LC_MESSAGES/tilebloom.mo" \
    "share/locale/es/LC_MESSAGES/tilebloom.mo" \
    "share/locale/fr/LC_MESSAGES/tilebloom.mo" \
    "share/locale/it/LC_MESSAGES/tilebloom.mo" \
    "share/locale/nl/LC_MESSAGES/tilebloom.mo" \
    "share/locale/pt_BR/LC_MESSAGES/tilebloom.mo" \
    "share/man/man6/tilebloom.6" \
    "share/metainfo/$app_id.metainfo.xml" | LC_ALL=C sort
}

# The lines that differ between two sorted lists, "-" for lines only in the first, "+" for the second.
list_difference() {
  diff -u <(echo "$1") <(echo "$2") | tail -n +4 | grep '^[-+]' || true
}

# Value of a key in the [Desktop Entry] group of a desktop file.
desktop_value() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}
