#!/usr/bin/env bash
# The copyright file is in Debian's machine-readable format (DEP-5): a header paragraph naming
# the format, Files paragraphs each with Copyright and License, and the full text of every
# licence they name, either in place or in a stand-alone License paragraph.
# Usage: check-copyright.sh <copyright file>
set -euo pipefail
. "$(dirname "$0")/common.sh"
file=$1
[ -f "$file" ] || fail "there is no copyright file at $file"

problems=$(awk '
  function field_ok(name) { return name ~ /^[A-Za-z][A-Za-z0-9-]*$/ }
  # Ends the paragraph just read: remembers what it declares and what it needs.
  function close_paragraph() {
    if (lines == 0) return
    paragraphs++
    if (paragraphs == 1) {
      if (value["Format"] != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        print "the header paragraph does not name the DEP-5 format: Format: " value["Format"]
    } else if ("Files" in value) {
      files++
      if (!("Copyright" in value) || value["Copyright"] == "") print "a Files paragraph (" value["Files"] ") has no Copyright"
      if (!("License" in value) || value["License"] == "") print "a Files paragraph (" value["Files"] ") has no License"
      else if (!text["License"]) needed[value["License"]] = 1
    } else if ("License" in value) {
      if (!text["License"]) print "the stand-alone License paragraph " value["License"] " has no text"
      else given[value["License"]] = 1
    } else {
      print "paragraph " paragraphs " is neither a Files nor a License paragraph"
    }
    lines = 0; delete value; delete text; name = ""
  }
  /^[ \t]*$/ { close_paragraph(); next }
  /^[ \t]/ {
    if (name == "") { print "line " NR " continues no field"; next }
    text[name] = 1; lines++; next
  }
  {
    colon = index($0, ":")
    if (colon < 2 || !field_ok(substr($0, 1, colon - 1))) { print "line " NR " is not a field: " $0; next }
    name = substr($0, 1, colon - 1)
    if (name in value) print "line " NR " repeats the field " name
    value[name] = substr($0, colon + 1); sub(/^[ \t]+/, "", value[name]); sub(/[ \t]+$/, "", value[name])
    lines++
  }
  END {
    close_paragraph()
    if (files == 0) print "there is no Files paragraph"
    for (licence in needed) if (!(licence in given)) print "the licence " licence " has no text"
  }' "$file")
[ -z "$problems" ] || fail "$file is not a valid DEP-5 copyright file:"$'\n'"$problems"
echo "OK: $file"
