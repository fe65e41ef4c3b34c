#include "app/board/board_identity.h"

#include <array>
#include <bit>
#include <cstdio>

#include "engine/store/preference_store.h"

namespace app::board {

namespace {

constexpr std::array<std::string_view, 2> kIdKeys{"Leaderboard Player Id 1",
                                                  "Leaderboard Player Id 2"};
constexpr std::array<std::string_view, 4> kNameKeys{"Leaderboard Name 1", "Leaderboard Name 2",
                                                    "Leaderboard Name 3", "Leaderboard Name 4"};
static_assert(kNameKeys.size() * 4 == kMaxDisplayNameChars);

}  // namespace

std::string FilterDisplayName(std::string_view name) {
    std::string kept;
    for (char c : name) {
        const bool printable = c >= ' ' && c <= '~';
        if (!printable || c == ' ') {
            if (!kept.empty() && kept.back() != ' ') kept += ' ';
        } else {
            kept += c;
        }
    }
    if (kept.size() > kMaxDisplayNameChars) kept.resize(kMaxDisplayNameChars);
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    return kept;
}

std::string EnsurePlayerId(engine::PreferenceStore& store, uint64_t random) {
    if (!store.HasKey(kIdKeys[0]) || !store.HasKey(kIdKeys[1])) {
        const engine::PreferenceStore::Batch batch(store);
        store.SetInt(kIdKeys[0], std::bit_cast<int>(static_cast<uint32_t>(random >> 32)));
        store.SetInt(kIdKeys[1], std::bit_cast<int>(static_cast<uint32_t>(random)));
    }
    char id[24];
    std::snprintf(id, sizeof id, "%08x%08x", std::bit_cast<uint32_t>(store.GetInt(kIdKeys[0], 0)),
                  std::bit_cast<uint32_t>(store.GetInt(kIdKeys[1], 0)));
    return id;
}

std::string StoredDisplayName(const engine::PreferenceStore& store) {
    std::string name;
    for (std::string_view key : kNameKeys) {
        const auto packed = std::bit_cast<uint32_t>(store.GetInt(key, 0));
        for (int shift = 24; shift >= 0; shift -= 8) {
            const char c = static_cast<char>((packed >> shift) & 0xffu);
            if (c == 0) return FilterDisplayName(name);
            name += c;
        }
    }
    return FilterDisplayName(name);
}

std::string SetDisplayName(engine::PreferenceStore& store, std::string_view name) {
    const std::string filtered = FilterDisplayName(name);
    const engine::PreferenceStore::Batch batch(store);
    for (size_t i = 0; i < kNameKeys.size(); ++i) {
        uint32_t packed = 0;
        for (size_t j = 0; j < 4; ++j) {
            const size_t at = i * 4 + j;
            const auto byte = at < filtered.size() ? static_cast<unsigned char>(filtered[at]) : 0u;
            packed |= static_cast<uint32_t>(byte) << (24 - 8 * j);
        }
        store.SetInt(kNameKeys[i], std::bit_cast<int>(packed));
    }
    return filtered;
}

}  // namespace app::board
