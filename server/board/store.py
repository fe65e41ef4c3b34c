"""The queries of the boards, shared by the API and the verifiers. Every query is parameterised:
no text from a request is ever put into SQL."""
import hashlib

ORDER = "score DESC, floor DESC, achieved_at, player_id"


def replay_digest(replay_text):
    return hashlib.sha256(replay_text.encode("utf-8")).digest()


def day_board(date_text):
    return "day:" + date_text


def code_board(run_code):
    return "code:" + run_code


def top(cur, board, count):
    cur.execute(
        "SELECT display_name, score, floor, submission_id FROM bests WHERE board = %s "
        "ORDER BY " + ORDER + " LIMIT %s",
        (board, count),
    )
    return [
        {"place": i + 1, "name": name, "score": score, "floor": floor, "submission": sid}
        for i, (name, score, floor, sid) in enumerate(cur.fetchall())
    ]


def players(cur, board):
    cur.execute("SELECT count(*) FROM bests WHERE board = %s", (board,))
    return cur.fetchone()[0]


def place(cur, board, player_id):
    """The player's place on the board (1 is first) and best, or None without a ranked run."""
    cur.execute(
        "SELECT score, floor, achieved_at FROM bests WHERE board = %s AND player_id = %s",
        (board, player_id),
    )
    mine = cur.fetchone()
    if not mine:
        return None
    score, floor, achieved = mine
    cur.execute(
        "SELECT count(*) FROM bests WHERE board = %s AND (score > %s OR (score = %s AND "
        "(floor > %s OR (floor = %s AND (achieved_at < %s OR (achieved_at = %s AND "
        "player_id < %s))))))",
        (board, score, score, floor, floor, achieved, achieved, player_id),
    )
    return {"place": cur.fetchone()[0] + 1, "score": score, "floor": floor}


def raise_best(cur, board, player_id, name, score, floor, submission_id):
    """Keeps the better of the player's best and this run; a tie keeps the earlier run."""
    cur.execute(
        "INSERT INTO bests (board, player_id, display_name, score, floor, submission_id, "
        "achieved_at) VALUES (%s, %s, %s, %s, %s, %s, now()) "
        "ON CONFLICT (board, player_id) DO UPDATE SET display_name = EXCLUDED.display_name, "
        "score = EXCLUDED.score, floor = EXCLUDED.floor, submission_id = EXCLUDED.submission_id, "
        "achieved_at = EXCLUDED.achieved_at "
        "WHERE (EXCLUDED.score, EXCLUDED.floor) > (bests.score, bests.floor)",
        (board, player_id, name, score, floor, submission_id),
    )
