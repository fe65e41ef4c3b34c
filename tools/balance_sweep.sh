#!/bin/sh
# The long balance guard: 2000 seeded runs of the greedy knight (seeds 1 … 2000) with the release
# build, their summary checked against bands four times tighter than the ctest guard's
# (tests/bots/balance_guard_test.cpp): at 2000 runs a median moves about a quarter as much from
# seed to seed as at 128, so these bands hold a reshuffle of the draws that the guard's do not,
# and the drain × 0.85 or × 1.15 (about 7 s on the median) leaves one. Too long for every test run (45 s on
# 8 cores); run it before committing a
# change to the tower, its pickups, the enemies or the bots, and regenerate docs/balance/ with
# the sweep it leaves in OUT when a band moves on purpose.
#
#   tools/balance_sweep.sh [BUILD_DIR] [OUT]   (defaults: build/release, balance-sweep)
set -eu
build=${1:-build/release}
out=${2:-balance-sweep}
"$build/downspire" sim --runs 2000 --seed 1 --bot greedy --jobs 0 --out "$out" >/dev/null
/usr/bin/python3 - "$out/summary.json" <<'PY'
import json
import sys

# (member, statistic, lowest, highest), from the report in docs/balance/ (seeds 1 … 2000: floor
# quartiles 15, 22, 25, median 65.1 s, mean 70.5 s). Fifteen disjoint sets of 128 seeds spread
# their mean seconds from 63.2 to 77.1, so 2000 runs hold a mean within about 1.5 s; the drain
# × 0.85 and × 1.15 moved the median by about 7 s on the tower before its last thorn strips.
BANDS = [
    ("floors", "q1", 15, 15),
    ("floors", "median", 21, 22),
    ("floors", "q3", 25, 25),
    ("time_alive", "median", 62.5, 67.5),
    ("time_alive", "mean", 68.5, 72.5),
]
summary = json.load(open(sys.argv[1]))
failed = 0
for member, statistic, low, high in BANDS:
    value = summary[member] if statistic is None else summary[member][statistic]
    name = member if statistic is None else f"{member} {statistic}"
    ok = low <= value <= high
    failed += 0 if ok else 1
    print(f"{'ok  ' if ok else 'OUT '} {name}: {value:g} (band {low:g} … {high:g})")
sys.exit(1 if failed else 0)
PY
