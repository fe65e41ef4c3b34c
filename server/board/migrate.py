"""Applies server/migrations/NNN_*.sql in order, each once, each in its own transaction.

The applied versions are kept in schema_migrations; a migration that fails leaves the database as
it was before it. Run by cluster.sh at every start, and by an operator before a new release.
"""
import argparse
import os
import re
import sys

import psycopg2

MIGRATIONS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "migrations")


def migrations():
    found = []
    for name in sorted(os.listdir(MIGRATIONS)):
        match = re.fullmatch(r"(\d{3})_[a-z0-9_]+\.sql", name)
        if match:
            found.append((int(match.group(1)), os.path.join(MIGRATIONS, name)))
    return found


def migrate(dsn):
    applied_now = []
    with psycopg2.connect(dsn) as conn:
        with conn.cursor() as cur:
            cur.execute("CREATE TABLE IF NOT EXISTS schema_migrations ("
                        " version integer PRIMARY KEY,"
                        " applied_at timestamptz NOT NULL DEFAULT now())")
        conn.commit()
        for version, path in migrations():
            with conn.cursor() as cur:
                # One migrator at a time: the lock is held to the end of the transaction.
                cur.execute("LOCK TABLE schema_migrations IN EXCLUSIVE MODE")
                cur.execute("SELECT 1 FROM schema_migrations WHERE version = %s", (version,))
                if cur.fetchone():
                    conn.commit()
                    continue
                with open(path, encoding="utf-8") as sql:
                    cur.execute(sql.read())
                cur.execute("INSERT INTO schema_migrations (version) VALUES (%s)", (version,))
            conn.commit()
            applied_now.append(version)
    return applied_now


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--dsn", required=True)
    args = parser.parse_args()
    applied = migrate(args.dsn)
    print("migrate: applied " + (", ".join(map(str, applied)) if applied else "nothing new"),
          file=sys.stderr)


if __name__ == "__main__":
    main()
