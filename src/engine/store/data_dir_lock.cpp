/*
 * Takes an exclusive lock on a file in the data directory and holds it by keeping the descriptor
 * open until destruction.
 */
#include "engine/store/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

DataDirLock::DataDirLock(const std::filesystem::path& dir) {
    if (dir.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path file = dir / kFileName;
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) return;
    // LOCK_NB makes a second copy fail at once instead of waiting; other errors leave the state
    // Unavailable.
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::HeldByAnother;
    }
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace engine
