// The replay file: a replay with every kind of event writes and reads back equal, byte for byte;
// the reader refuses each kind of damage with one line that names it, and never reads past the
// text it was given.
#include "game/replay/replay.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// Builds a replay with values that are easy to lose in text: a seed above the largest signed
// 32-bit number, a fraction with many digits, empty badge slots between filled ones, and a
// negative stored value.
Replay Sample() {
    Replay r;
    r.gameVersion = "0.1.0";
    r.seed = 4000000000u;
    r.phase = 0.0123456789;
    r.startsBeforeFrame = true;
    r.character = 3;
    r.badges = {{.number = 5, .level = 2}, {}, {.number = 12, .level = 9}, {}};
    r.store = {{"Character 1 Upgraded Level", 4}, {"Currency Coin", -7}};
    using K = ReplayEvent::Kind;
    // Two events share frame 9, so equal frames are allowed and their order has to survive. The
    // tap at frame 41 lies one past the 40 frames of the run and is still accepted.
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

TEST(ReplayTest, DamageIsRefusedInOneLineThatNamesIt) {
    const std::string good = WriteReplay(Sample());
    // Each case damages a good text in one way and names a part of the expected message. Apart
    // from the case that replaces it, the checksum line is not recomputed, so seeing a more
    // precise message shows that bad lines are reported before the checksum is compared.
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
             // Turns 4000000000 into 3000000000, which is still a valid seed, so the checksum
             // alone can tell.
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
             // Replaces the line break and the 9, giving an event at frame 99999999999, which is
             // more than 32 bits can hold.
             std::string t = good;
             t.replace(t.find("\n9 focus"), 2, "\n99999999999");
             return t;
         }(),
         "frame is not a number below"},
        {"frames out of order",
         [&] {
             // The release moves from frame 3 to 0 and the press from 0 to 5, so the list now
             // begins 5, 0. The second search includes the word press because two lines start with
             // 0 by then.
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
        {"a huge store count",
         [&] {
             // The count itself is refused, before the reader looks for that many entries.
             std::string t = good;
             t.replace(t.find("store 2"), 7, "store 99999999");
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
