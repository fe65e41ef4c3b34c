#include "app/scenario/scenario_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "app/scenario/scenario_parser.h"
#include "app/scenario/scenario_runner.h"
#include "engine/core/log.h"

namespace app::scenario {

namespace {

// A script is a page of text; this keeps a wrong path (a device, a log) from filling memory.
constexpr size_t kMaxScriptBytes = size_t{1} << 20;

// Empty, with `why` set, when the file cannot be read. C streams, because they report a read
// error (a directory, a failing disk) as a state and not as an exception.
std::optional<std::string> ReadScript(const std::string& path, std::string& why) {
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
    const std::vector<Failure> failures = RunScript(
        script.commands, log,
        {.seed = options.seed, .adsFail = options.adsFail, .debugMenu = options.debugMenu});
    for (const Failure& f : failures) err << path << ":" << f.line << ": " << f.message << "\n";
    return failures.empty() ? kExitOk : kExitFailure;
}

}  // namespace app::scenario
