#include "game/replay/run_code.h"

// The payload is one 61-bit number, written in base 30 with the most significant digit first:
//   bits 0-31 the seed, 32-41 the version tag, 42-44 the character less one, 45-60 the four
//   badge numbers, four bits each.
// The version tag is ten bits of the state hash of the version text: a code from another version
// is refused unless the two tags collide (one chance in 1024), and then the tower merely differs.
#include <algorithm>

#include "game/run/state_hash.h"

namespace game {

namespace {

constexpr uint64_t kBase = kRunCodeAlphabet.size();
constexpr size_t kPayloadDigits = kRunCodeLength - 1;
constexpr int kPayloadBits = 61;
constexpr int kCharacterCount = 6;
constexpr int kMaxBadgeNumber = 12;
constexpr size_t kGroup = 5;

static_assert(kBase == 30, "the check character is computed mod 30");

uint64_t VersionTag(std::string_view version) { return StateHash().Add(version).Value() & 0x3ffu; }

int DigitOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const size_t at = kRunCodeAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Luhn mod N: from the right, every second digit of the payload doubled, folded back into range.
int CheckDigit(const std::array<int, kPayloadDigits>& digits) {
    const int n = static_cast<int>(kBase);
    int sum = 0;
    bool twice = true;
    for (size_t i = kPayloadDigits; i-- > 0;) {
        int addend = digits[i] * (twice ? 2 : 1);
        addend = addend / n + addend % n;
        sum += addend;
        twice = !twice;
    }
    return (n - sum % n) % n;
}

RunCodeReadResult Fail(std::string error) { return {std::nullopt, std::move(error), false}; }

}  // namespace

std::string EncodeRunCode(const RunCode& code, std::string_view gameVersion) {
    // A loadout the game cannot have (a damaged store) goes out as the default one.
    const bool knownCharacter = code.character >= 1 && code.character <= kCharacterCount;
    uint64_t payload = code.seed;
    payload |= VersionTag(gameVersion) << 32;
    payload |= static_cast<uint64_t>(knownCharacter ? code.character - 1 : 0) << 42;
    for (size_t slot = 0; slot < code.badges.size(); ++slot) {
        const int badge = code.badges[slot];
        const bool known = badge >= 0 && badge <= kMaxBadgeNumber;
        payload |= static_cast<uint64_t>(known ? badge : 0) << (45 + 4 * slot);
    }
    std::array<int, kPayloadDigits> digits{};
    for (size_t i = kPayloadDigits; i-- > 0;) {
        digits[i] = static_cast<int>(payload % kBase);
        payload /= kBase;
    }
    std::string text;
    for (size_t i = 0; i <= kPayloadDigits; ++i) {
        if (i > 0 && i % kGroup == 0) text += '-';
        const int digit = i < kPayloadDigits ? digits[i] : CheckDigit(digits);
        text += kRunCodeAlphabet[static_cast<size_t>(digit)];
    }
    return text;
}

RunCodeReadResult DecodeRunCode(std::string_view text, std::string_view gameVersion) {
    std::array<int, kRunCodeLength> digits{};
    size_t count = 0;
    for (char c : text) {
        if (c == '-' || c == ' ') continue;
        const int digit = DigitOf(c);
        if (digit < 0) {
            const bool printable = c > ' ' && c < 0x7f;
            return Fail(printable ? "'" + std::string(1, c) + "' is not a character of run codes"
                                  : "a run code holds only letters and digits");
        }
        if (count == kRunCodeLength) {
            return Fail("a run code has " + std::to_string(kRunCodeLength) + " characters");
        }
        digits[count++] = digit;
    }
    if (count != kRunCodeLength) {
        return Fail("a run code has " + std::to_string(kRunCodeLength) + " characters, not " +
                    std::to_string(count));
    }
    std::array<int, kPayloadDigits> payloadDigits{};
    std::copy_n(digits.begin(), kPayloadDigits, payloadDigits.begin());
    if (CheckDigit(payloadDigits) != digits.back()) {
        return Fail("the run code is mistyped (its check character does not match)");
    }
    uint64_t payload = 0;
    for (int digit : payloadDigits) {
        if (payload > (~uint64_t{0} - static_cast<uint64_t>(digit)) / kBase) {
            return Fail("the run code is not one this game makes");
        }
        payload = payload * kBase + static_cast<uint64_t>(digit);
    }
    if (payload >> kPayloadBits) return Fail("the run code is not one this game makes");
    if (((payload >> 32) & 0x3ffu) != VersionTag(gameVersion)) {
        RunCodeReadResult refused =
            Fail("the run code is from another version of the game (this is " +
                 std::string(gameVersion) + ")");
        refused.otherVersion = true;
        return refused;
    }
    RunCode code;
    code.seed = static_cast<uint32_t>(payload & 0xffffffffu);
    code.character = static_cast<int>((payload >> 42) & 0x7) + 1;
    if (code.character > kCharacterCount) return Fail("the run code names no character");
    for (size_t slot = 0; slot < code.badges.size(); ++slot) {
        code.badges[slot] = static_cast<int>((payload >> (45 + 4 * slot)) & 0xf);
        if (code.badges[slot] > kMaxBadgeNumber) return Fail("the run code names no badge");
    }
    return {code, {}, false};
}

}  // namespace game
