#include "app/path_checks.h"

#include <unistd.h>

#include <system_error>

#include "engine/store/sqlite_store.h"

namespace app {

namespace fs = std::filesystem;

namespace {

fs::path Canonical(const fs::path& path) {
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? path : canonical;
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    return Canonical(a) == Canonical(b);
}

// The store, its journals, the files moved aside from it.
bool IsStoreFile(const fs::path& path, const fs::path& dataDir) {
    if (dataDir.empty()) return false;
    const fs::path canonical = Canonical(path);
    if (canonical.parent_path() != Canonical(dataDir)) return false;
    const std::string name = canonical.filename().string();
    return name.starts_with(engine::SqliteStore::kFileName);
}

std::string Quoted(std::string_view option, const std::string& path) {
    return std::string(option) + " '" + path + "'";
}

// A refusal of `path` as the file `option` writes, or nothing.
PathProblem CheckWritten(std::string_view option, const std::string& path, const Options& options,
                         const fs::path& dataDir) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return {kExitUsage, Quoted(option, path) + " is not a regular file"};
    }
    if (IsStoreFile(path, dataDir)) {
        return {kExitUsage, Quoted(option, path) + " is a file of the saved progress"};
    }
    if (!options.scenarioPath.empty() && SameFile(path, options.scenarioPath)) {
        return {kExitUsage, Quoted(option, path) + " is the scenario script"};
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
    const fs::path where = fs::exists(absolute, ec) ? absolute : absolute.parent_path();
    if (!fs::exists(where, ec) || access(where.c_str(), W_OK) != 0) {
        return {kExitFailure,
                Quoted("--screenshot", shot) + " cannot be written: " +
                    (fs::exists(where, ec) ? "permission denied" : "its directory does not exist")};
    }
    return {};
}

}  // namespace app
