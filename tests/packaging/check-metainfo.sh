#!/usr/bin/env bash
# The AppStream metainfo passes appstreamcli's validation, failing on any issue above pedantic.
set -euo pipefail
. "$(dirname "$0")/common.sh"
metainfo=$1

command -v appstreamcli >/dev/null || fail "appstreamcli is missing (Debian package appstream)"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli rejects $metainfo"
