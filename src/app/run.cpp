#include "app/run.h"

#include "app/command_line.h"
#include "app/play.h"
#include "app/scenario/scenario_file.h"

#ifndef DOWNSPIRE_VERSION
#error "the build defines DOWNSPIRE_VERSION"
#endif

namespace app {

int Run(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
    const ParseResult parsed = ParseCommandLine(args);
    if (!parsed.options) {
        err << "downspire: " << parsed.error << "\n\n" << UsageText();
        return kExitUsage;
    }
    const Options& options = *parsed.options;
    switch (options.command) {
        case Command::Help:
            out << UsageText();
            return kExitOk;
        case Command::Version:
            out << "downspire " DOWNSPIRE_VERSION "\n";
            return kExitOk;
        case Command::Scenario:
            return scenario::RunScenarioFile(options, err);
        case Command::Play:
            break;
    }
    return Play(options);
}

}  // namespace app
