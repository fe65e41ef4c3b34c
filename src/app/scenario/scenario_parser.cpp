#include "app/scenario/scenario_parser.h"

// Every command is a usage line in one table: lower-case words and '=' must appear as written
// (unquoted), upper-case words are the values, each read by its own rule. A line is the command
// whose usage it fits word for word; a line that fits none is answered with the usages of the
// commands it came closest to, so a typo names what was meant.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/input/key_names.h"

namespace app::scenario {

namespace {

// Where a command may stand relative to `start`. BeforeStart and FirstStart refuse the same
// situation and differ only in the message.
enum class When { Anytime, BeforeStart, FirstStart, Started };

struct Usage {
    Op op;
    std::string_view words;
    When when;
};

constexpr Usage kUsages[] = {
    {Op::Seed, "seed N", When::BeforeStart},
    {Op::Store, "store NAME = VALUE", When::BeforeStart},
    {Op::AdsFail, "ads fail", When::BeforeStart},
    {Op::PaymentsSimulated, "payments simulated", When::BeforeStart},
    {Op::Ghost, "ghost FILE", When::Anytime},
    {Op::RunCode, "code CODE", When::Anytime},
    {Op::Clock, "clock UNIX", When::Anytime},
    {Op::Start, "start", When::FirstStart},
    {Op::Wait, "wait SECONDS", When::Started},
    {Op::Key, "key KEY", When::Started},
    {Op::Tap, "tap NAME", When::Started},
    {Op::ExpectStore, "expect store NAME = VALUE", When::Anytime},
    {Op::ExpectStoreAbsent, "expect store NAME absent", When::Anytime},
    {Op::ExpectText, "expect text NAME = TEXT", When::Started},
    {Op::ExpectActive, "expect active NAME", When::Started},
    {Op::ExpectInactive, "expect inactive NAME", When::Started},
    {Op::ExpectNear, "expect near NAME X Y TOLERANCE", When::Started},
    {Op::ExpectLog, "expect log TEXT = VALUE", When::Anytime},
    {Op::ExpectAbsent, "expect absent NAME", When::Started},
    {Op::ExpectStat, "expect stat NAME X TOLERANCE", When::Started},
    {Op::Place, "place NAME X Y", When::Started},
    {Op::Restart, "restart", When::Started},
    {Op::View, "view FILE", When::Started},
};

struct Word {
    std::string text;
    // Kept because a quoted word can only stand for a value, never for a fixed word of a usage.
    bool quoted = false;
};

// Expects single spaces between the words: a double space would yield an empty word, and IsValue
// calls front() on each.
std::vector<std::string_view> UsageWords(std::string_view usage) {
    std::vector<std::string_view> words;
    while (!usage.empty()) {
        const size_t space = usage.find(' ');
        words.push_back(usage.substr(0, space));
        usage = space == std::string_view::npos ? std::string_view() : usage.substr(space + 1);
    }
    return words;
}

bool IsValue(std::string_view usageWord) {
    return usageWord.front() >= 'A' && usageWord.front() <= 'Z';
}

// In `expect store "=" = 3` the quoted sign is taken as the name and the bare one as the fixed
// word.
bool Matches(std::string_view usageWord, const Word& word) {
    return IsValue(usageWord) || (!word.quoted && word.text == usageWord);
}

// Empty `why`: the line's words; else why the line cannot be split.
std::vector<Word> SplitWords(std::string_view line, std::string& why) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // The carriage return counts as a space, so files with Windows line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '=') {
            // No spaces are needed around the sign: `store coin=3` gives the four words store,
            // coin, = and 3.
            words.push_back({"=", false});
            ++i;
        } else if (c == '"') {
            // The search stays within the line and knows no escapes, so a quoted word can neither
            // span lines nor contain a double quote.
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                why = "the quote is not closed";
                return {};
            }
            words.push_back({std::string(line.substr(i + 1, close - i - 1)), true});
            i = close + 1;
        } else {
            // Without a further separator `end` is npos: substr then takes the rest of the line,
            // and the same value in `i` ends the loop.
            const size_t end = line.find_first_of(" \t\r#=\"", i);
            words.push_back({std::string(line.substr(i, end - i)), false});
            i = end;
        }
    }
    return words;
}

// The whole text must be a number: `12x` is refused because reading stops before the end, and a
// leading plus or a value too large for T is an error of from_chars. For the unsigned seed, `-1`
// is refused as well.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Reads one value word into the command; gives why it cannot, or nothing.
std::string ReadValue(std::string_view usageWord, const std::string& text, Command& command) {
    if (usageWord == "NAME") {
        if (text.empty()) return "a name cannot be empty";
        command.name = text;
    } else if (usageWord == "TEXT" || usageWord == "CODE") {
        command.text = text;
    } else if (usageWord == "FILE") {
        if (text.empty()) return "a file name cannot be empty";
        command.text = text;
    } else if (usageWord == "N") {
        if (!ReadNumber(text, command.seed))
            return Quoted(text) + " is not a seed (a whole number from 0)";
    } else if (usageWord == "UNIX") {
        if (!ReadNumber(text, command.unixSeconds) || command.unixSeconds < 0)
            return Quoted(text) + " is not a time (whole seconds since 1970 UTC, from 0)";
    } else if (usageWord == "VALUE") {
        if (!ReadNumber(text, command.value))
            return Quoted(text) + " is not a stored value (a 32-bit whole number)";
    } else if (usageWord == "SECONDS") {
        if (!ReadNumber(text, command.seconds) || !(command.seconds > 0.0) ||
            command.seconds > kMaxWaitSeconds)
            return Quoted(text) + " is not a time in seconds above 0 and up to " +
                   std::to_string(kMaxWaitSeconds);
    } else if (usageWord == "KEY") {
        const std::optional<engine::Key> key = engine::KeyFromName(text);
        if (!key) {
            std::string why = Quoted(text) + " is not a key:";
            for (const auto& [name, k] : engine::kKeyNames) why += " " + std::string(name);
            return why;
        }
        command.key = *key;
    } else {
        float& number = usageWord == "X"   ? command.x
                        : usageWord == "Y" ? command.y
                                           : command.tolerance;
        if (!ReadNumber(text, number) || !std::isfinite(number))
            return Quoted(text) + " is not a number";
        if (usageWord == "TOLERANCE" && number < 0.0f) return "a tolerance cannot be below 0";
    }
    return {};
}

// How many of the usage's leading fixed words the line repeats.
size_t LeadingWordsMatched(const std::vector<std::string_view>& usage,
                           const std::vector<Word>& words) {
    size_t n = 0;
    while (n < usage.size() && n < words.size() && !IsValue(usage[n]) &&
           Matches(usage[n], words[n]))
        ++n;
    return n;
}

// For `expect store coin 3` the best count is 2, reached by both store expectations, so the answer
// is "usage: expect store NAME = VALUE or expect store NAME absent". At least one word is
// required, because the first one is quoted when nothing matched.
std::string NoUsageFits(const std::vector<Word>& words) {
    size_t best = 0;
    for (const Usage& u : kUsages)
        best = std::max(best, LeadingWordsMatched(UsageWords(u.words), words));
    if (best == 0) return "unknown command " + Quoted(words.front().text);
    std::string why = "usage:";
    std::string_view separator = " ";
    for (const Usage& u : kUsages) {
        if (LeadingWordsMatched(UsageWords(u.words), words) != best) continue;
        why += std::string(separator) + std::string(u.words);
        separator = " or ";
    }
    return why;
}

std::string CheckOrder(const Usage& usage, bool started) {
    const std::string_view first = UsageWords(usage.words).front();
    switch (usage.when) {
        case When::BeforeStart:
            return started ? std::string(first) + " must come before start" : std::string();
        case When::FirstStart:
            return started ? "the scene is already started: use restart" : std::string();
        case When::Started:
            return started ? std::string()
                           : std::string(first) + " needs a started scene: start first";
        case When::Anytime:
            break;
    }
    return {};
}

// Fills `command` from one non-empty line; gives why the line is malformed, or nothing.
std::string ParseCommand(const std::vector<Word>& words, bool started, Command& command) {
    for (const Usage& usage : kUsages) {
        const std::vector<std::string_view> usageWords = UsageWords(usage.words);
        // The counts must agree first, since the loops below walk both lists with one index.
        if (usageWords.size() != words.size()) continue;
        bool fits = true;
        for (size_t i = 0; i < words.size(); ++i) fits = fits && Matches(usageWords[i], words[i]);
        if (!fits) continue;
        command.op = usage.op;
        for (size_t i = 0; i < words.size(); ++i) {
            if (!IsValue(usageWords[i])) continue;
            if (std::string why = ReadValue(usageWords[i], words[i].text, command); !why.empty())
                return why;
        }
        // The order is checked last, so a bad value is reported before a misplaced command.
        return CheckOrder(usage, started);
    }
    return NoUsageFits(words);
}

}  // namespace

Script ParseScript(std::string_view text) {
    Script script;
    bool started = false;
    int line = 0;
    while (!text.empty()) {
        ++line;
        const size_t end = text.find('\n');
        const std::string_view lineText = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

        std::string why;
        const std::vector<Word> words = SplitWords(lineText, why);
        Command command{.line = line};
        // A failed split also returns no words, hence the test of `why`. Blank and comment lines
        // are skipped here but have already been counted, so reported line numbers match the file.
        if (why.empty() && words.empty()) continue;
        if (why.empty()) why = ParseCommand(words, started, command);
        if (!why.empty()) return {{}, ParseError{line, why}};
        // Only `start` needs to set this, because `restart` is refused until it is set.
        started = started || command.op == Op::Start;
        script.commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace app::scenario
