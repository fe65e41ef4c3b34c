#pragma once
// The files of one SQLite store on disk: the main file and the journals SQLite keeps beside it
// ("-wal", "-shm", "-journal"). They belong together: a journal left beside a fresh main file
// would be replayed into it, and a damaged main file may still have its data in its journal.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

inline constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// `file` with `suffix` appended to its name.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);

// Whether any companion of `file` exists, the main file aside.
bool AnyCompanionExists(const std::filesystem::path& file);

// The first of `file`.corrupt-`stamp`, then -1, -2 ... that names no existing file, neither
// main file nor companion.
std::filesystem::path UnusedAsidePath(const std::filesystem::path& file, std::string_view stamp);

// Renames every existing file of the set `file` to the same suffix of `aside`; false with `ec`
// set at the first that cannot be moved.
bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
               std::error_code& ec);

// Copies every existing file of the set `file` to the same suffix of `aside`, each copy new and
// synced to disk; false with `ec` set at the first that cannot be copied.
bool CopyAside(const std::filesystem::path& file, const std::filesystem::path& aside,
               std::error_code& ec);

// Makes the renames and removals in `dir` durable.
bool SyncDirectory(const std::filesystem::path& dir, std::error_code& ec);

// The local time as YYYYMMDD-HHMMSS, for names of files moved aside.
std::string TimeStamp();

// A path in single quotes, for the log.
std::string Quoted(const std::filesystem::path& path);

}  // namespace engine
