/*
 * Treats a main file and its suffixed companions as one set that is looked up and renamed
 * together. UnusedAsidePath finds a base name that no member of a set occupies, and MoveAside
 * renames each existing member to that base plus its own suffix.
 */
#include "engine/store/store_files.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as an occupied name.
    return fs::exists(fs::symlink_status(path, ec));
}

bool AnyOfSetExists(const fs::path& file) { return Exists(file) || AnyCompanionExists(file); }

}  // namespace

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

bool AnyCompanionExists(const fs::path& file) {
    for (std::string_view suffix : kCompanionSuffixes) {
        if (Exists(WithSuffix(file, suffix))) return true;
    }
    return false;
}

fs::path UnusedAsidePath(const fs::path& file, std::string_view stamp) {
    fs::path base = file;
    base += ".corrupt-";
    base += stamp;
    fs::path candidate = base;
    for (int n = 1; AnyOfSetExists(candidate); ++n) {
        // Restarts from the base, so the third try ends in "-2" and not in "-1-2".
        candidate = base;
        candidate += '-';
        candidate += std::to_string(n);
    }
    return candidate;
}

bool MoveAside(const fs::path& file, const fs::path& aside, std::error_code& ec) {
    const auto move = [&](std::string_view suffix) {
        const fs::path from = WithSuffix(file, suffix);
        // A missing member counts as moved, which lets journals without a main file go aside too.
        if (!Exists(from)) return true;
        fs::rename(from, WithSuffix(aside, suffix), ec);
        return !ec;
    };
    // The main file goes first. Members renamed before a failure stay renamed.
    if (!move("")) return false;
    for (std::string_view suffix : kCompanionSuffixes) {
        if (!move(suffix)) return false;
    }
    return true;
}

std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

std::string Quoted(const fs::path& path) {
    std::string text;
    text += '\'';
    text += path.string();
    text += '\'';
    return text;
}

}  // namespace engine
