#!/bin/sh
# The long balance guard: 2000 seeded runs of the greedy knight (seeds 1 … 2000) with the release
# build, their summary checked against bands four times tighter than the ctest guard's
# (tests/bots/balance_guard_test.cpp): at 2000 runs a median moves about a quarter as much from
# seed to seed as at 128, so here a change of a tenth in the drain, or a heart less a floor,
# leaves a band. Too long for every test run (about 20 s on 8 cores); run it before committing a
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

# (member, statistic, lowest, highest), from the report in docs/balance/. Seeds 2001 … 4000 and
# 4001 … 6000 gave median seconds 27.0 and 26.8, mean 27.7 and 27.7 (seeds 1 … 2000: 26.8 and
# 27.4), floor quartiles 11, 12, 14 in all three; the drain × 0.9 gives 27.9 and 28.9 s, × 1.1
# 25.3 and 25.9 s and a third quartile of 13.
BANDS = [
    ("floors", "q1", 11, 11),
    ("floors", "median", 12, 12),
    ("floors", "q3", 14, 14),
    ("time_alive", "median", 26.2, 27.5),
    ("time_alive", "mean", 26.8, 28.3),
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
