#include "app/path_checks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

namespace app {

namespace fs = std::filesystem;

namespace {

// Resolves links in the part of the path that exists and normalises the rest, so a file not yet
// created can still be compared.
fs::path Canonical(const fs::path& path) {
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? path : canonical;
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Catches hard links too, but needs existing files; the comparison of spellings below covers
    // those still to be created.
    if (fs::equivalent(a, b, ec)) return true;
    return Canonical(a) == Canonical(b);
}

std::string Quoted(std::string_view option, const std::string& path) {
    return std::string(option) + " '" + path + "'";
}

bool Inside(const fs::path& path, const fs::path& dir) {
    if (dir.empty()) return false;
    const fs::path file = Canonical(path);
    const fs::path folder = Canonical(dir);
    const auto [end, _] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return end == folder.end();
}

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> IdOf(const fs::path& path) {
    struct stat s {};
    if (stat(path.c_str(), &s) != 0) return std::nullopt;
    return FileId{s.st_dev, s.st_ino};
}

// The game's own files, each by what it is: another name (a hard link, a symlink, a bind mount)
// reaches the same file.
std::vector<std::pair<FileId, std::string>> OwnFiles(const Options& options,
                                                     const fs::path& dataDir) {
    std::vector<std::pair<FileId, std::string>> own;
    const auto add = [&own](const fs::path& path, const std::string& what) {
        if (const std::optional<FileId> id = IdOf(path)) own.emplace_back(*id, what);
    };
    if (!options.scenarioPath.empty()) add(options.scenarioPath, "the scenario script");
    if (!options.ghostPath.empty()) add(options.ghostPath, "the --ghost replay");
    std::error_code ec;
    if (dataDir.empty() || !fs::is_directory(dataDir, ec)) return own;
    for (fs::recursive_directory_iterator it(dataDir, ec), end; !ec && it != end;
         it.increment(ec)) {
        add(it->path(), "the game's own file '" + it->path().string() + "' under another name");
    }
    return own;
}

// A refusal of `path` as the file `option` writes, or nothing.
PathProblem CheckWritten(std::string_view option, const std::string& path, const Options& options,
                         const fs::path& dataDir) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return {kExitUsage, Quoted(option, path) + " is not a regular file"};
    }
    // The store, its journals, the replays, the window's place: none is the player's to write.
    if (Inside(path, dataDir)) {
        return {kExitUsage, Quoted(option, path) + " is in the game's data directory '" +
                                dataDir.string() + "'"};
    }
    if (const std::optional<FileId> id = IdOf(path)) {
        for (const auto& [ownId, what] : OwnFiles(options, dataDir)) {
            if (ownId == *id) return {kExitUsage, Quoted(option, path) + " is " + what};
        }
    }
    return {};
}

}  // namespace

PathProblem CheckOutputPaths(const Options& options, const fs::path& dataDir) {
    if (!options.logPath.empty()) {
        if (PathProblem p = CheckWritten("--log", options.logPath, options, dataDir);
            p.exitCode != kExitOk) {
            return p;
        }
    }
    const std::string& shot = options.screenshotPath;
    if (shot.empty()) return {};
    if (PathProblem p = CheckWritten("--screenshot", shot, options, dataDir);
        p.exitCode != kExitOk) {
        return p;
    }
    if (!options.logPath.empty() && SameFile(shot, options.logPath)) {
        return {kExitUsage, Quoted("--screenshot", shot) + " is the log file"};
    }
    std::error_code ec;
    const fs::path absolute = fs::absolute(shot, ec);
    // An existing file must be writable itself, a new one needs a writable directory. Making the
    // path absolute first gives a bare "shot.png" the current directory as its parent instead of
    // an empty path.
    const fs::path where = fs::exists(absolute, ec) ? absolute : absolute.parent_path();
    if (!fs::exists(where, ec) || access(where.c_str(), W_OK) != 0) {
        return {kExitFailure,
                Quoted("--screenshot", shot) + " cannot be written: " +
                    (fs::exists(where, ec) ? "permission denied" : "its directory does not exist")};
    }
    return {};
}

}  // namespace app
