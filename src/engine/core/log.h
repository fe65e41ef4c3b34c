#pragma once
// The diagnostic log: "info: ..." and "error: ..." lines to stderr, to an optional file, and
// into a bounded in-memory list that tests read.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    static constexpr size_t kKeptLines = 1000;

    void Info(std::string_view message);
    void Error(std::string_view message);

    // Also writes every later line to `path` (truncated first), a regular file only. Logs an
    // error when it cannot.
    bool OpenFile(const std::filesystem::path& path);
    void SetEchoToStderr(bool echo);

    // The last kKeptLines lines, oldest first, each with its "info: " or "error: " prefix.
    const std::vector<std::string>& Lines() const { return lines_; }
    // Every line written so far, those no longer kept included.
    uint64_t LinesWritten() const { return written_; }

private:
    void Write(std::string_view prefix, std::string_view message);

    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> file_;
    bool echoToStderr_ = true;
    std::vector<std::string> lines_;
    uint64_t written_ = 0;
};

}  // namespace engine
