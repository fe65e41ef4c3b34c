// Run codes: what goes in comes out, for every character and badge and the seed's extremes; any
// one wrong character and any swap of two neighbours is caught by the check character; a code
// of another version is refused as such; case, dashes and spaces do not matter.
#include "game/replay/run_code.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

constexpr std::string_view kVersion = "0.1.0";

TEST(RunCodeTest, ACodeReadsBackAsWritten) {
    // The first two cases take the seed and the badges to their lowest and highest values, with
    // characters 1 and 6; the third mixes empty and filled badge slots.
    const RunCode cases[] = {
        {.seed = 0, .character = 1, .badges = {0, 0, 0, 0}},
        {.seed = 0xffffffffu, .character = 6, .badges = {12, 12, 12, 12}},
        {.seed = 1549333065u, .character = 3, .badges = {4, 0, 9, 1}},
    };
    for (const RunCode& code : cases) {
        const std::string text = EncodeRunCode(code, kVersion);
        SCOPED_TRACE(text);
        // Fourteen characters and two dashes make 16.
        ASSERT_EQ(text.size(), kRunCodeLength + 2);  // two dashes
        for (char c : text) {
            EXPECT_TRUE(c == '-' || kRunCodeAlphabet.find(c) != std::string_view::npos) << c;
        }
        const RunCodeReadResult read = DecodeRunCode(text, kVersion);
        ASSERT_TRUE(read.code) << read.error;
        EXPECT_EQ(*read.code, code);
    }
}

// Tries each position with each other character of the alphabet, then each swap of unequal
// neighbours. The dashes are removed first so that the positions are those of the code itself; the
// decoder does not need them.
TEST(RunCodeTest, EveryTypoAndNeighbourSwapIsCaught) {
    const std::string text = EncodeRunCode({.seed = 987654321u, .character = 2}, kVersion);
    std::string plain;
    for (char c : text) {
        if (c != '-') plain += c;
    }
    int typos = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        for (char c : kRunCodeAlphabet) {
            if (c == plain[i]) continue;
            std::string wrong = plain;
            wrong[i] = c;
            const RunCodeReadResult read = DecodeRunCode(wrong, kVersion);
            EXPECT_FALSE(read.code) << wrong;
            ++typos;
        }
        // Swapping two equal characters gives the same valid code, so such pairs are skipped.
        if (i + 1 < plain.size() && plain[i] != plain[i + 1]) {
            std::string swapped = plain;
            std::swap(swapped[i], swapped[i + 1]);
            EXPECT_FALSE(DecodeRunCode(swapped, kVersion).code) << swapped;
        }
    }
    // Fourteen positions with 29 wrong characters each make 406 tries, which also proves that the
    // loops really ran over a full code and an alphabet of 30.
    EXPECT_EQ(typos, 14 * 29);
}

TEST(RunCodeTest, BadCodesAreRefusedInOneLine) {
    const std::string good = EncodeRunCode({.seed = 42}, kVersion);
    struct Case {
        std::string text;
        const char* says;
    };
    // Dashes are not counted: the first ten characters of a good text include one, so the message
    // says 9. The control character gets a message that does not quote it, unlike the letter O.
    // The row of Zs has the right length and alphabet, so it gets as far as the check character.
    const Case cases[] = {
        {"", "14 characters, not 0"},
        {good.substr(0, 10), "14 characters, not 9"},
        {good + "2", "a run code has 14 characters"},
        {"O" + good.substr(1), "'O' is not a character of run codes"},
        {std::string(1, '\x01') + good.substr(1), "only letters and digits"},
        {"ZZZZZ-ZZZZZ-ZZZZ", "mistyped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RunCodeReadResult read = DecodeRunCode(c.text, kVersion);
        EXPECT_FALSE(read.code);
        // Set for a version mismatch alone, so a caller can tell a mistyped code from one made by
        // another version.
        EXPECT_FALSE(read.otherVersion);
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
        EXPECT_EQ(read.error.find('\n'), std::string::npos);
    }
}

TEST(RunCodeTest, ACodeOfAnotherVersionIsRefusedAsSuch) {
    // The code is intact and differs just in the version it was made with, so the refusal must not
    // call it mistyped.
    const RunCodeReadResult read = DecodeRunCode(EncodeRunCode({.seed = 7}, "0.2.0"), kVersion);
    EXPECT_FALSE(read.code);
    EXPECT_TRUE(read.otherVersion);
    EXPECT_NE(read.error.find("another version of the game (this is 0.1.0)"), std::string::npos);
}

TEST(RunCodeTest, CaseDashesAndSpacesDoNotMatter) {
    const RunCode code{.seed = 123456789u, .character = 4, .badges = {1, 2, 3, 0}};
    std::string text = EncodeRunCode(code, kVersion);
    std::string loose;
    for (char c : text) {
        if (c == '-') {
            // Two spaces for each dash make the text 18 characters long, so it is accepted only if
            // spaces are left out of the count.
            loose += "  ";
        } else {
            // The cast is needed because std::tolower is undefined for negative values, and a
            // plain char may be signed.
            loose += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    const RunCodeReadResult read = DecodeRunCode(loose, kVersion);
    ASSERT_TRUE(read.code) << read.error;
    EXPECT_EQ(*read.code, code);
}

}  // namespace
}  // namespace game
