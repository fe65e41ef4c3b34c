/*
 * Checks which source ResolveDataDir takes the data directory from: the command line first, then
 * DOWNSPIRE_DATA_DIR, XDG_DATA_HOME and HOME, and an empty path when none is set. The cases
 * rewrite the process's real environment, so an Environment must exist before the first Set().
 */
#include "engine/store/data_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <optional>
#include <string>

namespace engine {
namespace {

constexpr std::array<const char*, 3> kVariables = {"DOWNSPIRE_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Sets the three variables for one case and puts the originals back afterwards.
class Environment {
public:
    Environment() {
        for (size_t i = 0; i < kVariables.size(); ++i) {
            // An unset variable keeps no value in saved_, so the destructor unsets it again
            // instead of leaving it set to an empty string.
            if (const char* value = getenv(kVariables[i])) saved_[i] = value;
        }
    }
    ~Environment() {
        for (size_t i = 0; i < kVariables.size(); ++i) Set(kVariables[i], saved_[i]);
    }
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::array<std::optional<std::string>, 3> saved_;
};

TEST(DataDirTest, FirstSetSourceWins) {
    struct Case {
        const char* cli;
        std::optional<std::string> own, xdg, home;
        std::filesystem::path expected;
    };
    // An empty string counts as not set, both for the argument and for the variable. The first two
    // sources are used as they stand; XDG_DATA_HOME and HOME get a subdirectory added, as /xdg
    // becomes /xdg/downspire.
    const Case cases[] = {
        {"/cli", "/own", "/xdg", "/home/p", "/cli"},
        {nullptr, "/own", "/xdg", "/home/p", "/own"},
        {"", "/own", "/xdg", "/home/p", "/own"},
        {nullptr, std::nullopt, "/xdg", "/home/p", "/xdg/downspire"},
        {nullptr, "", "/xdg", "/home/p", "/xdg/downspire"},
        {nullptr, std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/downspire"},
        // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
        {nullptr, std::nullopt, "relative", "/home/p", "/home/p/.local/share/downspire"},
        {nullptr, std::nullopt, std::nullopt, std::nullopt, ""},
    };
    Environment environment;
    for (const Case& c : cases) {
        Environment::Set("DOWNSPIRE_DATA_DIR", c.own);
        Environment::Set("XDG_DATA_HOME", c.xdg);
        Environment::Set("HOME", c.home);
        EXPECT_EQ(ResolveDataDir(c.cli), c.expected) << "expected " << c.expected;
    }
}

}  // namespace
}  // namespace engine
