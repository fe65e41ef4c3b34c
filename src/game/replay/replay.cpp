#include "game/replay/replay.h"

// Writing and reading follow one grammar, line by line:
//   downspire-replay 2 / game VERSION / seed N / phase HEXFLOAT / clock N / start tap|button /
//   character N /
//   badge SLOT NUMBER LEVEL (one per slot, in slot order) / store COUNT, then COUNT lines
//   "VALUE KEY" / events COUNT, then COUNT lines "FRAME press KEY", "FRAME release KEY",
//   "FRAME focus-lost", "FRAME button PATH" or "FRAME tap PATH" / end FRAMES SCORE FLOOR HASH /
//   checksum HASH.
// The checksum is the state hash's FNV-1a over every byte before its line, so a file cut short,
// edited by hand or damaged on the way is told apart from one that is merely from another run.
#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/input/key_names.h"
#include "game/badges/badge_balance.h"
#include "game/progression/character_stats.h"
#include "game/progression/save_manager.h"
#include "game/run/state_hash.h"

namespace game {

namespace {

// Indexed by ReplayEvent::Kind in both directions: the writer turns a kind into a word, and the
// reader casts a word's position back to a kind. The words must therefore stay in the order of the
// enumerators.
constexpr std::string_view kEventWords[] = {"press", "release", "focus-lost", "button", "tap"};

std::string_view EventWord(ReplayEvent::Kind kind) {
    return kEventWords[static_cast<size_t>(kind)];
}

// Zero-padded to 16 digits, because Hash refuses any other length: 255 becomes 00000000000000ff.
// The buffer has room for the 16 digits and the closing null.
std::string Hex64(uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

// Hexadecimal floating point writes the double's exact binary value, so reading it back gives the
// same number without decimal rounding.
std::string HexFloat(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

uint64_t Checksum(std::string_view text) { return StateHash().Add(text).Value(); }

// The text before the first space, and the rest after it.
std::pair<std::string_view, std::string_view> Split(std::string_view line) {
    // A line without a space comes back whole with an empty rest. Both parts are views into the
    // caller's text, not copies.
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

// Accepts the text only if the conversion uses up every character, so "12x" fails, as do an empty
// text, a leading plus and a value too large for T. For "12x" the 12 has already been stored in
// out by then, so callers use out only after a true result.
template <class T>
bool Number(std::string_view text, T& out, int base = 10) {
    if (text.empty() || text.front() == '+') return false;
    if constexpr (std::is_unsigned_v<T>) {
        if (text.front() == '-') return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return ec == std::errc() && end == text.data() + text.size();
}

// For example, "-0x1.8p+0" loses its sign and prefix, "1.8p+0" reads as 1.5, and the sign is put
// back to give -1.5.
bool HexDouble(std::string_view text, double& out) {
    // from_chars with the hex format takes no "0x" prefix; the writer's %a always puts one.
    bool negative = false;
    if (text.starts_with('-')) {
        negative = true;
        text.remove_prefix(1);
    }
    if (!text.starts_with("0x")) return false;
    text.remove_prefix(2);
    // The sign belongs before the prefix. Without this check from_chars would take the minus in
    // "0x-1p+0" as part of the number.
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::hex);
    // from_chars also understands words such as "inf" and "nan", so the result has to be checked
    // for being finite.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(out)) return false;
    if (negative) out = -out;
    return true;
}

// Reads the lines of a replay in order; the first fault found is the one reported.
class Reader {
public:
    // Keeps only a view, so the text must outlive the reader and the lines it hands out.
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    int LineNumber() const { return line_; }
    size_t Offset() const { return pos_; }

    // The next line without its newline; false at the end of the text or on a line that is not
    // a whole line of printable text.
    bool Next(std::string_view& out, std::string& error) {
        if (AtEnd()) {
            error = "the file ends early, after line " + std::to_string(line_);
            return false;
        }
        const size_t newline = text_.find('\n', pos_);
        if (newline == std::string_view::npos) {
            // line_ counts the lines already taken, so the unfinished one is the next number.
            error = "line " + std::to_string(line_ + 1) + " is cut off (no newline at its end)";
            return false;
        }
        out = text_.substr(pos_, newline - pos_);
        // The position and line number move on before the characters are checked, so the message
        // below names the line that holds the bad character.
        pos_ = newline + 1;
        ++line_;
        for (char c : out) {
            // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20;
            // the cast lets them pass, so UTF-8 names are accepted. A carriage return is refused,
            // and with it a file with Windows line ends.
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7f) {
                error = "line " + std::to_string(line_) + " holds a control character";
                return false;
            }
        }
        return true;
    }

    // A line "WORD REST"; REST is returned.
    bool Field(std::string_view word, std::string_view& rest, std::string& error) {
        // The line is used up even when its word is the wrong one, so Where names that line and
        // the reader cannot try it again as another field.
        std::string_view line;
        if (!Next(line, error)) return false;
        const auto [head, tail] = Split(line);
        if (head != word) {
            error = Where() + "'" + std::string(word) + "' was expected";
            return false;
        }
        rest = tail;
        return true;
    }

    std::string Where() const { return "line " + std::to_string(line_) + ": "; }

private:
    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 0;
};

ReplayReadResult Fail(std::string error) { return {std::nullopt, std::move(error)}; }

// Sixteen lower-case hex digits, as the writer puts them: one file, one spelling.
bool Hash(std::string_view text, uint64_t& out) {
    if (text.size() != 16) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return Number(text, out, 16);
}

// Four numbers separated by single spaces.
bool Numbers(std::string_view text, std::vector<std::string_view>& parts, size_t count) {
    // With a count of 3, "2 7 3" gives three parts and nothing left over. "2 7" stops at two parts
    // and "2 7 3 4" leaves "4", so both fail. A double space yields an empty part, which Number
    // refuses later.
    parts.clear();
    while (parts.size() < count) {
        const auto [head, tail] = Split(text);
        parts.push_back(head);
        text = tail;
        if (tail.empty()) break;
    }
    return parts.size() == count && text.empty();
}

}  // namespace

// Used for the game version, store keys and button paths. Spaces inside are allowed because these
// names stand last on their lines, after the other fields have been split off. A newline would
// break the line grammar, and it is refused with the other control characters.
bool IsReplayName(std::string_view name) {
    if (name.empty() || name.size() > kMaxReplayNameLength) return false;
    if (name.front() == ' ' || name.back() == ' ') return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::string WriteReplay(const Replay& r) {
    std::string out;
    auto line = [&](std::string_view text) {
        out += text;
        out += '\n';
    };
    line(std::string(kReplayMagic) + " " + std::to_string(kReplayFormatVersion));
    line("game " + r.gameVersion);
    line("seed " + std::to_string(r.seed));
    line("phase " + HexFloat(r.phase));
    line("clock " + std::to_string(r.clock));
    line(std::string("start ") + (r.startsBeforeFrame ? "tap" : "button"));
    line("character " + std::to_string(r.character));
    for (size_t slot = 0; slot < r.badges.size(); ++slot) {
        line("badge " + std::to_string(slot + 1) + " " + std::to_string(r.badges[slot].number) +
             " " + std::to_string(r.badges[slot].level));
    }
    line("store " + std::to_string(r.store.size()));
    for (const auto& [key, value] : r.store) line(std::to_string(value) + " " + key);
    line("events " + std::to_string(r.events.size()));
    for (const ReplayEvent& e : r.events) {
        std::string text = std::to_string(e.frame) + " " + std::string(EventWord(e.kind));
        if (e.kind == ReplayEvent::Kind::KeyPress || e.kind == ReplayEvent::Kind::KeyRelease) {
            text += " " + std::string(engine::KeyName(e.key));
        } else if (e.kind == ReplayEvent::Kind::Button || e.kind == ReplayEvent::Kind::Tap) {
            text += " " + e.button;
        }
        line(text);
    }
    line("end " + std::to_string(r.end.frames) + " " + std::to_string(r.end.score) + " " +
         std::to_string(r.end.floor) + " " + Hex64(r.end.hash));
    line("checksum " + Hex64(Checksum(out)));
    return out;
}

namespace {

// A run's header is what the store it began on says (RunRecorder::BeginRun): the chosen
// character, and the badge in each slot at the level bought.
std::string HeaderAgainstStore(const Replay& r) {
    const auto stored = [&](std::string_view key, int otherwise) {
        const auto it = std::lower_bound(r.store.begin(), r.store.end(), key,
                                         [](const std::pair<std::string, int>& entry,
                                            std::string_view k) { return entry.first < k; });
        return it != r.store.end() && it->first == key ? it->second : otherwise;
    };
    const int character = stored(SaveManager::selectedCharacter, 1);
    if (r.character != character) {
        return "the character " + std::to_string(r.character) + " is not the store's (" +
               std::to_string(character) + ")";
    }
    for (int slot = 1; slot <= kBadgeSlotCount; ++slot) {
        const ReplayBadge& badge = r.badges[static_cast<size_t>(slot - 1)];
        const int number = stored(SaveManager::selectedBadge(slot), 0);
        const int level = number > 0 ? stored(SaveManager::badgeLevel(number), 0) : 0;
        if (badge.number != number || badge.level != level) {
            return "badge " + std::to_string(slot) + " is not the store's (badge " +
                   std::to_string(number) + " at level " + std::to_string(level) + ")";
        }
    }
    return "";
}

}  // namespace

ReplayReadResult ReadReplay(std::string_view text) {
    if (text.size() > kMaxReplayBytes) return Fail("the file is too large to be a replay");
    Reader in(text);
    std::string error;
    std::string_view rest;
    std::string_view line;

    if (!in.Next(line, error)) return Fail("not a downspire replay (" + error + ")");
    const auto [magic, formatText] = Split(line);
    if (magic != kReplayMagic)
        return Fail("not a downspire replay (it does not begin with '" + std::string(kReplayMagic) +
                    "')");
    int format = 0;
    if (!Number(formatText, format) || format < kOldestReplayFormat ||
        format > kReplayFormatVersion) {
        return Fail("replay format '" + std::string(formatText) + "' is not a format (" +
                    std::to_string(kOldestReplayFormat) + " to " +
                    std::to_string(kReplayFormatVersion) + ") this game reads");
    }

    Replay r;
    if (!in.Field("game", rest, error)) return Fail(error);
    if (!IsReplayName(rest)) return Fail(in.Where() + "the game version is not a name");
    r.gameVersion = rest;

    if (!in.Field("seed", rest, error)) return Fail(error);
    if (!Number(rest, r.seed)) return Fail(in.Where() + "the seed is not a 32-bit number");

    if (!in.Field("phase", rest, error)) return Fail(error);
    if (!HexDouble(rest, r.phase) || r.phase < 0.0 || r.phase > 1.0) {
        return Fail(in.Where() + "the phase is not a time between 0 and 1 s");
    }
    if (format >= 2) {
        if (!in.Field("clock", rest, error)) return Fail(error);
        if (!Number(rest, r.clock) || r.clock < 0 || r.clock > kMaxReplayClock) {
            return Fail(in.Where() + "the clock is not a number of seconds from 0 to " +
                        std::to_string(kMaxReplayClock));
        }
    }

    if (!in.Field("start", rest, error)) return Fail(error);
    if (rest != "tap" && rest != "button")
        return Fail(in.Where() + "not 'start tap' or 'start button'");
    r.startsBeforeFrame = rest == "tap";

    if (!in.Field("character", rest, error)) return Fail(error);
    if (!Number(rest, r.character) || r.character < 1 || r.character > kCharacterCount) {
        return Fail(in.Where() + "the character is not a number from 1 to " +
                    std::to_string(kCharacterCount));
    }

    std::vector<std::string_view> parts;
    for (int slot = 1; slot <= kBadgeSlotCount; ++slot) {
        if (!in.Field("badge", rest, error)) return Fail(error);
        ReplayBadge& badge = r.badges[static_cast<size_t>(slot - 1)];
        int number = 0;
        if (!Numbers(rest, parts, 3) || !Number(parts[0], number) || number != slot ||
            !Number(parts[1], badge.number) || !Number(parts[2], badge.level)) {
            return Fail(in.Where() + "not 'badge " + std::to_string(slot) + " NUMBER LEVEL'");
        }
        if (badge.number < 0 || badge.number > static_cast<int>(badge_balance::kBadges.size())) {
            return Fail(in.Where() + "the badge is not a number from 1 to " +
                        std::to_string(badge_balance::kBadges.size()) + ", or 0 for none");
        }
        const int cap = badge.number > 0
                            ? badge_balance::kBadges[static_cast<size_t>(badge.number - 1)].Cap()
                            : 0;
        if (badge.level < 0 || badge.level > cap) {
            return Fail(in.Where() + "the badge's level is not a level from 0 to " +
                        std::to_string(cap));
        }
    }

    if (!in.Field("store", rest, error)) return Fail(error);
    size_t count = 0;
    if (!Number(rest, count) || count > kMaxReplayStoreEntries) {
        return Fail(in.Where() + "the store count is not a number up to " +
                    std::to_string(kMaxReplayStoreEntries));
    }
    for (size_t i = 0; i < count; ++i) {
        if (!in.Next(line, error)) return Fail(error);
        const auto [valueText, key] = Split(line);
        int value = 0;
        if (!Number(valueText, value)) return Fail(in.Where() + "not 'VALUE KEY' (a 32-bit value)");
        if (!IsReplayName(key)) return Fail(in.Where() + "the store key is not a name");
        if (!r.store.empty() && r.store.back().first >= key) {
            return Fail(in.Where() + "the store keys are not in order, or one is repeated");
        }
        r.store.emplace_back(std::string(key), value);
    }

    if (std::string why = HeaderAgainstStore(r); !why.empty()) return Fail(why);

    if (!in.Field("events", rest, error)) return Fail(error);
    if (!Number(rest, count) || count > kMaxReplayEvents) {
        return Fail(in.Where() + "the event count is not a number up to " +
                    std::to_string(kMaxReplayEvents));
    }
    r.events.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        if (!in.Next(line, error)) return Fail(error);
        const auto [frameText, afterFrame] = Split(line);
        const auto [word, argument] = Split(afterFrame);
        ReplayEvent e;
        if (frameText == "end") {
            return Fail(in.Where() + "the events end after " + std::to_string(i) + " of the " +
                        std::to_string(count) + " the event count says");
        }
        if (!Number(frameText, e.frame) || e.frame >= kMaxReplayFrames) {
            return Fail(in.Where() + "the frame is not a number below " +
                        std::to_string(kMaxReplayFrames));
        }
        if (!r.events.empty() && e.frame < r.events.back().frame) {
            return Fail(in.Where() + "the events are not in frame order");
        }
        const auto* kind = std::find(std::begin(kEventWords), std::end(kEventWords), word);
        if (kind == std::end(kEventWords)) {
            return Fail(in.Where() + "'" + std::string(word) + "' is not an event");
        }
        e.kind = static_cast<ReplayEvent::Kind>(kind - std::begin(kEventWords));
        switch (e.kind) {
            case ReplayEvent::Kind::KeyPress:
            case ReplayEvent::Kind::KeyRelease: {
                const std::optional<engine::Key> key = engine::KeyFromName(argument);
                if (!key) return Fail(in.Where() + "'" + std::string(argument) + "' is not a key");
                e.key = *key;
                break;
            }
            case ReplayEvent::Kind::FocusLost:
                if (!argument.empty())
                    return Fail(in.Where() + "focus-lost takes nothing after it");
                break;
            case ReplayEvent::Kind::Button:
            case ReplayEvent::Kind::Tap:
                if (!IsReplayName(argument)) return Fail(in.Where() + "the button is not a name");
                e.button = argument;
                break;
        }
        r.events.push_back(std::move(e));
    }

    const Reader beforeEnd = in;
    if (!in.Field("end", rest, error)) {
        // An event line where the end belongs: more events than counted.
        std::string_view next;
        std::string ignored;
        Reader peek = beforeEnd;
        if (peek.Next(next, ignored) && !next.empty() && next[0] >= '0' && next[0] <= '9') {
            return Fail(peek.Where() + "more events than the " + std::to_string(count) +
                        " the event count says");
        }
        return Fail(error);
    }
    if (!Numbers(rest, parts, 4) || !Number(parts[0], r.end.frames) ||
        !Number(parts[1], r.end.score) || !Number(parts[2], r.end.floor) ||
        !Hash(parts[3], r.end.hash)) {
        return Fail(in.Where() + "not 'end FRAMES SCORE FLOOR HASH'");
    }
    if (r.end.frames > kMaxReplayFrames) {
        return Fail(in.Where() + "the run is longer than " + std::to_string(kMaxReplayFrames) +
                    " frames");
    }
    for (auto e = r.events.rbegin(); e != r.events.rend() && e->frame > r.end.frames; ++e) {
        if (e->frame > r.end.frames + 1 || e->kind != ReplayEvent::Kind::Tap) {
            return Fail(in.Where() + "an event comes after the end of the run");
        }
    }

    const size_t checked = in.Offset();
    if (!in.Field("checksum", rest, error)) return Fail(error);
    uint64_t sum = 0;
    if (!Hash(rest, sum)) {
        return Fail(in.Where() + "the checksum is not 16 lower-case hex digits");
    }
    if (sum != Checksum(text.substr(0, checked))) {
        return Fail("the checksum does not match: the file is damaged or was edited");
    }
    if (!in.AtEnd()) return Fail("there is more after the checksum line");
    return {std::move(r), {}};
}

}  // namespace game
