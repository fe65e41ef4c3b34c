"""A bounded load test of the whole service on this machine, on loopback: a private cluster, the
API and V verifier processes; R distinct seeded runs of a day's tower (downspire_replay_tool
daily) sent by many players at a steady rate, plus a tampered copy for every tenth. It waits
until every submission is judged and prints what became of them: none may be lost, none ranked
that did not re-simulate to its claim, and the verifications per second.

  /usr/bin/python3 server/tools/load_test.py --game build/release/downspire \
      --tool build/release/downspire_replay_tool --runs 400 --verifiers 8 --rate 40
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from board import harness  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True)
    parser.add_argument("--tool", required=True)
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--verifiers", type=int, default=4)
    parser.add_argument("--rate", type=float, default=20.0, help="submissions a second")
    parser.add_argument("--day", default="2026-06-01")
    args = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="downspire-load-")
    subprocess.run([args.tool, "daily", args.day, str(args.runs), folder], check=True,
                   capture_output=True)
    replays = []
    for i in range(1, args.runs + 1):
        with open(os.path.join(folder, "run-%d.replay" % i), encoding="utf-8") as f:
            replays.append(f.read())
    with open(os.path.join(folder, "tampered-score.replay"), encoding="utf-8") as f:
        tampered = f.read()
    frames = sum(int(r.split("\nend ")[1].split()[0]) for r in replays)
    print("load: %d runs, %.1f s of play each on average" %
          (len(replays), frames / len(replays) / 60.0))

    service = harness.Service(os.path.abspath(args.game), env={
        "BOARD_RATE_PER_ADDRESS": str(10 * args.runs + 100)})
    try:
        for _ in range(args.verifiers):
            service.start_verifier()
        start = time.monotonic()
        accepted, refused_at_once = [], 0
        for i, replay in enumerate(replays):
            due = start + i / args.rate
            time.sleep(max(0.0, due - time.monotonic()))
            player = "%016x" % (0xbeef0000 + i % 97)
            status, answer = service.submit(player, "load %d" % (i % 97), replay)
            if status == 202:
                accepted.append(answer["id"])
            else:
                refused_at_once += 1
            if i % 10 == 0:
                # The same tampered run from another player each time: the first is judged and
                # refused, the rest are refused at once as the same replay.
                status, answer = service.submit("%016x" % (0xbad00000 + i), "cheat", tampered)
                if status == 202:
                    accepted.append(answer["id"])
                else:
                    refused_at_once += 1
        sent = time.monotonic() - start
        settled = service.wait_settled(timeout=3600)
        wall = time.monotonic() - start
        states = dict(service.sql("SELECT state, count(*) FROM submissions GROUP BY state"))
        unverified = service.sql(
            "SELECT count(*) FROM submissions WHERE state = 'ranked' AND (score IS NULL OR "
            "end_hash IS NULL OR verified_at IS NULL)")[0][0]
        judged = service.sql(
            "SELECT extract(epoch FROM max(verified_at) - min(verified_at)), count(*) FROM "
            "submissions WHERE verified_at IS NOT NULL")[0]
        lost = len(accepted) - states.get("ranked", 0) - states.get("refused", 0)
        print("load: sent in %.1f s, all judged after %.1f s (settled: %s)" % (sent, wall, settled))
        print("load: accepted %d, refused at once %d, ranked %d, refused after verifying %d, "
              "lost %d, ranked unverified %d" %
              (len(accepted), refused_at_once, states.get("ranked", 0), states.get("refused", 0),
               lost, unverified))
        for reason, count in service.sql("SELECT left(reason, 60), count(*) FROM submissions "
                                         "WHERE state = 'refused' GROUP BY 1 ORDER BY 2 DESC"):
            print("load:   refused %d: %s" % (count, reason))
        span = float(judged[0] or 0.0)
        if span > 0:
            rate = judged[1] / span
            print("load: %.1f verifications a second on %d verifiers (%.2f a verifier)" %
                  (rate, args.verifiers, rate / args.verifiers))
        return 0 if settled and lost == 0 and unverified == 0 else 1
    finally:
        service.close()


if __name__ == "__main__":
    sys.exit(main())
