#include "engine/core/file_writes.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kMode = 0644;

// Built piece by piece: GCC 12 warns falsely about a chain of + that starts with a literal.
std::string Quoted(const fs::path& path, const char* after) {
    std::string text = "'";
    text += path.string();
    text += after;
    return text;
}

std::string Failure(const fs::path& path) { return Quoted(path, "': ") + std::strerror(errno); }

}  // namespace

std::optional<TemporaryFile> TemporaryFile::Beside(const fs::path& target, std::string& why) {
    // mkostemp opens with O_CREAT|O_EXCL, which follows no symlink and opens no FIFO: the
    // name is new or the call fails.
    std::string name = target.string() + ".tmp-XXXXXX";
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        why = "cannot create a file beside " + Failure(target);
        return std::nullopt;
    }
    TemporaryFile file(target, name, fd);
    if (fchmod(fd, kMode) != 0) {
        why = "cannot set the permissions of " + Failure(name);
        return std::nullopt;
    }
    return file;
}

TemporaryFile::TemporaryFile(fs::path target, fs::path path, int fd)
    : target_(std::move(target)), path_(std::move(path)), fd_(fd) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : target_(std::move(other.target_)),
      path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      committed_(std::exchange(other.committed_, true)) {}

TemporaryFile::~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!committed_) unlink(path_.c_str());
}

bool TemporaryFile::Write(std::string_view bytes, std::string& why) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = "cannot write " + Failure(path_);
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool TemporaryFile::Commit(std::string& why) {
    const bool synced = fsync(fd_) == 0;
    const int closed = close(std::exchange(fd_, -1));
    if (!synced || closed != 0) {
        why = "cannot write " + Failure(path_);
        return false;
    }
    if (rename(path_.c_str(), target_.c_str()) != 0) {
        why = "cannot replace " + Failure(target_);
        return false;
    }
    committed_ = true;
    // The rename is durable once the directory is synced; a failure there loses nothing yet.
    const int dir = open(target_.parent_path().empty() ? "." : target_.parent_path().c_str(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

bool WriteWhole(const fs::path& file, std::string_view bytes, std::string& why) {
    std::optional<TemporaryFile> temporary = TemporaryFile::Beside(file, why);
    return temporary && temporary->Write(bytes, why) && temporary->Commit(why);
}

int OpenRegularForWriting(const fs::path& path, std::string& why) {
    // O_NONBLOCK: a FIFO with no reader would hold open() for ever; it is refused right after.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, kMode);
    if (fd < 0) {
        // What a FIFO without a reader gives.
        why = errno == ENXIO ? Quoted(path, "' is not a regular file") : Failure(path);
        return -1;
    }
    struct stat s {};
    if (fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || ftruncate(fd, 0) != 0 ||
        fcntl(fd, F_SETFL, 0) != 0) {
        why = S_ISREG(s.st_mode) ? Failure(path) : Quoted(path, "' is not a regular file");
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace engine
