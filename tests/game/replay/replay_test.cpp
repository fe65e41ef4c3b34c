// The replay file: a replay with every kind of event writes and reads back equal, byte for byte;
// the reader refuses each kind of damage with one line that names it, and never reads past the
// text it was given.
#include "game/replay/replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/progression/save_manager.h"

namespace game {
namespace {

Replay Sample() {
    Replay r;
    r.gameVersion = "0.1.0";
    r.seed = 4000000000u;
    r.phase = 0.0123456789;
    r.clock = 1767528000;
    r.startsBeforeFrame = true;
    r.character = 3;
    r.badges = {{.number = 3, .level = 2}, {}, {.number = 12, .level = 9}, {}};
    // What the header says, as the store the run began on holds it.
    r.store = {{"Character 1 Upgraded Level", 4},
               {"Currency Coin", -7},
               {std::string(SaveManager::selectedCharacter), 3},
               {std::string(SaveManager::selectedBadge(1)), 3},
               {std::string(SaveManager::selectedBadge(3)), 12},
               {std::string(SaveManager::badgeLevel(3)), 2},
               {std::string(SaveManager::badgeLevel(12)), 9}};
    std::sort(r.store.begin(), r.store.end());
    using K = ReplayEvent::Kind;
    r.events = {{.frame = 0, .kind = K::KeyPress, .key = engine::Key::Shift, .button = {}},
                {.frame = 3, .kind = K::KeyRelease, .key = engine::Key::Shift, .button = {}},
                {.frame = 9, .kind = K::FocusLost, .button = {}},
                {.frame = 9, .kind = K::Button, .button = "Game/Canvas/A Button"},
                {.frame = 41, .kind = K::Tap, .button = "Game/Canvas/B"}};
    r.end = {.frames = 40, .score = 3, .floor = 5, .hash = 0x0123456789abcdefull};
    return r;
}

TEST(ReplayTest, EveryFieldReadsBackAsWritten) {
    const std::string text = WriteReplay(Sample());
    const ReplayReadResult read = ReadReplay(text);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(*read.replay, Sample());
    // Writing the result again must give the same text, so the format has one spelling for a given
    // replay.
    EXPECT_EQ(WriteReplay(*read.replay), text);
}

// A file of the first format, which had no clock line, reads as a run begun at the clock's 0.
TEST(ReplayTest, TheFirstFormatReadsWithTheClockAtZero) {
    const std::filesystem::path file = std::filesystem::path(DOWNSPIRE_SOURCE_DIR) / "tests" /
                                       "content" / "replays" / "format1.replay";
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(text.starts_with("downspire-replay 1\n"));
    const ReplayReadResult read = ReadReplay(text);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->clock, 0);
    EXPECT_TRUE(WriteReplay(*read.replay).starts_with("downspire-replay 2\n"));
}

// The text with its first `from` replaced by `to`.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ReplayTest, DamageIsRefusedInOneLineThatNamesIt) {
    const std::string good = WriteReplay(Sample());
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"cut in a line", good.substr(0, good.size() - 5), "cut off"},
        {"cut between lines", good.substr(0, good.find("events")), "ends early"},
        {"nothing after the checksum", good + "x\n", "more after the checksum"},
        {"a checksum in capitals",
         good.substr(0, good.rfind("checksum ")) + "checksum 0123456789ABCDEF\n",
         "16 lower-case hex digits"},
        {"an edited seed",
         [&] {
             std::string t = good;
             t[t.find("seed ") + 5] = '3';
             return t;
         }(),
         "checksum does not match"},
        {"an unknown key",
         [&] {
             std::string t = good;
             t.replace(t.find("press Shift"), 11, "press Hyper");
             return t;
         }(),
         "'Hyper' is not a key"},
        {"an unknown event",
         [&] {
             std::string t = good;
             t.replace(t.find("focus-lost"), 10, "focus-gone");
             return t;
         }(),
         "'focus-gone' is not an event"},
        {"an absurd frame",
         [&] {
             std::string t = good;
             t.replace(t.find("\n9 focus"), 2, "\n99999999999");
             return t;
         }(),
         "frame is not a number below"},
        {"frames out of order",
         [&] {
             std::string t = good;
             t.replace(t.find("\n3 release"), 2, "\n0");
             t.replace(t.find("\n0 press"), 2, "\n5");
             return t;
         }(),
         "not in frame order"},
        {"a slot out of place",
         [&] {
             std::string t = good;
             t.replace(t.find("badge 2 "), 8, "badge 3 ");
             return t;
         }(),
         "not 'badge 2 NUMBER LEVEL'"},
        {"a character the game does not have", Edited(good, "character 3", "character 9"),
         "the character is not a number from 1 to 6"},
        {"a badge the game does not have", Edited(good, "badge 1 3 2", "badge 1 99 7"),
         "the badge is not a number from 1 to 12, or 0 for none"},
        {"a level past the badge's cap", Edited(good, "badge 1 3 2", "badge 1 3 9"),
         "the badge's level is not a level from 0 to 8"},
        {"another character than the store's", Edited(good, "character 3", "character 2"),
         "the character 2 is not the store's (3)"},
        {"another badge than the store's", Edited(good, "badge 3 12 9", "badge 3 11 9"),
         "badge 3 is not the store's (badge 12 at level 9)"},
        {"one event more than the count", Edited(good, "events 5", "events 4"),
         "line 25: more events than the 4 the event count says"},
        {"one event fewer than the count", Edited(good, "events 5", "events 6"),
         "the events end after 5 of the 6 the event count says"},
        {"a clock before 1970", Edited(good, "clock 1767528000", "clock -1"),
         "the clock is not a number of seconds from 0 to"},
        {"a clock past the year 2500", Edited(good, "clock 1767528000", "clock 99999999999"),
         "the clock is not a number of seconds from 0 to"},
        {"a huge store count",
         [&] {
             std::string t = good;
             t.replace(t.find("store 7"), 7, "store 99999999");
             return t;
         }(),
         "store count is not a number up to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReplayReadResult read = ReadReplay(c.text);
        EXPECT_FALSE(read.replay);
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
    }
}

TEST(ReplayTest, AnEventLongAfterTheEndIsRefused) {
    Replay r = Sample();
    // This is frame 42, two past the end, where 41 is accepted. The replay is written after the
    // change, so its checksum is right and the refusal concerns the frame.
    r.events.back().frame = r.end.frames + 2;
    const ReplayReadResult read = ReadReplay(WriteReplay(r));
    EXPECT_FALSE(read.replay);
    EXPECT_NE(read.error.find("after the end of the run"), std::string::npos) << read.error;
}

}  // namespace
}  // namespace game
