#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without errors, warnings or hints.
set -euo pipefail
. "$(dirname "$0")/common.sh"
entry=$1

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (Debian package desktop-file-utils)"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects $entry:"$'\n'"$report"
[ -z "$report" ] || fail "desktop-file-validate has remarks on $entry:"$'\n'"$report"
echo "OK: $entry"
