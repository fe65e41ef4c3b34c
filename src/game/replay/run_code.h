#pragma once
// A run code: the tower of a run in fourteen characters that a player can read out or type.
// It carries the run seed, a tag of the game version and the loadout (character and the badge in
// each slot). The alphabet has no characters that look alike (no 0, 1, I, L, O or U); the last
// character is a check character (Luhn mod 30), which catches any one wrong character and nearly
// every swap of two neighbours. Case, spaces and dashes are ignored when a code is read.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kRunCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr size_t kRunCodeLength = 14;  // 13 of payload and the check character

struct RunCode {
    uint32_t seed = 0;
    int character = 1;            // 1 to 6
    std::array<int, 4> badges{};  // badge number per slot, 0 for none (up to 12)

    bool operator==(const RunCode&) const = default;
};

struct RunCodeReadResult {
    std::optional<RunCode> code;  // empty: `error` says why, in one line
    std::string error;
    bool otherVersion = false;  // a well-made code of another game version
};

// Grouped for reading as "XXXXX-XXXXX-XXXX".
std::string EncodeRunCode(const RunCode& code, std::string_view gameVersion);
RunCodeReadResult DecodeRunCode(std::string_view text, std::string_view gameVersion);

}  // namespace game
