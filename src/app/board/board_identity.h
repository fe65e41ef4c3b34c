#pragma once
// Who the player is to the leaderboard: an anonymous id made on this device at first use, and a
// display name the player chose (--leaderboard-name). Both live in the store under keys of the
// game's own, so they survive as every other value does and go with a copied store:
//   "Leaderboard Player Id 1", "Leaderboard Player Id 2": 64 random bits, sent as 16 hex digits
//   "Leaderboard Name 1" ... "Leaderboard Name 4": up to 16 ASCII characters, four a value,
//       the first in the highest byte, zero bytes after the end
// They are written before the scene is built and never during a run: the store as a run began
// is part of its replay, and its end hashes the store.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace app::board {

inline constexpr size_t kMaxDisplayNameChars = 16;

// The name as every board shows it: printable ASCII only (anything else becomes a space), runs of
// spaces made one, the ends trimmed, at most kMaxDisplayNameChars. The server applies the same
// rule (server/board/names.py).
std::string FilterDisplayName(std::string_view name);

// The player's id; made from `random` and stored when the store has none.
std::string EnsurePlayerId(engine::PreferenceStore& store, uint64_t random);
std::string StoredDisplayName(const engine::PreferenceStore& store);
// Stores the name as filtered; returns it.
std::string SetDisplayName(engine::PreferenceStore& store, std::string_view name);

}  // namespace app::board
