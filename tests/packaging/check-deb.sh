#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wyndlet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# check-deb.sh BUILD_FOLDER APP_ID
#
# Builds the Debian package of a built tree, unpacks it, checks what a desktop
# needs from it, and starts the unpacked program until its main window shows.
set -euo pipefail

build=$1
app_id=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# cpack does what the "package" target does after the build, but into a folder
# of its own, so a package the user built is left alone.
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack could not build the package"
fi
debs=("$work"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# What the package installs.
expected=(
    "usr/share/doc/wyndlet/copyright"
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    [ -s "$root/$file" ] || fail "the package lacks /$file"
done

# The licence terms in Debian's machine-readable form.
copyright="$root/usr/share/doc/wyndlet/copyright"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    || fail "the copyright file is not machine-readable"
grep -q '^License: GPL-3.0+$' "$copyright" || fail "the copyright file names no GPL-3.0+ licence"
! grep -q '@[A-Z_]*@' "$copyright" || fail "the copyright file has an unfilled placeholder"

# The desktop entry's Exec names the installed program.
entry="$root/usr/share/applications/$app_id.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -n "$exec_name" ] && [ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"

# The Qt libraries come from dpkg-shlibdeps, the font is named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 fonts-liberation2; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends does not name $package"
done
[ "$(dpkg-deb -f "$deb" Section)" = hamradio ] || fail "the package is not in section hamradio"

# The installed files as the desktop and AppStream read them.
report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] || fail "desktop-file-validate: $report"
bash "$here/validate-metainfo.sh" validate-tree "$root" || fail "appstreamcli validate-tree"

# Start the unpacked program on a virtual X display and wait for its main
# window to be mapped. The X class of the window must be the one that the
# desktop entry promises, or X11 desktops would not match it to the entry.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
runtime="$work/runtime"
mkdir -m 700 "$runtime"
cat >"$work/start.sh" <<'EOF'
program=$1 out=$2
"$program" 2>"$out/stderr" &
pid=$!
for _ in $(seq 600); do
    if xwininfo -name Wyndlet 2>/dev/null | grep -q 'Map State: IsViewable'; then
        xprop -name Wyndlet WM_CLASS >"$out/class"
        xprop -name Wyndlet _NET_WM_ICON | head -c 200 >"$out/icon"
        break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
EOF
env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/start.sh" "$root/usr/bin/$exec_name" "$work"

[ -s "$work/class" ] || fail "no window named Wyndlet was mapped within a minute; the program wrote: $(cat "$work/stderr")"
echo "$(cat "$work/class")"
grep -Eq ", \"$wm_class\"\$" "$work/class" || fail "the window's class is not StartupWMClass=$wm_class"
grep -q '_NET_WM_ICON(CARDINAL) = ' "$work/icon" || fail "the main window has no icon"
[ ! -s "$work/stderr" ] || fail "the program wrote: $(cat "$work/stderr")"
echo "the unpacked program showed its main window"
