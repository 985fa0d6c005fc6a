#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wyndlet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: Wyndlet against a bare Qt window of the same size (the
# floor no Qt program can beat), that window with one label (the floor for a
# window that shows text) and that window with the same stock widgets as
# Wyndlet's (the floor of its widgets), all headless, each started RUNS times
# (default 15), in turn so that a slow moment of the machine hits all four.
# Prints the medians and Wyndlet's ratios to the three floors, then the
# in-process timings of the secondary windows and the tabs.
#
#   bench/run.sh [RUNS]
set -euo pipefail

cd "$(dirname "$0")/.."

runs=${1:-15}
programs="bare label widgets wyndlet"

cmake --preset bench >/dev/null
cmake --build --preset bench --parallel 2 \
    --target bench_launch bench_startup_bare bench_startup_label bench_startup_widgets bench_startup_wyndlet \
    bench_windows >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir -m 700 "$out/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$out/runtime"
# The offscreen platform warns of every raise() it cannot do.
export QT_LOGGING_RULES='default.warning=false'
bin=build/bench/bench

# One run, as "shown_ms maxrss_kb main_ms application_ms window_ms cpu_ms".
run_once() {
    "$bin/bench_launch" "$bin/bench_startup_$1" | awk -F'[ =]' '/^shown_ms=/ { print $2, $4, $6, $8, $10, $12 }'
}

# The median of one column of a program's runs.
median() {
    cut -d' ' -f"$2" "$out/$1" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
range() {
    cut -d' ' -f"$2" "$out/$1" | sort -g | awk -v scale="$3" 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.1f-%.1f", lo / scale, hi / scale }'
}
row() {  # caption column scale
    local program value
    printf '%-31s' "$1"
    for program in $programs; do
        value=$(median "$program" "$2")
        printf ' %8.1f (%15s)' "$(awk -v v="$value" -v s="$3" 'BEGIN { print v / s }')" "$(range "$program" "$2" "$3")"
    done
    for program in bare label widgets; do
        printf ' %8.3f' "$(awk -v a="$(median wyndlet "$2")" -v b="$(median "$program" "$2")" 'BEGIN { print a / b }')"
    done
    echo
}

# A first run of each fills the page cache; it is not counted.
for program in $programs; do
    run_once "$program" >/dev/null
done
for ((i = 0; i < runs; ++i)); do
    for program in $programs; do
        line=$(run_once "$program")
        [ -n "$line" ] || { echo "bench_startup_$program reported nothing" >&2; exit 1; }
        echo "$line" >>"$out/$program"
    done
done

echo "Start-up, headless, median of $runs runs each (range in brackets), from the launcher's fork"
printf '%-31s %26s %26s %26s %26s %8s %8s %8s\n' "" "bare window" "window with a label" "same widgets" "Wyndlet" \
    "/bare" "/label" "/widgets"
row "first frame shown, ms" 1 1
row "peak memory (ru_maxrss), KiB" 2 1
row "processor time (user+sys), ms" 6 1
row "  main() entered, ms" 3 1
row "  QApplication constructed, ms" 4 1
row "  window constructed, ms" 5 1
echo
echo "Secondary windows and tabs, in one process"
"$bin/bench_windows" "$runs"
