"""Every bound of the service in one place, each overridable by an environment variable of the
same name with BOARD_ in front (the tests shorten the lease; an operator may tune the rates)."""
import os


def _int(name, default):
    value = os.environ.get("BOARD_" + name)
    return int(value) if value else default


# A replay of a long run is some tens of kilobytes (a line per input); 512 KiB is far past any
# run a player makes, and the game's own reader refuses more than that anyway.
MAX_REPLAY_BYTES = _int("MAX_REPLAY_BYTES", 512 * 1024)
# JSON writes each line end of the replay as two characters.
MAX_BODY_BYTES = 2 * MAX_REPLAY_BYTES + 4096
MAX_NAME_CHARS = 16
# Submissions accepted per player id and per address within the window.
RATE_WINDOW_SECONDS = _int("RATE_WINDOW_SECONDS", 600)
RATE_PER_PLAYER = _int("RATE_PER_PLAYER", 60)
RATE_PER_ADDRESS = _int("RATE_PER_ADDRESS", 300)
# Entries a board read returns at most.
MAX_TOP = 100
# A verifier holds a job this long; a verifier that dies gives it back when the lease runs out.
LEASE_SECONDS = _int("LEASE_SECONDS", 120)
# A re-simulation that takes longer than this is cut (a run of four hours verifies in well under a
# minute); the job is tried again by another verifier, up to MAX_ATTEMPTS times in all.
VERIFY_TIMEOUT_SECONDS = _int("VERIFY_TIMEOUT_SECONDS", 90)
MAX_ATTEMPTS = _int("MAX_ATTEMPTS", 3)
