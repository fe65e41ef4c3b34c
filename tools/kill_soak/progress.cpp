#include "kill_soak/progress.h"

#include <sqlite3.h>

#include <array>
#include <memory>
#include <string_view>

#include "game/balances/save_keys.h"
#include "game/progression/feats.h"
#include "game/progression/run_earnings.h"
#include "game/shell/first_run_prompts.h"
#include "game/shell/run_records.h"

namespace kill_soak {

namespace {

using game::SaveKey;

// Steps offset entries past key, so kSaveKeys must follow the order of the enum and numbered keys
// must sit side by side. With character1Unlocked and offset 2 it reads the entry two further on.
std::string_view KeyName(SaveKey key, int offset = 0) {
    return game::kSaveKeys[static_cast<std::size_t>(static_cast<int>(key) + offset)];
}

// Every key that only grows while runs are played and banked, the experience pair aside; the
// lessons given gain bits and never lose one. The banking's lifetime counts and the deepest
// region paid grow with it.
std::vector<std::string_view> GrowingKeys() {
    std::vector<std::string_view> keys = {
        KeyName(SaveKey::currency_coin),     KeyName(SaveKey::currency_crystal),
        KeyName(SaveKey::currency_book),     KeyName(SaveKey::highScore),
        KeyName(SaveKey::maxFragmentNumber), game::kBestFloorKey,
        game::FirstRunPrompts::kShownKey,    game::kRegionRewardedKey};
    keys.insert(keys.end(), game::kLifetimeKeys.begin(), game::kLifetimeKeys.end());
    for (int n = 0; n < 6; ++n) {
        keys.push_back(KeyName(SaveKey::character1Unlocked, n));
        keys.push_back(KeyName(SaveKey::character1LevelUpToken, n));
        keys.push_back(KeyName(SaveKey::character1UpgradedLevel, n));
    }
    for (int n = 0; n < 4; ++n) keys.push_back(KeyName(SaveKey::badgeSlot1Unlocked, n));
    for (int n = 0; n < 10; ++n) keys.push_back(KeyName(SaveKey::book1Taken, n));
    return keys;
}

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

}  // namespace

Reading ReadProgress(const std::filesystem::path& file) {
    Reading reading;
    sqlite3* raw = nullptr;
    // Read-only: the check must not fold the -wal into the file or change it in any way.
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // Takes the handle before rc is looked at, because SQLite usually hands one out even when the
    // open fails, and it must be closed too. Closing null does nothing.
    const std::unique_ptr<sqlite3, Closer> db(raw);
    if (rc != SQLITE_OK) {
        reading.integrity = std::string("cannot open: ") + sqlite3_errstr(rc);
        return reading;
    }
    // A sound file gives the single row "ok". Problems come one per row and are joined with "; ",
    // so the text then differs from "ok".
    sqlite3_exec(
        db.get(), "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            auto& text = *static_cast<std::string*>(out);
            if (!text.empty()) text += "; ";
            text += values[0] ? values[0] : "null";
            return 0;
        },
        &reading.integrity, nullptr);
    // No row means the check could not run; the connection's message stands in for the result.
    if (reading.integrity.empty()) reading.integrity = sqlite3_errmsg(db.get());

    std::map<std::string, int64_t, std::less<>> stored;
    sqlite3_exec(
        db.get(), "SELECT key, value FROM prefs",
        [](void* out, int, char** values, char**) {
            if (values[0] && values[1]) {
                (*static_cast<std::map<std::string, int64_t, std::less<>>*>(out))[values[0]] =
                    std::stoll(values[1]);
            }
            return 0;
        },
        &stored, nullptr);
    const auto value = [&](std::string_view key) {
        const auto it = stored.find(key);
        return it == stored.end() ? kAbsent : it->second;
    };
    for (std::string_view key : GrowingKeys()) reading.progress[std::string(key)] = value(key);
    for (int n = 0; n < 6; ++n) {
        const int64_t level = value(KeyName(SaveKey::character1ExpLevel, n));
        const int64_t points = value(KeyName(SaveKey::character1Exp, n));
        const std::string name = "Character " + std::to_string(n + 1) + " experience";
        // Puts the level above the low 32 bits so that it outranks the points, which must stay
        // below 2^32. Level 3 with 0 points is 12884901888, above level 2 with 500 at 8589935092.
        // If only one half is stored, the other counts as 0.
        reading.progress[name] =
            level == kAbsent && points == kAbsent
                ? kAbsent
                : (std::max<int64_t>(level, 0) << 32) + std::max<int64_t>(points, 0);
    }
    return reading;
}

std::vector<std::string> WentBack(const Progress& before, const Progress& after) {
    std::vector<std::string> lines;
    // Driven by the earlier reading, so a key found only in the later one is not reported.
    for (const auto& [key, was] : before) {
        const auto it = after.find(key);
        const int64_t now = it == after.end() ? kAbsent : it->second;
        if (now < was) {
            const auto text = [](int64_t v) {
                return v == kAbsent ? std::string("absent") : std::to_string(v);
            };
            lines.push_back(key + " went back from " + text(was) + " to " + text(now));
        }
    }
    return lines;
}

}  // namespace kill_soak
