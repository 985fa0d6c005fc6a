#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wyndlet developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# check-licences.sh SOURCE_FOLDER
#
# The project is GPL-3.0-or-later: the licence text at the top, and every file
# of source, build, script, drawing and data saying so near its start.
set -euo pipefail

cd "$1"
status=0

head -n 2 LICENSE | grep -q 'GNU GENERAL PUBLIC LICENSE' && sed -n 2p LICENSE | grep -q 'Version 3' \
    || { echo "FAIL: LICENSE is not the GPL version 3" >&2; status=1; }

# The first lines, where a reader looks for the notice.
missing=$(find src tests bench fuzz packaging scripts .ci CMakeLists.txt -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.in' -o -name 'CMakeLists.txt' -o -name '*.sh' \
           -o -name '*.svg' -o -name '*.csv' -o -path 'scripts/*' -o -path '.ci/*' \) -print |
    sort | while read -r file; do
        head -n 5 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$file"
    done)
if [ -n "$missing" ]; then
    echo "FAIL: no SPDX-License-Identifier: GPL-3.0-or-later near the start of:" >&2
    echo "$missing" >&2
    status=1
fi

grep -q '<project_license>GPL-3.0-or-later</project_license>' packaging/wyndlet.metainfo.xml.in \
    || { echo "FAIL: the metainfo names no project licence" >&2; status=1; }

[ "$status" -eq 0 ] && echo "every file carries the licence"
exit "$status"
