// Malformed scripts by the thousand: every committed scenario and the kill soak's script, cut,
// spliced and sprinkled with the characters the parser treats specially. The parser never
// crashes, and a script it refuses is refused by the runner with exit code 2 and one line that
// names a line of the file, before anything is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/command_line.h"
#include "app/run.h"
#include "app/scenario/scenario_parser.h"
#include "support/temp_dir.h"

namespace app::scenario {
namespace {

namespace fs = std::filesystem;

// The last check of the test is tied to this count: more than half, so at least 1501 of 3000
// mutants, must be refused.
constexpr int kMutants = 3000;

// Returns the full text of each seed script: the soak script plus every entry of tests/scenarios,
// taken without a filter on the extension. A new scenario dropped in that folder therefore joins
// the seeds by itself, and shifts which seed each mutant starts from.
std::vector<std::string> SeedScripts() {
    std::vector<std::string> scripts;
    const fs::path root = DOWNSPIRE_SOURCE_DIR;
    std::vector<fs::path> files = {root / "tools" / "kill_soak" / "bank_runs.scn"};
    for (const auto& entry : fs::directory_iterator(root / "tests" / "scenarios")) {
        files.push_back(entry.path());
    }
    // directory_iterator gives entries in no specified order. Sorting fixes which script mutant i
    // starts from, so a mutant number in a failure message means the same text on the next run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // Binary mode keeps CR LF line ends and odd bytes as they are on disk.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        scripts.push_back(text.str());
    }
    return scripts;
}

// One of a handful of damages, drawn from `random`.
std::string Mutate(std::string text, std::mt19937& random) {
    // The NUL needs the count constructor, since a string built from the literal "\0" would be
    // empty. Among the numbers, 1e999 is beyond a double and 99999999999999999999 is beyond 64
    // bits, whose unsigned maximum is 18446744073709551615.
    static const std::vector<std::string> kPieces = {"\"",
                                                     "=",
                                                     "#",
                                                     " ",
                                                     "\n",
                                                     "\t",
                                                     std::string(1, '\0'),
                                                     "\xff\xfe",
                                                     "-",
                                                     "1e999",
                                                     "99999999999999999999",
                                                     "nan",
                                                     "inf",
                                                     "-0",
                                                     "0x10",
                                                     "expect",
                                                     "store",
                                                     "wait",
                                                     "tap",
                                                     "key",
                                                     "seed",
                                                     "restart",
                                                     "start",
                                                     "near",
                                                     "active",
                                                     "text",
                                                     "absent",
                                                     "\"\"",
                                                     std::string(300, 'x')};
    // Draws a position from 0 to size() inclusive. The end is a valid place for insert, erase,
    // substr and resize alike, and the size is read afresh at each call, so positions stay in
    // range as earlier damages grow or shrink the text.
    const auto at = [&] { return std::uniform_int_distribution<size_t>(0, text.size())(random); };
    const int damages = std::uniform_int_distribution<int>(1, 6)(random);
    for (int d = 0; d < damages; ++d) {
        switch (std::uniform_int_distribution<int>(0, 4)(random)) {
            case 0:  // insert a piece
                text.insert(
                    at(),
                    kPieces[std::uniform_int_distribution<size_t>(0, kPieces.size() - 1)(random)]);
                break;
            case 1: {  // cut a stretch
                const size_t from = at();
                // erase stops at the end of the text, so a length of 40 drawn near the end is
                // fine, and a start equal to size() removes nothing.
                text.erase(from, std::uniform_int_distribution<size_t>(0, 40)(random));
                break;
            }
            case 2:  // truncate
                // The new length is at most the old one, so this only shortens; 0 leaves an empty
                // script, which is valid.
                text.resize(at());
                break;
            case 3:  // flip a byte
                // With an empty text, size() - 1 would wrap round to a huge index. Otherwise a
                // drawn position equal to size() is pulled back to the last byte, and one of its
                // eight bits is flipped.
                if (!text.empty()) {
                    text[std::min(at(), text.size() - 1)] ^=
                        static_cast<char>(1 << std::uniform_int_distribution<int>(0, 7)(random));
                }
                break;
            default: {  // repeat a stretch
                const size_t from = at();
                // substr hands over a copy of up to 60 bytes, so inserting the text into itself is
                // well defined.
                text.insert(at(), text.substr(from, 60));
                break;
            }
        }
    }
    return text;
}

TEST(ScenarioParserFuzz, MalformedScriptsAreRefusedWithALineNeverACrash) {
    const std::vector<std::string> seeds = SeedScripts();
    // An empty seed list would make the modulo below divide by zero, so this has to stop the test
    // rather than only record a failure.
    ASSERT_GT(seeds.size(), 5u);
    const test_support::TempDir dir;
    const std::string path = (dir.Path() / "mutant.scn").string();
    std::mt19937 random(2026);
    int refused = 0;
    for (int i = 0; i < kMutants; ++i) {
        const std::string text = Mutate(seeds[static_cast<size_t>(i) % seeds.size()], random);
        const Script script = ParseScript(text);
        // A mutant that still parses is a legal outcome; all it shows is that the parser returned.
        if (!script.error) continue;
        ++refused;
        SCOPED_TRACE("mutant " + std::to_string(i));
        const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        EXPECT_GE(script.error->line, 1);
        EXPECT_LE(script.error->line, lines);
        EXPECT_FALSE(script.error->why.empty());
        EXPECT_TRUE(script.commands.empty());
        // Every tenth refusal also goes through the command line, file and all.
        if (refused % 10 != 0) continue;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Run opens it. Each use overwrites the previous mutant.
        std::ofstream(path, std::ios::binary) << text;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(app::Run({"scenario", path}, out, err), app::kExitUsage);
        const std::string said = err.str();
        // rfind with position 0 can match only at the very start, so this asks whether the message
        // begins with the path, the line and a colon.
        EXPECT_EQ(said.rfind(path + ":" + std::to_string(script.error->line) + ": ", 0), 0u)
            << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    }
    // Most damage breaks a script; a test whose mutants all parsed would check nothing.
    EXPECT_GT(refused, kMutants / 2);
}

}  // namespace
}  // namespace app::scenario
