#pragma once
// One copy of the game per data directory. Two copies would each hold the balances they loaded
// at their start and overwrite each other's banked runs, so the second start is refused. The
// lock is an flock on the directory itself: the system lets it go when the process ends,
// however it ends, so a killed game never leaves a stale lock behind, and no file in the
// directory (a directory, a symlink or another user's file at a lock file's place) can keep
// it from being taken or let two copies take it.
#include <filesystem>
#include <string>

namespace engine {

class DataDirLock {
public:
    enum class State {
        Held,
        HeldByAnother,
        // The directory cannot be made or opened; Why() says why, and the game does not run.
        Failed,
    };

    // Creates the directory if it is missing.
    explicit DataDirLock(const std::filesystem::path& dir);
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

    State GetState() const { return state_; }
    const std::string& Why() const { return why_; }
    // The one line that says why the game cannot run on `dir`; empty when the lock is held.
    std::string Refusal(const std::filesystem::path& dir) const;

private:
    int fd_ = -1;
    State state_ = State::Failed;
    std::string why_;
};

}  // namespace engine
