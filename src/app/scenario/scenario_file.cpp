#include "app/scenario/scenario_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/scenario/scenario_parser.h"
#include "app/scenario/scenario_runner.h"
#include "engine/core/log.h"
#include "engine/store/data_dir_lock.h"
#include "engine/store/sqlite_store.h"

namespace app::scenario {

namespace {

// A script is a page of text; this keeps a wrong path (a device, a log) from filling memory.
constexpr size_t kMaxScriptBytes = size_t{1} << 20;

// Empty, with `why` set, when the file cannot be read. C streams, because they report a read
// error (a directory, a failing disk) as a state and not as an exception.
std::optional<std::string> ReadScript(const std::string& path, std::string& why) {
    // A pipe or a device would block the first read for ever or never end.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        why = "it is not a regular file";
        return std::nullopt;
    }
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    std::string text;
    char buffer[4096];
    size_t n = 0;
    while (file && text.size() <= kMaxScriptBytes &&
           (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, n);
    }
    if (!file || std::ferror(file.get())) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (text.size() > kMaxScriptBytes) {
        why = "longer than 1 MiB";
        return std::nullopt;
    }
    return text;
}

}  // namespace

int RunScenarioFile(const Options& options, std::ostream& err) {
    const std::string& path = options.scenarioPath;
    std::string why;
    const std::optional<std::string> text = ReadScript(path, why);
    if (!text) {
        err << path << ": cannot read the file: " << why << "\n";
        return kExitUsage;
    }
    const Script script = ParseScript(*text);
    if (script.error) {
        err << path << ":" << script.error->line << ": " << script.error->why << "\n";
        return kExitUsage;
    }
    engine::Log log;
    if (!options.logPath.empty() && !log.OpenFile(options.logPath)) return kExitFailure;
    // With a data directory the script plays on the game's own store, as the game would.
    std::optional<engine::DataDirLock> lock;
    std::unique_ptr<engine::SqliteStore> store;
    if (!options.dataDir.empty()) {
        lock.emplace(options.dataDir);
        if (const std::string message = lock->Refusal(options.dataDir); !message.empty()) {
            err << path << ": " << message << "\n";
            return kExitFailure;
        }
        store = engine::OpenSqliteStore(options.dataDir, log);
        if (!store) {
            err << path << ": progress cannot be saved in '" << options.dataDir << "'\n";
            return kExitFailure;
        }
    }
    const std::vector<Failure> failures =
        RunScript(script.commands, log,
                  {.seed = options.seed,
                   .adsFail = options.adsFail,
                   .simulatedPayments = options.simulatedPayments,
                   .debugMenu = options.debugMenu,
                   .store = store.get(),
                   .dataDir = options.dataDir,
                   .scriptDir = std::filesystem::path(path).parent_path()});
    for (const Failure& f : failures) err << path << ":" << f.line << ": " << f.message << "\n";
    return failures.empty() ? kExitOk : kExitFailure;
}

}  // namespace app::scenario
