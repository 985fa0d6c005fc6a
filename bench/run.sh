#!/usr/bin/env bash
# Start-up benchmark: Wyndlet against a bare Qt window of the same size (the
# floor no Qt program can beat) and against that window with one label (the
# floor for a window that shows text), all headless, each started RUNS times
# (default 15), in turn so that a slow moment of the machine hits all three.
# Prints the medians and Wyndlet's ratios to both floors, then the in-process
# timings of the secondary windows and the tabs.
#
#   bench/run.sh [RUNS]
set -euo pipefail

cd "$(dirname "$0")/.."

runs=${1:-15}

cmake --preset bench >/dev/null
cmake --build --preset bench --parallel 2 \
    --target bench_launch bench_startup_bare bench_startup_label bench_startup_wyndlet bench_windows >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir -m 700 "$out/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$out/runtime"
# The offscreen platform warns of every raise() it cannot do.
export QT_LOGGING_RULES='default.warning=false'
bin=build/bench/bench

# One run, as "shown_ms maxrss_kb main_ms application_ms window_ms".
run_once() {
    "$bin/bench_launch" "$bin/bench_startup_$1" | awk -F'[ =]' '/^shown_ms=/ { print $2, $4, $6, $8, $10 }'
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
    for program in bare label wyndlet; do
        value=$(median "$program" "$2")
        printf ' %7.1f (%11s)' "$(awk -v v="$value" -v s="$3" 'BEGIN { print v / s }')" "$(range "$program" "$2" "$3")"
    done
    printf ' %6.2f %6.2f\n' \
        "$(awk -v a="$(median wyndlet "$2")" -v b="$(median bare "$2")" 'BEGIN { print a / b }')" \
        "$(awk -v a="$(median wyndlet "$2")" -v b="$(median label "$2")" 'BEGIN { print a / b }')"
}

# A first run of each fills the page cache; it is not counted.
run_once bare >/dev/null
run_once label >/dev/null
run_once wyndlet >/dev/null
for ((i = 0; i < runs; ++i)); do
    for program in bare label wyndlet; do
        line=$(run_once "$program")
        [ -n "$line" ] || { echo "bench_startup_$program reported nothing" >&2; exit 1; }
        echo "$line" >>"$out/$program"
    done
done

echo "Start-up, headless, median of $runs runs each (range in brackets), from the launcher's fork"
printf '%-31s %21s %21s %21s %6s %6s\n' "" "bare window" "window with a label" "Wyndlet" "/bare" "/label"
row "first frame shown, ms" 1 1
row "peak memory (ru_maxrss), MiB" 2 1024
row "  main() entered, ms" 3 1
row "  QApplication constructed, ms" 4 1
row "  window constructed, ms" 5 1
echo
echo "Secondary windows and tabs, in one process"
"$bin/bench_windows" "$runs"
