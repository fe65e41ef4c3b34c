// downspire replay --verify on files: the committed golden replay (a run down to floor 19, past the
// first region, made by tools/replay_tool) re-simulates to its recorded end; a corrupted copy, and
// every kind of bad input, is refused with one line and exit 2; a well-formed replay of another
// tower exits 1.
#include "app/replay/replay_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"
#include "game/replay/replay.h"
#include "support/temp_dir.h"

namespace app::replay {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(__FILE__).parent_path().parent_path().parent_path() / "content" /
                         "replays" / "golden.replay";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class ReplayCommandTest : public ::testing::Test {
protected:
    Outcome Verify(const std::string& text) {
        const fs::path file = dir.Path() / "input.replay";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return VerifyFile(file);
    }
    Outcome VerifyFile(const fs::path& file, bool json = false) {
        std::ostringstream out;
        std::ostringstream err;
        const std::string path = file.string();
        std::vector<std::string_view> args{"replay", "--verify", path};
        if (json) args.insert(args.begin() + 2, "--json");
        const int code = app::Run(args, out, err);
        return {code, out.str(), err.str()};
    }
    // The golden replay, changed and written back with a valid checksum.
    std::string Edited(void (*edit)(game::Replay&)) {
        game::ReplayReadResult read = game::ReadReplay(ReadAll(kGolden));
        EXPECT_TRUE(read.replay) << read.error;
        edit(*read.replay);
        return game::WriteReplay(*read.replay);
    }

    test_support::TempDir dir;
};

bool OneLine(const std::string& text) {
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

TEST_F(ReplayCommandTest, TheGoldenReplayReSimulatesToItsRecordedEnd) {
    const Outcome o = VerifyFile(kGolden);
    EXPECT_EQ(o.code, kExitOk) << o.out << o.err;
    EXPECT_TRUE(o.out.starts_with("match: score ")) << o.out;
    EXPECT_NE(o.out.find("floor 19"), std::string::npos) << o.out;
    EXPECT_EQ(o.err, "");
}

TEST_F(ReplayCommandTest, AReplayOfAnotherTowerIsAMismatch) {
    const Outcome o = Verify(Edited([](game::Replay& r) { r.seed += 1; }));
    EXPECT_EQ(o.code, kExitMismatch) << o.out << o.err;
    EXPECT_TRUE(o.out.starts_with("MISMATCH: ")) << o.out;
    EXPECT_TRUE(OneLine(o.out));
}

TEST_F(ReplayCommandTest, ACorruptedCopyIsRefused) {
    std::string text = ReadAll(kGolden);
    // One digit of the seed changed, as a bad disk or a careless edit would: the file still
    // reads line by line, only its checksum tells.
    const size_t digit = text.find('\n', text.find("\nseed ") + 1) - 1;  // its last digit
    ASSERT_LT(digit, text.size());
    text[digit] = text[digit] == '9' ? '8' : static_cast<char>(text[digit] + 1);
    const Outcome o = Verify(text);
    EXPECT_EQ(o.code, kExitUnplayable) << o.out << o.err;
    EXPECT_TRUE(OneLine(o.err)) << o.err;
    EXPECT_NE(o.err.find("checksum"), std::string::npos) << o.err;
}

TEST_F(ReplayCommandTest, BadInputIsRefusedInOneLine) {
    const std::string golden = ReadAll(kGolden);
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"empty", "", "not a downspire replay"},
        {"foreign", "PNG\x89 not a replay\n", "not a downspire replay"},
        // Cut inside a line, wherever the golden file's lines fall.
        {"truncated", golden.substr(0, golden.find('\n', golden.size() / 2)), "cut off"},
        {"without its end", golden.substr(0, golden.find("\nend ") + 1), "ends early"},
        {"wrong checksum",
         golden.substr(0, golden.rfind("checksum ")) + "checksum 0123456789abcdef\n",
         "checksum does not match"},
        {"absurd tick", Edited([](game::Replay& r) { r.events.back().frame = 4'000'000'000u; }),
         "frame is not a number below"},
        {"unknown button", Edited([](game::Replay& r) {
             for (auto& e : r.events) {
                 if (!e.button.empty()) e.button = "Game/NoSuchButton";
             }
         }),
         "a button this game does not have: 'Game/NoSuchButton'"},
        {"another version", Edited([](game::Replay& r) { r.gameVersion = "0.0.1"; }),
         "recorded by downspire 0.0.1"},
        {"another format", "downspire-replay 9\n", "is not a format (1 to 2)"},
        {"a newer line ending",
         [&] {
             std::string t = golden;
             t.insert(t.find('\n'), "\r");
             return t;
         }(),
         "control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = Verify(c.text);
        EXPECT_EQ(o.code, kExitUnplayable) << o.out << o.err;
        EXPECT_EQ(o.out, "");
        EXPECT_TRUE(OneLine(o.err)) << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    }
    // The command keeps nothing: the folder holds only the input it was given.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// The verifiers of the leaderboard read one JSON line: the claim beside what was re-simulated,
// and the tower, for a match, a mismatch and a file that cannot be played alike.
TEST_F(ReplayCommandTest, TheJsonVerdictCarriesTheClaimAndTheReSimulation) {
    const game::Replay golden = *game::ReadReplay(ReadAll(kGolden)).replay;
    const std::string claimed = "\"claimed\":{\"score\":" + std::to_string(golden.end.score) +
                                ",\"floor\":" + std::to_string(golden.end.floor) +
                                ",\"frames\":" + std::to_string(golden.end.frames);
    const Outcome match = VerifyFile(kGolden, true);
    EXPECT_EQ(match.code, kExitOk) << match.err;
    EXPECT_TRUE(OneLine(match.out)) << match.out;
    EXPECT_TRUE(match.out.starts_with("{\"verdict\":\"match\",\"version\":")) << match.out;
    EXPECT_NE(match.out.find("\"seed\":" + std::to_string(golden.seed) + ","), std::string::npos);
    EXPECT_NE(match.out.find(claimed), std::string::npos) << match.out;
    EXPECT_NE(match.out.find("\"got\":{\"score\":" + std::to_string(golden.end.score)),
              std::string::npos)
        << match.out;

    const fs::path tampered = dir.Path() / "tampered.replay";
    std::ofstream(tampered, std::ios::binary)
        << Edited([](game::Replay& r) { r.end.score += 100; });
    const Outcome mismatch = VerifyFile(tampered, true);
    EXPECT_EQ(mismatch.code, kExitMismatch);
    EXPECT_TRUE(mismatch.out.starts_with("{\"verdict\":\"mismatch\",")) << mismatch.out;
    EXPECT_NE(mismatch.out.find("\"score\":" + std::to_string(golden.end.score + 100)),
              std::string::npos);

    const fs::path junk = dir.Path() / "junk.replay";
    std::ofstream(junk, std::ios::binary) << "not \"a\" replay\x01\n";
    const Outcome unplayable = VerifyFile(junk, true);
    EXPECT_EQ(unplayable.code, kExitUnplayable);
    EXPECT_TRUE(unplayable.out.starts_with("{\"verdict\":\"unplayable\",\"error\":\""))
        << unplayable.out;
    EXPECT_TRUE(OneLine(unplayable.out)) << unplayable.out;
}

TEST_F(ReplayCommandTest, TheCommandLineIsChecked) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::Run({"replay"}, out, err), kExitUsage);
    EXPECT_EQ(app::Run({"replay", "--verify", "a", "b"}, out, err), kExitUsage);
    EXPECT_EQ(app::Run({"replay", "--json", "a"}, out, err), kExitUsage);
    EXPECT_EQ(app::Run({"replay", "--help"}, out, err), kExitOk);
    EXPECT_NE(out.str().find("--verify"), std::string::npos);
}

}  // namespace
}  // namespace app::replay
