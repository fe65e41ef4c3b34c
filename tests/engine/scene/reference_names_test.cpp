// A reference field names itself in its declaration (`Required<T*> player{this, "player"}`): the
// name is what the wiring check reports, so it must be the field's own. Case aside (a group's
// fields report as parts of longer names: `button{this, "Button"}` in stoneOfLifeHealthButton)
// and a private field's trailing underscore aside, the two are the same word.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Folded(std::string word) {
    while (!word.empty() && word.back() == '_') word.pop_back();
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

std::size_t SkipSpace(const std::string& text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Every declaration `field{this, "name"` in `text` whose name is not its field's, as
// "field/name".
std::vector<std::string> Misnamed(const std::string& text) {
    std::vector<std::string> misnamed;
    for (std::size_t brace = text.find('{'); brace != std::string::npos;
         brace = text.find('{', brace + 1)) {
        std::size_t at = SkipSpace(text, brace + 1);
        if (text.compare(at, 5, "this,") != 0) continue;
        at = SkipSpace(text, at + 5);
        if (at >= text.size() || text[at] != '"') continue;
        const std::size_t close = text.find('"', at + 1);
        if (close == std::string::npos) break;
        std::size_t begin = brace;
        while (begin > 0 && WordChar(text[begin - 1])) --begin;
        const std::string field = text.substr(begin, brace - begin);
        const std::string name = text.substr(at + 1, close - at - 1);
        if (Folded(field) != Folded(name)) misnamed.push_back(field + "/" + name);
    }
    return misnamed;
}

TEST(ReferenceNamesTest, AFieldWhoseReportedNameIsAnotherWordIsFound) {
    struct Case {
        const char* text;
        std::vector<std::string> misnamed;
    } const cases[] = {
        {R"(engine::Required<PlayerStats*> playerStats{this, "playerStats"};)", {}},
        {R"(engine::Required<engine::UIButton*> button{this, "Button"};)", {}},
        {R"(engine::Optional<std::vector<H>> floors_{this, "floors"};)", {}},
        {R"(engine::Required<std::array<T*, 2>> table{
                this, "tabel", engine::NumberFromOne};)",
         {"table/tabel"}},
        {R"(engine::Required<Screens*> uiManager{this, "ui"};)", {"uiManager/ui"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Misnamed(c.text), c.misnamed) << c.text;
}

TEST(ReferenceNamesTest, EveryFieldOfTheGameReportsItsOwnName) {
    std::vector<std::string> misnamed;
    int files = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(DOWNSPIRE_SOURCE_DIR) / "src")) {
        const auto extension = entry.path().extension();
        if (extension != ".h" && extension != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string& m : Misnamed(text.str())) {
            misnamed.push_back(entry.path().filename().string() + ": " + m);
        }
        ++files;
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(misnamed.empty()) << [&] {
        std::string s;
        for (const auto& m : misnamed) s += m + "\n";
        return s;
    }();
}

}  // namespace
