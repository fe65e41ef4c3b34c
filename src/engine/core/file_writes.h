#pragma once
// How the game writes its own files (the window's place, replays, screenshots, the log): never
// through a name something else may lie at. A file written whole goes to a new temporary beside
// it, made under a fresh name with O_CREAT|O_EXCL|O_NOFOLLOW, so a symlink, a FIFO or another's
// file at any fixed name is never followed, opened or blocked on; it is synced and renamed over
// the target, so a kill leaves the old file or the new one, and removed when anything fails.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TemporaryFile {
public:
    // Beside `target`, named after it; empty with `why` set when it cannot be made.
    static std::optional<TemporaryFile> Beside(const std::filesystem::path& target,
                                               std::string& why);
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    // Removes the temporary unless it was committed.
    ~TemporaryFile();

    // Open for writing until Commit.
    int Descriptor() const { return fd_; }
    const std::filesystem::path& Path() const { return path_; }
    bool Write(std::string_view bytes, std::string& why);
    // Syncs and closes the temporary and renames it over the target.
    bool Commit(std::string& why);

private:
    TemporaryFile(std::filesystem::path target, std::filesystem::path path, int fd);

    std::filesystem::path target_;
    std::filesystem::path path_;
    int fd_ = -1;
    bool committed_ = false;
};

// `bytes` as the whole of `file`, or `file` as it was; false with `why` set.
bool WriteWhole(const std::filesystem::path& file, std::string_view bytes, std::string& why);

// `path` opened for writing from its start, refused when it is not a regular file (a FIFO would
// block the game, a device is nobody's log); -1 with `why` set.
int OpenRegularForWriting(const std::filesystem::path& path, std::string& why);

}  // namespace engine
