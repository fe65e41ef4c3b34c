"""A verifier: takes one job at a time from the queue, re-simulates its replay with the game
itself (`downspire replay --verify --json`) and ranks it only when the re-simulation ends exactly
where the replay claims: the same score, floor, frame count and state hash.

Verifiers keep no state of their own, so any number of them may run, on any machines that reach
the database. A job is taken with SELECT ... FOR UPDATE SKIP LOCKED (two verifiers never take
the same one) under a lease with a token: a verifier killed in the middle of a job simply never
finishes it, the lease runs out and the next verifier takes it again; a verifier whose lease ran
out cannot write over the verdict of the one that took the job after it. A job whose
re-simulation fails or times out MAX_ATTEMPTS times is refused, never ranked.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time
import uuid

import psycopg2

from . import limits, store

TAKE = (
    "SELECT id FROM submissions "
    "WHERE state = 'queued' OR (state = 'verifying' AND lease_until < now()) "
    "ORDER BY id LIMIT 1 FOR UPDATE SKIP LOCKED"
)


def take_job(conn):
    """The id, replay and lease token of the next job, or None when the queue is empty."""
    with conn.cursor() as cur:
        cur.execute(TAKE)
        row = cur.fetchone()
        if not row:
            conn.commit()
            return None
        token = str(uuid.uuid4())
        cur.execute(
            "UPDATE submissions SET state = 'verifying', attempts = attempts + 1, "
            "lease_token = %s, lease_until = now() + make_interval(secs => %s) "
            "WHERE id = %s RETURNING replay, attempts, player_id, display_name, received_at",
            (token, limits.LEASE_SECONDS, row[0]),
        )
        replay, attempts, player, name, received = cur.fetchone()
    conn.commit()
    return {"id": row[0], "replay": replay, "attempts": attempts, "token": token,
            "player": player, "name": name, "received": received}


def simulate(game, replay_text):
    """The game's verdict on a replay, as a dict; None when the game itself failed or timed out."""
    with tempfile.NamedTemporaryFile("w", suffix=".replay", encoding="utf-8", delete=False) as f:
        f.write(replay_text)
        path = f.name
    try:
        done = subprocess.run([game, "replay", "--verify", "--json", path], capture_output=True,
                              text=True, timeout=limits.VERIFY_TIMEOUT_SECONDS, check=False)
    except subprocess.TimeoutExpired:
        return None
    finally:
        os.unlink(path)
    if done.returncode not in (0, 1, 2):
        return None
    try:
        verdict = json.loads(done.stdout.strip().splitlines()[-1])
    except (ValueError, IndexError):
        return None
    return verdict if isinstance(verdict, dict) and "verdict" in verdict else None


def judge(verdict):
    """(ranked, reason): ranked only for a match whose re-simulated end equals the claimed one."""
    kind = verdict.get("verdict")
    if kind == "unplayable":
        return False, "the replay cannot be played: " + str(verdict.get("error", ""))[:300]
    claimed, got = verdict.get("claimed"), verdict.get("got")
    if not isinstance(claimed, dict) or not isinstance(got, dict):
        return False, "the replay could not be re-simulated"
    fields = ("score", "floor", "frames", "hash")
    differ = [f for f in fields if claimed.get(f) != got.get(f)]
    if kind != "match" or differ:
        return False, "the re-simulated run differs from the claim in " + ", ".join(
            differ or ["its end"]) + ": claimed " + json.dumps(claimed) + ", got " + json.dumps(got)
    return True, None


def finish(conn, job, verdict):
    """Writes the verdict, if the job is still ours. Returns the new state or None."""
    ranked, reason = judge(verdict) if verdict else (None, None)
    with conn.cursor() as cur:
        cur.execute("SELECT state, lease_token FROM submissions WHERE id = %s FOR UPDATE",
                    (job["id"],))
        state, token = cur.fetchone()
        if state != "verifying" or str(token) != job["token"]:
            conn.commit()
            return None  # the lease ran out and another verifier has the job
        if verdict is None:
            # The game failed or took too long: another try, or refused after the last.
            if job["attempts"] >= limits.MAX_ATTEMPTS:
                cur.execute("UPDATE submissions SET state = 'refused', verified_at = now(), "
                            "reason = %s, lease_token = NULL, lease_until = NULL WHERE id = %s",
                            ("the replay could not be re-simulated in time", job["id"]))
                conn.commit()
                return "refused"
            cur.execute("UPDATE submissions SET state = 'queued', lease_token = NULL, "
                        "lease_until = NULL WHERE id = %s", (job["id"],))
            conn.commit()
            return "queued"
        got = verdict.get("got") or {}
        daily = verdict.get("daily")
        # A tower of a day still to come is no daily try (a chance collision of seeds).
        if daily is not None and daily > job["received"].date().isoformat():
            daily = None
        if ranked:
            cur.execute("SELECT 1 FROM submissions WHERE state = 'ranked' AND seed = %s AND "
                        "frames = %s AND end_hash = %s",
                        (verdict.get("seed"), got.get("frames"), got.get("hash")))
            if cur.fetchone():
                ranked, reason = False, "the same run was already ranked"
        cur.execute(
            "UPDATE submissions SET state = %s, reason = %s, verified_at = now(), "
            "lease_token = NULL, lease_until = NULL, version = %s, seed = %s, run_code = %s, "
            "daily = %s, score = %s, floor = %s, frames = %s, end_hash = %s WHERE id = %s",
            ("ranked" if ranked else "refused", reason, verdict.get("version"),
             verdict.get("seed"), verdict.get("run_code"), daily, got.get("score"),
             got.get("floor"), got.get("frames"), got.get("hash"), job["id"]),
        )
        if ranked:
            boards = [store.code_board(verdict["run_code"])]
            if daily:
                boards.append(store.day_board(daily))
            for board in boards:
                store.raise_best(cur, board, job["player"], job["name"], got["score"],
                                 got["floor"], job["id"])
    conn.commit()
    return "ranked" if ranked else "refused"


def run(dsn, game, once=False, idle_sleep=0.2, log=sys.stderr):
    conn = psycopg2.connect(dsn)
    try:
        while True:
            job = take_job(conn)
            if job is None:
                if once:
                    return
                time.sleep(idle_sleep)
                continue
            try:
                state = finish(conn, job, simulate(game, job["replay"]))
            except psycopg2.IntegrityError:
                # Another verifier ranked the same run a moment ago: this job's lease runs out
                # and its next verification refuses it as the same run.
                conn.rollback()
                state = "left to its lease"
            print(f"verifier: submission {job['id']}: {state}", file=log, flush=True)
    finally:
        conn.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dsn", required=True)
    parser.add_argument("--game", required=True, help="the downspire binary of the release")
    parser.add_argument("--once", action="store_true", help="stop when the queue is empty")
    args = parser.parse_args()
    run(args.dsn, args.game, once=args.once)


if __name__ == "__main__":
    main()
