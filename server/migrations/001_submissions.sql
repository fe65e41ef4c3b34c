-- Every submission, as the queue of the verifiers and the record of what became of it.
-- A submission is 'queued' until a verifier takes it ('verifying', under a lease that runs out
-- if the verifier dies), then 'ranked' (re-simulated to exactly the end it claims) or 'refused'
-- (with the reason). Nothing is ranked any other way.
CREATE TABLE submissions (
    id             bigserial PRIMARY KEY,
    replay_sha256  bytea NOT NULL UNIQUE,     -- the same replay twice is refused (or, from the
                                              -- same player, answered as already received)
    replay         text NOT NULL,
    player_id      text NOT NULL,
    display_name   text NOT NULL,
    address        text NOT NULL,
    received_at    timestamptz NOT NULL DEFAULT now(),
    state          text NOT NULL DEFAULT 'queued'
                   CHECK (state IN ('queued', 'verifying', 'ranked', 'refused')),
    attempts       integer NOT NULL DEFAULT 0,
    lease_token    uuid,
    lease_until    timestamptz,
    verified_at    timestamptz,
    reason         text,
    -- What the re-simulation found; set when ranked or refused after a verification.
    version        text,
    seed           bigint,
    run_code       text,
    daily          date,
    score          integer,
    floor          integer,
    frames         integer,
    end_hash       text
);

-- The verifiers' queue: only open jobs are indexed, so the index stays small however many
-- submissions are kept.
CREATE INDEX submissions_open ON submissions (id) WHERE state IN ('queued', 'verifying');
-- Rate limits by player and by address look back over a short window.
CREATE INDEX submissions_player_recent ON submissions (player_id, received_at);
CREATE INDEX submissions_address_recent ON submissions (address, received_at);
-- One run re-encoded (the same seed, length and end) is one run.
CREATE UNIQUE INDEX submissions_one_run ON submissions (seed, frames, end_hash)
    WHERE state = 'ranked';

-- Each player's best verified run on each board: "day:YYYY-MM-DD" for the daily tower,
-- "code:<run code>" for any run code. The top of a board and a player's place are read here.
CREATE TABLE bests (
    board          text NOT NULL,
    player_id      text NOT NULL,
    display_name   text NOT NULL,
    score          integer NOT NULL,
    floor          integer NOT NULL,
    submission_id  bigint NOT NULL REFERENCES submissions (id),
    achieved_at    timestamptz NOT NULL,
    PRIMARY KEY (board, player_id)
);
CREATE INDEX bests_rank ON bests (board, score DESC, floor DESC, achieved_at, player_id);
