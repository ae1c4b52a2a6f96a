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

# The sizes of the program's icon in the hicolor theme, besides the scalable one.
kIconSizes=(16 24 32 48 64 128 256)

# Every file an install puts below its prefix, and nothing else. The program's folder is the
# argument: games, or bin for a per-user install into ~/.local.
expected_files() {
  local app_id=org.example.bloom.Tilebloom size language
  {
    printf '%s\n' \
      "$1/tilebloom" \
      "share/applications/$app_id.desktop" \
      "share/doc/tilebloom/README.md" \
      "share/doc/tilebloom/changelog.gz" \
      "share/doc/tilebloom/copyright" \
      "share/icons/hicolor/scalable/apps/$app_id.svg" \
      "share/man/man6/tilebloom.6.gz" \
      "share/metainfo/$app_id.metainfo.xml"
    for size in "${kIconSizes[@]}"; do
      echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
    # One catalogue for each language the translations folder lists.
    while read -r language; do
      if [ -n "$language" ]; then echo "share/locale/$language/LC_MESSAGES/tilebloom.mo"; fi
    done <"$(dirname "${BASH_SOURCE[0]}")/../../po/LINGUAS"
  } | LC_ALL=C sort
}

# The lines that differ between two sorted lists, "-" for lines only in the first, "+" for the second.
list_difference() {
  diff -u <(echo "$1") <(echo "$2") | tail -n +4 | grep '^[-+]' || true
}

# Value of a key in the [Desktop Entry] group of a desktop file.
desktop_value() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

# A gzip file made with `gzip -9n`: maximum compression, no file name or time stamp in its header,
# so the same contents always give the same bytes.
gzip_is_reproducible() {
  local header
  gzip -t "$1" 2>/dev/null || fail "$1 is not a gzip file"
  # Bytes 3 to 8 of the header: flags, four bytes of time stamp, extra flags (2 = slowest, best).
  header=$(od -An -tx1 -j3 -N6 "$1" | tr -d ' \n')
  [ "$header" = 000000000002 ] || fail "$1 is not compressed with gzip -9n (header bytes 3-8: $header)"
}
