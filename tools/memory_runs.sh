#!/bin/sh
# Plays RUNS runs of the windowed game under Xvfb and prints its anonymous resident memory
# (RssAnon of /proc/PID/status, in MB): on the main menu before the first run, during every run,
# and the growth over the runs; also the renderer the game chose and its threads. Extra
# arguments go to the game (--renderer gpu compares the OpenGL renderer).
#
#   tools/memory_runs.sh [BUILD_DIR] [RUNS] [GAME_ARGS...]   (defaults: build/release, 20)
#
# The main menu's free energy fills the store up to 100 (twenty runs); each run is started with
# the play button or the end-of-run menu's restart, given up through the pause menu after two
# seconds, and the next one is started. The store's energy at the end shows how many ran.
set -eu
build=${1:-build/release}
runs=${2:-20}
shift $(($# < 2 ? $# : 2))
game="$build/downspire"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

settle=4  # seconds of game time on the main menu before the first run
period=6  # seconds of game time per run
fps=60

# Runs the game for $1 seconds with the presses in $2 and the game arguments after $3, and
# samples it every quarter second into $3 as "seconds-since-start MB threads".
play() {
    seconds=$1
    presses=$2
    samples=$3
    shift 3
    data="$work/data-$seconds"
    mkdir -p "$data"
    # shellcheck disable=SC2086
    xvfb-run -a -s "-screen 0 1080x1920x24" "$game" --data-dir "$data" --seed 7 \
        --frames $((seconds * fps)) $presses "$@" >"$work/log.txt" 2>&1 &
    wrapper=$!
    pid=""
    while [ -z "$pid" ] && kill -0 "$wrapper" 2>/dev/null; do
        sleep 0.1
        # The game, not the child it asks about OpenGL in at the start.
        for p in $(pgrep -f -- "--data-dir $data" || true); do
            parent=$(awk '{ print $4 }' /proc/"$p"/stat 2>/dev/null || echo 0)
            [ "$(cat /proc/"$p"/comm 2>/dev/null)" = "downspire" ] &&
                [ "$(cat /proc/"$parent"/comm 2>/dev/null)" != "downspire" ] && pid=$p
        done
    done
    [ -n "$pid" ] || { echo "the game did not start" >&2; exit 1; }
    start=$(date +%s.%N)
    while kill -0 "$pid" 2>/dev/null; do
        mb=$(awk '/^RssAnon/ {printf "%.1f", $2 / 1024} /^Threads/ {printf " %d", $2}' \
            /proc/"$pid"/status 2>/dev/null || true)
        [ -n "$mb" ] && echo "$(echo "$(date +%s.%N) - $start" | bc) $mb"
        sleep 0.25
    done >"$samples"
    wait "$wrapper" || true
    energy=$(sqlite3 "$data/prefs.sqlite3" \
        "select value from prefs where key = 'Currency Energy'" 2>/dev/null || echo "?")
}

# The median of the samples between two moments (seconds since the game started): a figure of
# the steady state, clear of start-up peaks and of the teardown at the end.
between() {
    awk -v a="$2" -v b="$3" '$1 >= a && $1 < b { print $2 }' "$1" | sort -n |
        awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "?" }'
}

presses="--press TakeFreeEnergyPackageButton@1 --press RestartButton@$settle"
i=0
while [ "$i" -lt "$runs" ]; do
    t=$((settle + i * period))
    presses="$presses --press PauseButton@$((t + 2)) --press EndGameButton@$((t + 3))"
    presses="$presses --press EndGameMenuRestartButton@$((t + 5))"
    i=$((i + 1))
done
play $((settle + runs * period + 2)) "$presses" "$work/runs.txt" "$@"
grep -m 1 "drawing with" "$work/log.txt" || true
# Wall time runs a little ahead of game time (start-up): the windows lie within each stretch.
atStart=$(between "$work/runs.txt" $((settle - 2)) "$settle")
echo "RssAnon at the main menu: $atStart MB"
threads=$(awk -v a=$((settle - 2)) -v b="$settle" '$1 >= a && $1 < b { t = $3 } END { print t }' \
    "$work/runs.txt")
echo "threads at the main menu: $threads"
# The game keeps to game time only roughly in wall time: the run marks are approximate.
i=1
while [ "$i" -le "$runs" ]; do
    t=$((settle + (i - 1) * period))
    mb=$(between "$work/runs.txt" $((t + 1)) $((t + period)))
    echo "  run $i: $mb MB"
    [ "$i" -eq 1 ] && first=$mb
    atEnd=$mb
    i=$((i + 1))
done
echo "runs played: $(((100 - energy) / 5)) (energy left: $energy of 100)"
echo "growth from the main menu to run $runs: $(echo "$atEnd - $atStart" | bc) MB"
echo "growth from run 1 to run $runs: $(echo "$atEnd - $first" | bc) MB"
