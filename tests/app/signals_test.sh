#!/usr/bin/env bash
# SIGINT and SIGTERM end the windowed game cleanly: exit 0, the store closed, and the window's
# place written on the way out (proof that the normal end ran, not a kill).
# Usage: signals_test.sh PATH/TO/downspire
set -euo pipefail
# Job control: without it a background job starts with SIGINT ignored, as no game would be.
set -m

game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for signal in INT TERM; do
    dir="$work/$signal"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --data-dir "$dir" --seed 3 \
        >"$work/out" 2>&1 &
    pid=$!
    # Up to 30 s for the store to appear (slow under the sanitizers), then a moment of play.
    for _ in $(seq 300); do
        [[ -s "$dir/prefs.sqlite3" ]] && break
        sleep 0.1
    done
    sleep 1
    kill -s "$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    if [[ $status -ne 0 ]]; then
        echo "SIG$signal: exit $status, expected 0"
        cat "$work/out"
        exit 1
    fi
    if [[ ! -s "$dir/window.txt" ]]; then
        echo "SIG$signal: the game did not end through its normal path (no window.txt)"
        cat "$work/out"
        exit 1
    fi
done
echo "SIGINT and SIGTERM: exit 0, clean end"
