"""The HTTP API of the leaderboard (JSON), and a page that shows a board.

  POST /api/submit              {"player": ID, "name": NAME, "replay": TEXT}
        202 {"status": "queued", "id": N}          taken; a verifier will judge it
        200 {"status": "received", "id": N, ...}   this player sent this replay before (a resend
                                                   after a lost answer is no second entry)
        400 / 409 / 413 / 429 {"status": "refused", "reason": ...}
  GET  /api/submission/N        its state, and the reason when refused
  GET  /api/board/day/YYYY-MM-DD?n=10&player=ID    the day's tower: top n, players, your place
  GET  /api/board/code/CODE?n=10&player=ID         the same for a run code
        (either with &format=text: the same as lines, for the game's small client)
  GET  /board[/YYYY-MM-DD]      the page of a day's board (today's by default)
  GET  /health

The process keeps nothing between requests (rate limits are counted in the database), so any
number of them may run behind a load balancer.
"""
import argparse
import datetime
import html
import json
import re
import sys
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import psycopg2
import psycopg2.errors
import psycopg2.pool

from . import limits, names, store

DATE = re.compile(r"\d{4}-\d{2}-\d{2}")
RUN_CODE = re.compile(r"[2-9A-HJKMNP-TV-Z]{5}-[2-9A-HJKMNP-TV-Z]{5}-[2-9A-HJKMNP-TV-Z]{4}")


class Refusal(Exception):
    def __init__(self, status, reason):
        super().__init__(reason)
        self.status = status
        self.reason = reason


def parse_date(text):
    if not DATE.fullmatch(text):
        return None
    try:
        return datetime.date.fromisoformat(text).isoformat()
    except ValueError:
        return None


def submit(conn, body, address):
    try:
        data = json.loads(body.decode("utf-8"))
    except (UnicodeDecodeError, ValueError):
        raise Refusal(400, "the body is not JSON")
    if not isinstance(data, dict):
        raise Refusal(400, "the body is not a JSON object")
    player, replay = data.get("player"), data.get("replay")
    if not names.valid_player_id(player):
        raise Refusal(400, "the player id is not 16 to 64 lower-case hexadecimal digits")
    if not isinstance(replay, str) or not replay.startswith("downspire-replay "):
        raise Refusal(400, "the replay is not a downspire replay")
    if len(replay.encode("utf-8")) > limits.MAX_REPLAY_BYTES:
        raise Refusal(413, "the replay is larger than %d bytes" % limits.MAX_REPLAY_BYTES)
    name = names.display_name(data.get("name"), player)
    digest = store.replay_digest(replay)
    with conn.cursor() as cur:
        cur.execute("SELECT id, player_id, state, reason FROM submissions "
                    "WHERE replay_sha256 = %s", (digest,))
        known = cur.fetchone()
        if known:
            if known[1] != player:
                raise Refusal(409, "this replay was already submitted")
            return 200, {"status": "received", "id": known[0], "state": known[2],
                         "reason": known[3]}
        window = limits.RATE_WINDOW_SECONDS
        for column, value, most in (("player_id", player, limits.RATE_PER_PLAYER),
                                    ("address", address, limits.RATE_PER_ADDRESS)):
            cur.execute("SELECT count(*) FROM submissions WHERE " + column + " = %s AND "
                        "received_at > now() - make_interval(secs => %s)", (value, window))
            if cur.fetchone()[0] >= most:
                raise Refusal(429, "too many submissions from this %s; try again later" %
                              ("player" if column == "player_id" else "address"))
        try:
            cur.execute("INSERT INTO submissions (replay_sha256, replay, player_id, "
                        "display_name, address) VALUES (%s, %s, %s, %s, %s) RETURNING id",
                        (digest, replay, player, name, address))
        except psycopg2.errors.UniqueViolation:
            # The same replay at the same moment from another request: the first one counts.
            conn.rollback()
            raise Refusal(409, "this replay was already submitted")
        new_id = cur.fetchone()[0]
    conn.commit()
    return 202, {"status": "queued", "id": new_id}


def submission(conn, sid):
    with conn.cursor() as cur:
        cur.execute("SELECT state, reason, score, floor, daily, run_code FROM submissions "
                    "WHERE id = %s", (sid,))
        row = cur.fetchone()
    conn.commit()
    if not row:
        return 404, {"status": "unknown"}
    state, reason, score, floor, daily, code = row
    return 200, {"id": sid, "state": state, "reason": reason, "score": score, "floor": floor,
                 "daily": daily.isoformat() if daily else None, "run_code": code}


def board_view(conn, board, query):
    try:
        count = max(1, min(limits.MAX_TOP, int(query.get("n", ["10"])[0])))
    except ValueError:
        raise Refusal(400, "n is not a number")
    player = query.get("player", [None])[0]
    if player is not None and not names.valid_player_id(player):
        raise Refusal(400, "the player id is not 16 to 64 lower-case hexadecimal digits")
    with conn.cursor() as cur:
        view = {"board": board, "top": store.top(cur, board, count),
                "players": store.players(cur, board)}
        view["you"] = store.place(cur, board, player) if player else None
    conn.commit()
    return view


def board_text(view):
    lines = ["board " + view["board"], "players %d" % view["players"],
             "place %d" % (view["you"]["place"] if view["you"] else 0)]
    lines += ["entry %d %d %d %s" % (e["place"], e["score"], e["floor"], e["name"])
              for e in view["top"]]
    return "\n".join(lines) + "\n"


def board_page(view, date):
    rows = "".join(
        "<tr><td>%d</td><td>%s</td><td>%d</td><td>%d</td>"
        "<td><a href=\"/api/replay/%d\">replay</a></td></tr>" %
        (e["place"], html.escape(e["name"]), e["score"], e["floor"], e["submission"])
        for e in view["top"])
    return ("<!doctype html><html><head><meta charset=\"utf-8\"><title>downspire: %s</title>"
            "<style>body{font-family:sans-serif;background:#15141c;color:#eee;margin:2em}"
            "table{border-collapse:collapse}td,th{padding:.3em 1em;text-align:right}"
            "td:nth-child(2),th:nth-child(2){text-align:left}a{color:#f3c96b}</style></head>"
            "<body><h1>Today's tower %s</h1><p>%d players. Every run here was re-played by "
            "the server from its replay.</p><table><tr><th>#</th><th>name</th><th>score</th>"
            "<th>floor</th><th></th></tr>%s</table></body></html>" %
            (date, date, view["players"], rows or "<tr><td colspan=5>no verified run yet</td></tr>"))


class Handler(BaseHTTPRequestHandler):
    server_version = "downspire-board/1"
    protocol_version = "HTTP/1.1"
    # A client that sends nothing for this long loses its connection (and its thread).
    timeout = 15

    def log_message(self, fmt, *args):  # one line a request, to stderr, without the body
        if self.server.verbose:
            super().log_message(fmt, *args)

    def address(self):
        if self.server.trust_proxy:
            forwarded = self.headers.get("X-Forwarded-For", "")
            if forwarded:
                return forwarded.split(",")[-1].strip()[:64]
        return self.client_address[0]

    def send(self, status, payload, content_type="application/json"):
        body = payload if isinstance(payload, bytes) else (
            payload if isinstance(payload, str) else json.dumps(payload) + "\n").encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type + "; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def with_conn(self, work):
        conn = self.server.pool.getconn()
        try:
            return work(conn)
        except Refusal:
            conn.rollback()
            raise
        except psycopg2.Error:
            conn.rollback()
            raise Refusal(503, "the board's database is not available")
        finally:
            self.server.pool.putconn(conn)

    def do_POST(self):
        try:
            if urllib.parse.urlsplit(self.path).path != "/api/submit":
                raise Refusal(404, "no such address")
            try:
                length = int(self.headers.get("Content-Length", ""))
            except ValueError:
                raise Refusal(411, "a submission needs its Content-Length")
            if length < 0 or length > limits.MAX_BODY_BYTES:
                self.close_connection = True  # the body is not read
                raise Refusal(413, "the submission is larger than %d bytes" %
                              limits.MAX_BODY_BYTES)
            body = self.rfile.read(length)
            status, payload = self.with_conn(lambda conn: submit(conn, body, self.address()))
            self.send(status, payload)
        except Refusal as refusal:
            self.send(refusal.status, {"status": "refused", "reason": refusal.reason})

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query, max_num_fields=8)
        parts = [p for p in url.path.split("/") if p]
        try:
            if parts == ["health"]:
                self.send(200, {"status": "ok"})
            elif len(parts) == 3 and parts[:2] == ["api", "submission"] and parts[2].isdigit():
                self.send(*self.with_conn(lambda conn: submission(conn, int(parts[2]))))
            elif len(parts) == 3 and parts[:2] == ["api", "replay"] and parts[2].isdigit():
                self.send_replay(int(parts[2]))
            elif len(parts) == 4 and parts[:3] in (["api", "board", "day"],
                                                   ["api", "board", "code"]):
                board = self.board_name(parts[2], parts[3])
                view = self.with_conn(lambda conn: board_view(conn, board, query))
                if query.get("format", [""])[0] == "text":
                    self.send(200, board_text(view), "text/plain")
                else:
                    self.send(200, view)
            elif parts[:1] == ["board"] and len(parts) <= 2:
                date = parse_date(parts[1]) if len(parts) == 2 else \
                    datetime.datetime.now(datetime.timezone.utc).date().isoformat()
                if not date:
                    raise Refusal(404, "not a date")
                view = self.with_conn(lambda conn: board_view(conn, store.day_board(date),
                                                              {"n": ["100"]}))
                self.send(200, board_page(view, date), "text/html")
            else:
                raise Refusal(404, "no such address")
        except Refusal as refusal:
            self.send(refusal.status, {"status": "refused", "reason": refusal.reason})

    @staticmethod
    def board_name(kind, key):
        if kind == "day":
            date = parse_date(key)
            if not date:
                raise Refusal(400, "the day is not a date YYYY-MM-DD")
            return store.day_board(date)
        if not RUN_CODE.fullmatch(key):
            raise Refusal(400, "not a run code")
        return store.code_board(key)

    def send_replay(self, sid):
        def read(conn):
            with conn.cursor() as cur:
                cur.execute("SELECT replay FROM submissions WHERE id = %s AND state = 'ranked'",
                            (sid,))
                row = cur.fetchone()
            conn.commit()
            return row
        row = self.with_conn(read)
        if not row:
            raise Refusal(404, "no ranked run has that number")
        self.send(200, row[0], "text/plain")


class BoardServer(ThreadingHTTPServer):
    daemon_threads = True
    request_queue_size = 128

    def __init__(self, address, dsn, trust_proxy=False, verbose=False):
        super().__init__(address, Handler)
        self.pool = psycopg2.pool.ThreadedConnectionPool(1, 32, dsn)
        self.trust_proxy = trust_proxy
        self.verbose = verbose


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dsn", required=True)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080, help="0 picks a free one")
    parser.add_argument("--trust-proxy", action="store_true",
                        help="take the address from X-Forwarded-For (behind a load balancer)")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    server = BoardServer((args.host, args.port), args.dsn, args.trust_proxy, args.verbose)
    print("board: listening on http://%s:%d" % server.server_address[:2], file=sys.stderr,
          flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
