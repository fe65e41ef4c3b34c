#!/usr/bin/env bash
# SIGINT and SIGTERM end the windowed game cleanly: exit 0, the store closed, and the window's
# place written on the way out (proof that the normal end ran, not a kill). Also at the very
# start, while the game asks OpenGL in a child process, on a virtual X display (when Xvfb is
# there).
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

if ! command -v Xvfb >/dev/null; then
    echo "SIGINT and SIGTERM: exit 0, clean end (not tried during the OpenGL probe: no Xvfb)"
    exit 0
fi
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 360x712x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
for signal in INT TERM; do
    dir="$work/probe-$signal"
    # The probe's child lives a tenth of a second; a start where it was not seen is tried again.
    for attempt in $(seq 10); do
        rm -rf "$dir"
        env -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER DISPLAY=":$(cat "$work/display")" \
            SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan_x11.supp" \
            "$game" --data-dir "$dir" --seed 3 >"$work/out" 2>&1 &
        pid=$!
        seen=0
        for _ in $(seq 20000); do
            if pgrep -P "$pid" >/dev/null; then
                kill -s "$signal" "$pid"
                seen=1
                break
            fi
            kill -0 "$pid" 2>/dev/null || break
        done
        [[ $seen -eq 1 ]] || kill -s TERM "$pid"
        status=0
        wait "$pid" || status=$?
        # A display that refused the game's connection (Xvfb busy beside a parallel test run on
        # a small machine) says nothing of the signals: that start is tried again too.
        if grep -q "there is no display" "$work/out"; then
            seen=0
            continue
        fi
        [[ $seen -eq 1 ]] && break
    done
    if [[ $seen -ne 1 ]]; then
        echo "SIG$signal: the OpenGL probe's child was never seen in 10 starts; the last said:"
        cat "$work/out"
        exit 1
    fi
    if [[ $status -ne 0 || ! -s "$dir/window.txt" ]]; then
        echo "SIG$signal during the OpenGL probe: exit $status, expected 0 and a clean end"
        cat "$work/out"
        exit 1
    fi
done
echo "SIGINT and SIGTERM: exit 0, clean end, also during the OpenGL probe"
