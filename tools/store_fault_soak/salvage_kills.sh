#!/usr/bin/env bash
# Kills the game at every file-changing system call of a start that salvages a damaged store
# (each write, sync, rename, removal and file creation, in turn, by strace's fault injection),
# then starts it again: the values that could be read from the damaged file must be there, and
# the store must pass SQLite's integrity check.
#
#   tools/store_fault_soak/salvage_kills.sh GAME
#
# Needs strace and sqlite3. Prints one line per loss and a summary; exit code 0 when none.
set -euo pipefail
# LeakSanitizer cannot run under ptrace; a sanitized game runs without it here.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
calls=(write pwrite64 fsync fdatasync rename renameat renameat2 unlink unlinkat openat ftruncate)
traced=$(IFS=,; echo "${calls[*]}")

# A store of a few values, its key index cut off: what the next start salvages.
cat >"$work/save.scn" <<'SCRIPT'
store "Currency Coin" = 1234
store "Currency Crystal" = 77
store "High Score" = 9
start
SCRIPT
printf 'start\n' >"$work/start.scn"
cat >"$work/check.scn" <<'SCRIPT'
expect store "Currency Coin" = 1234
expect store "Currency Crystal" = 77
expect store "High Score" = 9
SCRIPT
"$game" scenario "$work/save.scn" --data-dir "$work/fixture" >/dev/null 2>&1
truncate -s 8192 "$work/fixture/prefs.sqlite3"

fresh() {
    rm -rf "$work/d"
    mkdir "$work/d"
    cp "$work/fixture/prefs.sqlite3" "$work/d/"
}

fresh
strace -f -qq -o "$work/trace" -e trace="$traced" \
    "$game" scenario "$work/start.scn" --data-dir "$work/d" >/dev/null 2>&1
points=0
lost=0
for call in "${calls[@]}"; do
    count=$(grep -cE "^[0-9]+ +$call\(" "$work/trace" || true)
    for ((i = 1; i <= count; i++)); do
        fresh
        (strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:signal=KILL:when=$i" \
            "$game" scenario "$work/start.scn" --data-dir "$work/d" >/dev/null 2>&1 || true)
        points=$((points + 1))
        if ! "$game" scenario "$work/check.scn" --data-dir "$work/d" >"$work/out" 2>&1 ||
            [[ $(sqlite3 "$work/d/prefs.sqlite3" 'PRAGMA integrity_check') != ok ]]; then
            lost=$((lost + 1))
            echo "killed at $call #$i: $(grep -m1 expected "$work/out" || echo 'the store fails its check')"
        fi
    done
done
echo "$points kill points during a salvage: $lost lost the salvaged values"
[[ $lost -eq 0 ]]
