#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wyndlet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# validate-metainfo.sh validate FILE | validate-tree FOLDER
#
# appstreamcli's strictest check, offline. Its pedantic hints pass it; they fail
# here too, but for the capital letter of the application id, which follows the
# desktop convention of naming the program as it is spelt (org.example.Wyndlet).
set -uo pipefail

report=$(appstreamcli "$1" --no-net --pedantic --strict "$2" 2>&1)
status=$?
echo "$report"
[ "$status" -eq 0 ] || exit "$status"
if grep '^P: ' <<<"$report" | grep -v ' cid-contains-uppercase-letter '; then
    echo "pedantic hints besides the capital letter of the application id" >&2
    exit 1
fi
