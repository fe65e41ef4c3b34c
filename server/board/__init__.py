"""The downspire leaderboard service: an HTTP API, verifier workers and their PostgreSQL store."""
