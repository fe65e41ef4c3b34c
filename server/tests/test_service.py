"""The leaderboard service end to end on loopback: a private cluster, the API and verifier
processes running the game's own binary. Seeded runs of a day's tower are submitted, verified and
read back; tampered, malformed, oversized and repeated submissions are refused with a reason; a
verifier killed in the middle of a job loses nothing; a burst of submissions from many players
ends with every one judged and nothing ranked that did not re-simulate to its claim.

Needs DOWNSPIRE_GAME (the game binary) and DOWNSPIRE_REPLAY_TOOL (downspire_replay_tool)."""
import os
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from board import harness, names  # noqa: E402

DAY = "2026-06-01"  # a past day: a tower of a day still to come is no daily try
GAME = os.environ.get("DOWNSPIRE_GAME", "")
TOOL = os.environ.get("DOWNSPIRE_REPLAY_TOOL", "")
PLAYERS = ["a1" * 8, "b2" * 8, "c3" * 8, "d4" * 8]


def junk(i):
    return "downspire-replay 1\nversion 0.1.0\nnot a line of a replay %d\n" % i


class ServiceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not GAME or not TOOL:
            raise unittest.SkipTest("DOWNSPIRE_GAME and DOWNSPIRE_REPLAY_TOOL are not set")
        cls.replays_dir = tempfile.mkdtemp(prefix="downspire-daily-")
        subprocess.run([TOOL, "daily", DAY, "5", cls.replays_dir], check=True,
                       capture_output=True)

        def read(name):
            with open(os.path.join(cls.replays_dir, name), encoding="utf-8") as f:
                return f.read()
        cls.runs = [read("run-%d.replay" % i) for i in range(1, 5)]
        cls.spare = read("run-5.replay")  # sent only in the test of a killed verifier
        cls.tampered = {kind: read("tampered-%s.replay" % kind)
                        for kind in ("score", "input", "seed")}
        cls.service = harness.Service(GAME, env={"BOARD_LEASE_SECONDS": "2",
                                                 "BOARD_RATE_PER_PLAYER": "12"})
        cls.service.start_verifier()
        cls.service.start_verifier()

    @classmethod
    def tearDownClass(cls):
        cls.service.close()

    def state(self, sid):
        return self.service.request("GET", "/api/submission/%d" % sid)[1]

    def test_1_runs_are_verified_and_ranked_and_read_back(self):
        s = self.service
        ids = []
        for i, replay in enumerate(self.runs):
            status, answer = s.submit(PLAYERS[i % 2], "Player\t%d\x07  one" % i, replay)
            self.assertEqual(status, 202, answer)
            ids.append(answer["id"])
        self.assertTrue(s.wait_settled())
        for sid in ids:
            self.assertEqual(self.state(sid)["state"], "ranked", self.state(sid))
        status, board = s.request("GET", "/api/board/day/%s?n=5&player=%s" % (DAY, PLAYERS[0]))
        self.assertEqual(status, 200)
        # Each player's best only, best first.
        self.assertEqual(board["players"], 2)
        scores = [e["score"] for e in board["top"]]
        self.assertEqual(scores, sorted(scores, reverse=True))
        self.assertEqual(len(scores), 2)
        self.assertTrue(all(e["name"].startswith("Player ") and "\t" not in e["name"]
                            for e in board["top"]))
        self.assertIn(board["you"]["place"], (1, 2))
        # The game reads the text form.
        status, text = s.request("GET", "/api/board/day/%s?player=%s&format=text" %
                                 (DAY, PLAYERS[1]))
        self.assertEqual(status, 200)
        lines = text.splitlines()
        self.assertEqual(lines[0], "board day:" + DAY)
        self.assertEqual(lines[1], "players 2")
        self.assertRegex(lines[3], r"^entry 1 \d+ \d+ Player \d one$")
        # The run code's board has the same runs; the page shows them.
        code = self.state(ids[0])["run_code"]
        self.assertEqual(s.request("GET", "/api/board/code/" + code)[1]["players"], 2)
        status, page = s.request("GET", "/board/" + DAY)
        self.assertEqual(status, 200)
        for entry in board["top"]:
            self.assertIn("<td>%s</td><td>%d</td>" % (entry["name"], entry["score"]), page)

    def test_2_the_same_replay_twice_is_one_entry(self):
        s = self.service
        status, first = s.submit(PLAYERS[2], "twice", self.runs[0].replace("\n", "\n", 1))
        # Run 1 was sent by player A in test 1: another player cannot send it again.
        self.assertEqual(status, 409, first)
        self.assertIn("already submitted", first["reason"])
        status, again = s.submit(PLAYERS[0], "again", self.runs[0])
        self.assertEqual(status, 200, again)  # a resend after a lost answer
        self.assertEqual(again["status"], "received")
        self.assertEqual(s.sql("SELECT count(*) FROM submissions WHERE replay_sha256 = "
                               "sha256(convert_to(%s, 'UTF8'))", (self.runs[0],))[0][0], 1)

    def test_3_tampered_replays_are_refused(self):
        s = self.service
        ids = {}
        for kind, replay in self.tampered.items():
            status, answer = s.submit(PLAYERS[3], "cheat", replay)
            self.assertEqual(status, 202, answer)
            ids[kind] = answer["id"]
        self.assertTrue(s.wait_settled())
        for kind, sid in ids.items():
            answer = self.state(sid)
            self.assertEqual(answer["state"], "refused", (kind, answer))
            self.assertIn("differs from the claim", answer["reason"])
        self.assertIn("score", self.state(ids["score"])["reason"])
        status, board = s.request("GET", "/api/board/day/%s?player=%s" % (DAY, PLAYERS[3]))
        self.assertIsNone(board["you"])

    def test_4_malformed_and_oversized_submissions_are_refused(self):
        s = self.service
        cases = [
            (b"not json", 400, "not JSON"),
            (b"[1, 2]", 400, "not a JSON object"),
            (b'{"player": "XYZ", "replay": "downspire-replay 1"}', 400, "player id"),
            (b'{"player": "%s", "replay": 5}' % PLAYERS[0].encode(), 400, "not a downspire"),
            (b'{"player": "%s", "replay": "%s"}' % (PLAYERS[0].encode(),
                                                   b"downspire-replay " + b"x" * 600000),
             413, "larger than"),
        ]
        for raw, status, says in cases:
            got, answer = s.request("POST", "/api/submit", raw=raw)
            self.assertEqual(got, status, (raw[:40], answer))
            self.assertIn(says, answer["reason"])
        status, answer = s.submit(PLAYERS[0], "junk", junk(0))
        self.assertEqual(status, 202)
        self.assertTrue(s.wait_settled())
        answer = self.state(answer["id"])
        self.assertEqual(answer["state"], "refused")
        self.assertIn("cannot be played", answer["reason"])
        self.assertEqual(s.request("GET", "/api/board/day/2026-02-30")[0], 400)
        self.assertEqual(s.request("GET", "/api/board/code/" +
                                   urllib.parse.quote("'; DROP TABLE bests; --"))[0], 400)

    def test_5_rates_are_bounded_per_player(self):
        s = self.service
        player = "e5" * 8
        answers = [s.submit(player, "busy", junk(100 + i))[0] for i in range(13)]
        self.assertEqual(answers[:12], [202] * 12)
        self.assertEqual(answers[12], 429)
        self.assertTrue(s.wait_settled())

    def test_6_a_verifier_killed_mid_job_loses_nothing(self):
        s = self.service
        for process in list(s.verifiers):
            s.kill(process)
        s.verifiers.clear()
        self.addCleanup(s.start_verifier)
        self.addCleanup(s.start_verifier)
        # A verifier whose "game" never finishes holds the job until it is killed.
        hang = os.path.join(s.dir, "hang.sh")
        with open(hang, "w") as f:
            f.write("#!/bin/sh\nsleep 60\n")
        os.chmod(hang, 0o755)
        status, answer = s.submit(PLAYERS[2], "patient", self.spare)
        self.assertEqual(status, 202, answer)
        sid = answer["id"]
        stuck = s.start_verifier(game=hang)
        end = time.monotonic() + 20
        while self.state(sid)["state"] != "verifying" and time.monotonic() < end:
            time.sleep(0.05)
        self.assertEqual(self.state(sid)["state"], "verifying")
        s.kill(stuck)
        s.verifiers.remove(stuck)
        s.start_verifier()
        self.assertTrue(s.wait_settled())
        self.assertEqual(self.state(sid)["state"], "ranked")
        self.assertEqual(s.sql("SELECT attempts FROM submissions WHERE id = %s", (sid,))[0][0], 2)

    def test_7_a_burst_from_many_players_is_judged_whole(self):
        s = self.service
        sent = []
        for i in range(24):
            player = "%016x" % (0xf00d0000 + i)
            status, answer = s.submit(player, "burst %d" % i, junk(1000 + i))
            self.assertEqual(status, 202, answer)
            sent.append(answer["id"])
        self.assertTrue(s.wait_settled())
        states = dict(s.sql("SELECT id, state FROM submissions WHERE id = ANY(%s)", (sent,)))
        self.assertEqual(sorted(states), sorted(sent))  # none lost
        self.assertEqual(set(states.values()), {"refused"})
        # Nothing anywhere is ranked without a re-simulated end equal to its own claim.
        self.assertEqual(s.sql("SELECT count(*) FROM submissions WHERE state = 'ranked' AND "
                               "(score IS NULL OR end_hash IS NULL OR verified_at IS NULL)")[0][0],
                         0)
        self.assertEqual(s.sql("SELECT count(*) FROM bests b JOIN submissions s ON "
                               "s.id = b.submission_id WHERE s.state <> 'ranked'")[0][0], 0)


class NamesTest(unittest.TestCase):
    def test_display_names_are_printable_and_bounded(self):
        cases = [
            ("Ada", "Ada"),
            ("  two   spaces  ", "two spaces"),
            ("tab\tand\nnewline", "tab and newline"),
            ("\x1b[31mred\x1b[0m", "[31mred [0m"),
            ("é ü 漢字 ok", "ok"),
            ("x" * 40, "x" * 16),
            ("", "PLAYER A1A1"),
            ("\u202e\u200b", "PLAYER A1A1"),
            (None, "PLAYER A1A1"),
        ]
        for given, shown in cases:
            self.assertEqual(names.display_name(given, PLAYERS[0]), shown, repr(given))

    def test_player_ids(self):
        for good in ("0" * 16, "abcdef0123456789", "f" * 64):
            self.assertTrue(names.valid_player_id(good), good)
        for bad in ("0" * 15, "f" * 65, "ABCDEF0123456789", "abcdef012345678g", 12, None):
            self.assertFalse(names.valid_player_id(bad), bad)


if __name__ == "__main__":
    unittest.main()
