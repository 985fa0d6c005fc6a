#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wyndlet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the number fuzzer with clang's libFuzzer (preset "fuzz", build/fuzz)
# and runs it for the given number of seconds in a single process, starting
# from the committed corpus. New inputs go to build/fuzz/corpus, a failing
# input to build/fuzz/artifacts. Prints libFuzzer's closing figures.
#
#   fuzz/run.sh SECONDS
set -euo pipefail

cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run.sh SECONDS}

packages=(clang libclang-rt-14-dev)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel 2

work=build/fuzz
mkdir -p "$work/corpus" "$work/artifacts"
log="$work/fuzz.log"

# The first corpus folder receives what the run finds; the committed seeds
# stay untouched. Leaks are checked, and any sanitizer report is a crash.
status=0
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
nice "$work/fuzz/wyndlet_fuzz_numbers" \
    -max_total_time="$seconds" \
    -print_final_stats=1 \
    -dict=fuzz/numbers.dict \
    -artifact_prefix="$work/artifacts/" \
    "$work/corpus" fuzz/corpus >"$log" 2>&1 || status=$?

echo "== last status lines"
grep -E '^#[0-9]+' "$log" | tail -n 3
echo "== final statistics"
grep -E '^stat::' "$log"
echo "== corpus: $(find "$work/corpus" -type f | wc -l) new inputs in $work/corpus, $(find fuzz/corpus -type f | wc -l) seeds in fuzz/corpus"
artifacts=$(find "$work/artifacts" -type f | wc -l)
echo "== crashes and other failing inputs: $artifacts in $work/artifacts"
if [ "$status" -ne 0 ]; then
    echo "== the fuzzer stopped with status $status; the end of $log:"
    tail -n 40 "$log"
fi
exit "$status"
