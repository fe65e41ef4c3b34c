#include "engine/core/log.h"

#include <unistd.h>

#include <cstdio>

#include "engine/core/file_writes.h"

namespace engine {

void Log::Info(std::string_view message) { Write("info: ", message); }

void Log::Error(std::string_view message) { Write("error: ", message); }

bool Log::OpenFile(const std::filesystem::path& path) {
    file_.reset();
    std::string why;
    const int fd = OpenRegularForWriting(path, why);
    if (fd >= 0) file_.reset(fdopen(fd, "w"));
    if (!file_) {
        if (fd >= 0) close(fd);
        Error("cannot open the log file '" + path.string() + "'" + (why.empty() ? "" : ": " + why));
        return false;
    }
    return true;
}

void Log::SetEchoToStderr(bool echo) { echoToStderr_ = echo; }

void Log::Write(std::string_view prefix, std::string_view message) {
    std::string line;
    line.reserve(prefix.size() + message.size());
    line.append(prefix).append(message);
    if (echoToStderr_) std::fprintf(stderr, "%s\n", line.c_str());
    if (file_) {
        std::fprintf(file_.get(), "%s\n", line.c_str());
        std::fflush(file_.get());
    }
    ++written_;
    if (lines_.size() == kKeptLines) lines_.erase(lines_.begin());
    lines_.push_back(std::move(line));
}

}  // namespace engine
