/*
 * Builds each line once and sends it to stderr, the open file and the bounded list in memory.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

void Log::Info(std::string_view message) { Write("info: ", message); }

void Log::Error(std::string_view message) { Write("error: ", message); }

bool Log::OpenFile(const std::filesystem::path& path) {
    file_.close();
    // Closing a stream that has no file open sets its fail bit, which is cleared here.
    file_.clear();
    file_.open(path, std::ios::out | std::ios::trunc);
    if (!file_) {
        // No file is open at this point, so the message can reach only stderr and the kept lines.
        Error("cannot open the log file '" + path.string() + "'");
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
    // endl flushes every line, so the last ones are not left in the stream's buffer if the program
    // crashes.
    if (file_.is_open()) file_ << line << std::endl;
    ++written_;
    if (lines_.size() == kKeptLines) lines_.erase(lines_.begin());
    lines_.push_back(std::move(line));
}

}  // namespace engine
