#!/usr/bin/env bash
# A private PostgreSQL cluster for development and tests: no system service, no password, no
# network. The cluster lives in DIR, listens on a unix socket in DIR only (no TCP port at all),
# and holds one database, "board", with the schema of server/migrations applied.
#
#   server/cluster.sh start DIR    initdb when DIR is new, start, migrate; prints the DSN
#   server/cluster.sh stop DIR     fast shutdown
#   server/cluster.sh dsn DIR      prints the DSN of a started cluster
#
# PostgreSQL refuses to run as root; run as root, the cluster belongs to the "postgres" user that
# Debian's package makes, and DIR is handed to it.
# Python is Debian's own (/usr/bin/python3), which has Debian's psycopg2.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[[ -x "$bin/initdb" ]] || { echo "cluster: PostgreSQL is not installed (scripts/deps)" >&2; exit 1; }

command=${1:-}
dir=${2:-}
[[ -n "$command" && -n "$dir" ]] || { sed -n '2,11p' "${BASH_SOURCE[0]}" >&2; exit 2; }
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
data="$dir/data"

as_owner=()
if [[ $(id -u) -eq 0 ]]; then
    chown postgres: "$dir"
    as_owner=(runuser -u postgres --)
fi

dsn="host=$dir dbname=board user=board"
case "$command" in
    start)
        if [[ ! -f "$data/PG_VERSION" ]]; then
            "${as_owner[@]}" "$bin/initdb" -D "$data" -U board -A trust -E UTF8 --no-locale \
                >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
        fi
        # Only the socket in DIR: listen_addresses='' opens no TCP port.
        if ! "${as_owner[@]}" "$bin/pg_ctl" -D "$data" status >/dev/null 2>&1; then
            "${as_owner[@]}" "$bin/pg_ctl" -D "$data" -l "$dir/postgres.log" -w -s \
                -o "-c listen_addresses='' -k $dir -c max_connections=200" start
        fi
        if ! "${as_owner[@]}" "$bin/psql" -h "$dir" -U board -d postgres -tAc \
            "SELECT 1 FROM pg_database WHERE datname = 'board'" | grep -q 1; then
            "${as_owner[@]}" "$bin/createdb" -h "$dir" -U board board
        fi
        PYTHONPATH="$here" /usr/bin/python3 -m board.migrate --dsn "$dsn" >&2
        echo "$dsn"
        ;;
    stop)
        "${as_owner[@]}" "$bin/pg_ctl" -D "$data" status >/dev/null 2>&1 || exit 0
        "${as_owner[@]}" "$bin/pg_ctl" -D "$data" -m fast -w -s stop
        ;;
    dsn)
        echo "$dsn"
        ;;
    *)
        echo "cluster: unknown command '$command' (start, stop, dsn)" >&2
        exit 2
        ;;
esac
