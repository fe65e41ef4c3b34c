"""What the service accepts as a player id and a display name.

A player id is what the game makes on first use: 16 to 64 lower-case hexadecimal digits. A
display name is shown on every board, so it is cut down to printable ASCII (a space to '~'), its
runs of spaces made one, its ends trimmed and its length bounded; a name with nothing left is
replaced by "PLAYER" and the first four digits of the id. The game applies the same rule before
sending (src/app/board/board_identity.cpp)."""
import re

from . import limits

PLAYER_ID = re.compile(r"[0-9a-f]{16,64}")


def valid_player_id(text):
    return isinstance(text, str) and PLAYER_ID.fullmatch(text) is not None


def display_name(text, player_id):
    if not isinstance(text, str):
        text = ""
    kept = "".join(c if " " <= c <= "~" else " " for c in text[:256])
    name = " ".join(kept.split())[: limits.MAX_NAME_CHARS].strip()
    return name or "PLAYER " + player_id[:4].upper()
