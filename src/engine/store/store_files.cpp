#include "engine/store/store_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

bool Failed(std::error_code& ec) {
    ec.assign(errno, std::generic_category());
    return false;
}

bool CopyFile(const fs::path& from, const fs::path& to, std::error_code& ec) {
    const Descriptor in(open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (in.Get() < 0) return Failed(ec);
    const Descriptor out(
        open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (out.Get() < 0) return Failed(ec);
    std::array<char, 1 << 16> buffer;
    for (;;) {
        const ssize_t n = read(in.Get(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failed(ec);
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = write(out.Get(), buffer.data() + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) return Failed(ec);
            done += w;
        }
    }
    return fsync(out.Get()) == 0 || Failed(ec);
}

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

bool CopyAside(const fs::path& file, const fs::path& aside, std::error_code& ec) {
    const auto copy = [&](std::string_view suffix) {
        const fs::path from = WithSuffix(file, suffix);
        return !Exists(from) || CopyFile(from, WithSuffix(aside, suffix), ec);
    };
    if (!copy("")) return false;
    for (std::string_view suffix : kCompanionSuffixes) {
        if (!copy(suffix)) return false;
    }
    return SyncDirectory(aside.parent_path(), ec);
}

bool SyncDirectory(const fs::path& dir, std::error_code& ec) {
    const Descriptor fd(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || fsync(fd.Get()) != 0) return Failed(ec);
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
