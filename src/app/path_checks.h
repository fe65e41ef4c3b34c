#pragma once
// The files the command line names for writing, checked before anything is written: a log
// pointed at the saved progress, a replay, the window's place, the ghost or the script would
// truncate it (by any name: files are told apart by inode), a pipe would block the
// game for ever, and a screenshot that cannot be written would be found out only after every
// frame was played.
#include <filesystem>
#include <string>

#include "app/command_line.h"

namespace app {

struct PathProblem {
    int exitCode = kExitOk;  // kExitOk: nothing is wrong
    std::string message;
};

// `dataDir`: where the store lives this session, empty for none on disk.
PathProblem CheckOutputPaths(const Options& options, const std::filesystem::path& dataDir);

}  // namespace app
