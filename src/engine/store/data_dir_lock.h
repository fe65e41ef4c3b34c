#pragma once
// One copy of the game per data directory. Two copies would each hold the balances they loaded
// at their start and overwrite each other's banked runs, so the second start is refused. The
// lock is an flock on a file in the directory: the system lets it go when the process ends,
// however it ends, so a killed game never leaves a stale lock behind.
#include <filesystem>

namespace engine {

class DataDirLock {
public:
    static constexpr const char* kFileName = "downspire.lock";

    enum class State {
        Held,
        HeldByAnother,
        // The directory cannot be written; the store reports why and nothing is saved.
        Unavailable,
    };

    // Creates the directory if it is missing.
    explicit DataDirLock(const std::filesystem::path& dir);
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

    State GetState() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace engine
