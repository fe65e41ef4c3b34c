#include "app/scenario/scenario_parser.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace app::scenario {
namespace {

using engine::Key;

TEST(ScenarioParser, ReadsEveryCommand) {
    const struct {
        std::string_view script;
        std::vector<Command> expected;
    } cases[] = {
        {"", {}},
        {"seed 42", {{.op = Op::Seed, .line = 1, .seed = 42}}},
        {"seed 18446744073709551615",
         {{.op = Op::Seed, .line = 1, .seed = std::numeric_limits<uint64_t>::max()}}},
        {"store \"Best Score\" = -7",
         {{.op = Op::Store, .line = 1, .name = "Best Score", .value = -7}}},
        {"store Coins=2147483647",
         {{.op = Op::Store, .line = 1, .name = "Coins", .value = 2147483647}}},
        {"start\nwait 0.5\nwait 3600",
         {{.op = Op::Start, .line = 1},
          {.op = Op::Wait, .line = 2, .seconds = 0.5},
          {.op = Op::Wait, .line = 3, .seconds = 3600.0}}},
        {"start\nkey RightArrow\nkey \"Escape\"",
         {{.op = Op::Start, .line = 1},
          {.op = Op::Key, .line = 2, .key = Key::RightArrow},
          {.op = Op::Key, .line = 3, .key = Key::Escape}}},
        {"start\ntap \"Drop More Button\"\ntap Title\ntap \"A # B = C\"",
         {{.op = Op::Start, .line = 1},
          {.op = Op::Tap, .line = 2, .name = "Drop More Button"},
          {.op = Op::Tap, .line = 3, .name = "Title"},
          {.op = Op::Tap, .line = 4, .name = "A # B = C"}}},
        {"expect store \"Best\" = 3\nexpect store Best absent",
         {{.op = Op::ExpectStore, .line = 1, .name = "Best", .value = 3},
          {.op = Op::ExpectStoreAbsent, .line = 2, .name = "Best"}}},
        {"start\nexpect text \"Body Count\" = \"6 # of = them\"\nexpect text Label = \"\"",
         {{.op = Op::Start, .line = 1},
          {.op = Op::ExpectText, .line = 2, .name = "Body Count", .text = "6 # of = them"},
          {.op = Op::ExpectText, .line = 3, .name = "Label", .text = ""}}},
        {"start\nexpect active Ground\nexpect inactive \"Pause Menu\"",
         {{.op = Op::Start, .line = 1},
          {.op = Op::ExpectActive, .line = 2, .name = "Ground"},
          {.op = Op::ExpectInactive, .line = 3, .name = "Pause Menu"}}},
        {"start\nexpect near Hero -1.5 2 0",
         {{.op = Op::Start, .line = 1},
          {.op = Op::ExpectNear, .line = 2, .name = "Hero", .x = -1.5f, .y = 2.0f}}},
        {"ads fail\nclock 1798761600\nstart\nclock 0\nexpect log \"error: x : \" = 1",
         {{.op = Op::AdsFail, .line = 1},
          {.op = Op::Clock, .line = 2, .unixSeconds = 1798761600},
          {.op = Op::Start, .line = 3},
          {.op = Op::Clock, .line = 4},
          {.op = Op::ExpectLog, .line = 5, .text = "error: x : ", .value = 1}}},
        {"start\nplace \"Goblin Rider\" 0.5 -7.4\nexpect absent \"Goblin Rider(Clone)\"\n"
         "expect stat health 9.5 0.01",
         {{.op = Op::Start, .line = 1},
          {.op = Op::Place, .line = 2, .name = "Goblin Rider", .x = 0.5f, .y = -7.4f},
          {.op = Op::ExpectAbsent, .line = 3, .name = "Goblin Rider(Clone)"},
          {.op = Op::ExpectStat, .line = 4, .name = "health", .x = 9.5f, .tolerance = 0.01f}}},
        {"start\nrestart\nrestart",
         {{.op = Op::Start, .line = 1},
          {.op = Op::Restart, .line = 2},
          {.op = Op::Restart, .line = 3}}},
        // The modes of the next start, before the first and between two; the viewer in play.
        {"ghost runs/best.replay\nstart\ncode 22227-XEJNW-DRE2\nrestart\nview \"a b.replay\"",
         {{.op = Op::Ghost, .line = 1, .text = "runs/best.replay"},
          {.op = Op::Start, .line = 2},
          {.op = Op::RunCode, .line = 3, .text = "22227-XEJNW-DRE2"},
          {.op = Op::Restart, .line = 4},
          {.op = Op::View, .line = 5, .text = "a b.replay"}}},
        // Comments, blank lines, tabs and CR LF line ends leave only the commands and their
        // true line numbers.
        {"# a comment\n\n   \t\nseed 3 # why three\r\n\tstart\t#\r\nexpect near H 1 2 0.25",
         {{.op = Op::Seed, .line = 4, .seed = 3},
          {.op = Op::Start, .line = 5},
          {.op = Op::ExpectNear, .line = 6, .name = "H", .x = 1, .y = 2, .tolerance = 0.25f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Script script = ParseScript(c.script);
        ASSERT_FALSE(script.error) << script.error->why;
        EXPECT_EQ(script.commands, c.expected);
    }
}

TEST(ScenarioParser, NamesTheFirstMalformedLineAndWhy) {
    const struct {
        std::string_view script;
        ParseError expected;
    } cases[] = {
        {"jump", {1, "unknown command 'jump'"}},
        {"# fine\n\nstart\n  bogus 1 # late", {4, "unknown command 'bogus'"}},
        {"seed", {1, "usage: seed N"}},
        {"seed -1", {1, "'-1' is not a seed (a whole number from 0)"}},
        {"seed 1.5", {1, "'1.5' is not a seed (a whole number from 0)"}},
        {"seed 18446744073709551616",
         {1, "'18446744073709551616' is not a seed (a whole number from 0)"}},
        {"store Coins 5", {1, "usage: store NAME = VALUE"}},
        {"store Coins = 2147483648",
         {1, "'2147483648' is not a stored value (a 32-bit whole number)"}},
        {"store \"\" = 1", {1, "a name cannot be empty"}},
        {"start\nstart", {2, "the scene is already started: use restart"}},
        {"start\nseed 2", {2, "seed must come before start"}},
        {"start\nstore a = 1", {2, "store must come before start"}},
        {"wait 1", {1, "wait needs a started scene: start first"}},
        {"key X", {1, "key needs a started scene: start first"}},
        {"tap Play", {1, "tap needs a started scene: start first"}},
        {"expect active Title", {1, "expect needs a started scene: start first"}},
        {"restart", {1, "restart needs a started scene: start first"}},
        {"start\nads fail", {2, "ads must come before start"}},
        {"start\npayments simulated", {2, "payments must come before start"}},
        {"payments", {1, "usage: payments simulated"}},
        {"ads", {1, "usage: ads fail"}},
        {"clock -1", {1, "'-1' is not a time (whole seconds since 1970 UTC, from 0)"}},
        {"expect log \"x\" = lots", {1, "'lots' is not a stored value (a 32-bit whole number)"}},
        {"start extra", {1, "usage: start"}},
        {"start\nwait 0", {2, "'0' is not a time in seconds above 0 and up to 3600"}},
        {"start\nwait 3600.5", {2, "'3600.5' is not a time in seconds above 0 and up to 3600"}},
        {"start\nwait soon", {2, "'soon' is not a time in seconds above 0 and up to 3600"}},
        {"start\nwait nan", {2, "'nan' is not a time in seconds above 0 and up to 3600"}},
        {"start\nkey Q",
         {2,
          "'Q' is not a key: RightArrow D LeftArrow A X Z Escape P B Space Enter UpArrow DownArrow "
          "Tab Shift"}},
        {"start\ntap \"Play", {2, "the quote is not closed"}},
        {"start\ntap Play Button", {2, "usage: tap NAME"}},
        {"start\ntap Play\"Button\"", {2, "usage: tap NAME"}},
        {"start\nexpect active \"\"", {2, "a name cannot be empty"}},
        {"start\nexpect text Title \"Downspire\"", {2, "usage: expect text NAME = TEXT"}},
        {"expect store k", {1, "usage: expect store NAME = VALUE or expect store NAME absent"}},
        {"expect store k = many", {1, "'many' is not a stored value (a 32-bit whole number)"}},
        {"start\nexpect colour Title",
         {2,
          "usage: expect store NAME = VALUE or expect store NAME absent or "
          "expect text NAME = TEXT or expect active NAME or expect inactive NAME or "
          "expect near NAME X Y TOLERANCE or expect log TEXT = VALUE or "
          "expect absent NAME or expect stat NAME X TOLERANCE"}},
        {"start\nexpect near Hero 1 2", {2, "usage: expect near NAME X Y TOLERANCE"}},
        {"start\nexpect near Hero x 2 1", {2, "'x' is not a number"}},
        {"start\nexpect near Hero 1 inf 1", {2, "'inf' is not a number"}},
        {"start\nexpect near Hero 1 2 -0.5", {2, "a tolerance cannot be below 0"}},
        {"start\nplace Slime 1", {2, "usage: place NAME X Y"}},
        {"start\nexpect stat health 1 -1", {2, "a tolerance cannot be below 0"}},
        {"place Slime 1 2", {1, "place needs a started scene: start first"}},
        {"view golden.replay", {1, "view needs a started scene: start first"}},
        {"ghost \"\"", {1, "a file name cannot be empty"}},
        // Only bare words are keywords.
        {"\"start\"", {1, "unknown command 'start'"}},
        {"start\nexpect store k \"absent\"",
         {2, "usage: expect store NAME = VALUE or expect store NAME absent"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Script script = ParseScript(c.script);
        ASSERT_TRUE(script.error);
        EXPECT_EQ(*script.error, c.expected);
        EXPECT_TRUE(script.commands.empty());
    }
}

}  // namespace

// GoogleTest finds this through the namespace of its argument, so it has to live in app::scenario
// and not in the unnamed namespace above. Without it a failed comparison would show raw bytes. The
// op and the key appear as their enum numbers.
void PrintTo(const Command& c, std::ostream* os) {
    *os << "line " << c.line << " op " << static_cast<int>(c.op) << " name '" << c.name
        << "' text '" << c.text << "' seed " << c.seed << " value " << c.value << " seconds "
        << c.seconds << " key " << static_cast<int>(c.key) << " at " << c.x << ", " << c.y
        << " within " << c.tolerance;
}

}  // namespace app::scenario
