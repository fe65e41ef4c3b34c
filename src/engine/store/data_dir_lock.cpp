#include "engine/store/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

DataDirLock::DataDirLock(const std::filesystem::path& dir) {
    if (dir.empty()) {
        why_ = "no data directory is known";
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    fd_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        why_ = std::strerror(errno);
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::HeldByAnother;
    } else {
        why_ = std::strerror(errno);
    }
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) close(fd_);
}

std::string DataDirLock::Refusal(const std::filesystem::path& dir) const {
    switch (state_) {
        case State::Held:
            return {};
        case State::HeldByAnother:
            return "another copy of Downspire is already running on the saved progress in '" +
                   dir.string() + "'";
        case State::Failed:
            break;
    }
    return "cannot lock the saved progress in '" + dir.string() +
           "' against a second copy of Downspire: " + why_;
}

}  // namespace engine
