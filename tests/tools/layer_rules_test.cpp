#include "layer_check/layer_rules.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace layer_check {
namespace {

struct IncludeCase {
    const char* name;
    const char* file;
    const char* line;
    std::string message;  // empty when the include is allowed
};

class LayerRulesTest : public testing::TestWithParam<IncludeCase> {};

TEST_P(LayerRulesTest, JudgesOneInclude) {
    const IncludeCase& c = GetParam();
    std::istringstream text(std::string("#pragma once\n\n") + c.line + "\n");
    const std::vector<Violation> violations = CheckFile(c.file, text);
    if (c.message.empty()) {
        EXPECT_TRUE(violations.empty()) << violations.front().message;
        return;
    }
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations[0].line, 3);
    EXPECT_EQ(violations[0].message, c.message);
}

constexpr const char* kOrderOfGame =
    "shell > replay > shop > ads > chest > run > tower > inhabitants > progression > badges > "
    "audio > balances > ports";
const std::string kSubsystemRule =
    "(" + std::string(kOrderOfGame) + "; a subsystem includes only itself and the ones below)";
const std::string kTowerIncludesShell =
    "tower includes game/shell/ui_manager.h from the shell subsystem above it " + kSubsystemRule;

// Shared by the quoted and the oddly spaced angle-bracket form, which must give the same message:
// spacing and delimiters don't matter.
constexpr const char* kGameIncludesContent =
    "game includes content/game_scene.h from the content layer above it (app > frontend > "
    "bots > content > game > engine; a layer includes only itself and the layers below)";

INSTANTIATE_TEST_SUITE_P(
    Includes, LayerRulesTest,
    testing::Values(
        IncludeCase{"SameLayer", "game/run/a.cpp", "#include \"game/run/b.h\"", ""},
        IncludeCase{"LayerBelow", "content/a.cpp", "#include \"engine/core/log.h\"", ""},
        IncludeCase{"AppSeesAll", "app/a.cpp", "#include \"frontend/window.h\"", ""},
        IncludeCase{"StandardHeader", "engine/a.h", "#include <vector>", ""},
        IncludeCase{"NextToFile", "game/run/a.cpp", "#include \"b.h\"", ""},
        IncludeCase{"LayerAbove", "game/run/a.cpp", "#include \"content/game_scene.h\"",
                    kGameIncludesContent},
        IncludeCase{"LayerAboveSpaced", "game/run/a.cpp", "  #  include <content/game_scene.h>",
                    kGameIncludesContent},
        IncludeCase{
            "LayerAboveRelative", "game/a.cpp", "#include \"../content/game_scene.h\"",
            "game includes ../content/game_scene.h from the content layer above it (app "
            "> frontend > bots > content > game > engine; a layer includes only itself and the "
            "layers below)"},
        IncludeCase{
            "EngineIncludesGame", "engine/scene/a.h", "#include \"game/unbuilt.h\"",
            "engine includes game/unbuilt.h from the game layer above it (app > "
            "frontend > bots > content > game > engine; a layer includes only itself and the "
            "layers below)"},
        IncludeCase{"FrontendIncludesApp", "frontend/a.cpp", "#include \"app/run.h\"",
                    "frontend includes app/run.h from the app layer above it (app > frontend > "
                    "bots > content > game > engine; a layer includes only itself and the layers "
                    "below)"},
        IncludeCase{"BotsSeeContent", "bots/a.cpp", "#include \"content/game_scene.h\"", ""},
        IncludeCase{"ContentIncludesBots", "content/a.cpp", "#include \"bots/bot.h\"",
                    "content includes bots/bot.h from the bots layer above it (app > frontend > "
                    "bots > content > game > engine; a layer includes only itself and the layers "
                    "below)"},
        IncludeCase{"SdlInBots", "bots/a.cpp", "#include <SDL.h>",
                    "SDL header <SDL.h> in bots; SDL belongs to frontend"},
        IncludeCase{"SdlInFrontend", "frontend/a.h", "#include <SDL.h>", ""},
        IncludeCase{"SdlInGame", "game/a.cpp", "#include <SDL.h>",
                    "SDL header <SDL.h> in game; SDL belongs to frontend"},
        IncludeCase{"SdlSubHeaderInContent", "content/a.cpp", "#include <SDL_mixer.h>",
                    "SDL header <SDL_mixer.h> in content; SDL belongs to frontend"},
        IncludeCase{"SdlFolderInEngine", "engine/a.cpp", "#include <SDL2/SDL_rect.h>",
                    "SDL header <SDL2/SDL_rect.h> in engine; SDL belongs to frontend"},
        IncludeCase{"Box2dInEngine", "engine/physics/a.cpp", "#include <box2d/box2d.h>", ""},
        IncludeCase{"Box2dInGame", "game/a.cpp", "#include <box2d/box2d.h>",
                    "Box2D header <box2d/box2d.h> in game; Box2D belongs to engine"},
        IncludeCase{"SqliteInContent", "content/a.h", "#include \"sqlite3.h\"",
                    "SQLite header <sqlite3.h> in content; SQLite belongs to engine"},
        IncludeCase{"OutsideTheLayers", "elsewhere/a.cpp", "#include \"app/run.h\"", ""},
        // Inside game/, the subsystems' own order.
        IncludeCase{"SubsystemBelow", "game/run/a.cpp", "#include \"game/tower/b.h\"", ""},
        IncludeCase{"BaseFileOfGame", "game/tower/a.cpp", "#include \"game/widgets.h\"", ""},
        IncludeCase{"PortsFromAnywhere", "game/inhabitants/a.cpp",
                    "#include \"game/ports/screens.h\"", ""},
        IncludeCase{"SubsystemAbove", "game/tower/side_wall.cpp",
                    "#include \"game/shell/ui_manager.h\"", kTowerIncludesShell},
        IncludeCase{"SubsystemAboveRelative", "game/inhabitants/a.cpp",
                    "#include \"../run/player_stats.h\"",
                    "inhabitants includes ../run/player_stats.h from the run subsystem above it " +
                        std::string(kSubsystemRule)},
        IncludeCase{"BalancesBelowBadges", "game/balances/a.h", "#include \"game/badges/badge.h\"",
                    "balances includes game/badges/badge.h from the badges subsystem above it " +
                        std::string(kSubsystemRule)},
        IncludeCase{"ScreensAboveReplay", "game/replay/a.cpp",
                    "#include \"game/shell/ui_manager.h\"",
                    "replay includes game/shell/ui_manager.h from the shell subsystem above it " +
                        std::string(kSubsystemRule)},
        IncludeCase{"UnorderedSubsystem", "game/attic/a.cpp", "#include \"game/run/b.h\"",
                    "game/attic is not in game's subsystem order (" + std::string(kOrderOfGame) +
                        "): add it where it belongs"},
        IncludeCase{"IncludesUnorderedSubsystem", "game/run/a.cpp", "#include \"game/attic/b.h\"",
                    "run includes game/attic/b.h from game/attic, which is not in game's "
                    "subsystem order (" +
                        std::string(kOrderOfGame) + ")"},
        IncludeCase{"KnownException", "game/tower/enemy_generator.cpp",
                    "#include \"game/shell/ui_manager.h\"", ""},
        IncludeCase{"KnownExceptionOnlyForItsFile", "game/tower/decoration_generator.cpp",
                    "#include \"game/shell/ui_manager.h\"",
                    "tower includes game/shell/ui_manager.h from the shell subsystem above it " +
                        std::string(kSubsystemRule)},
        IncludeCase{"ContentSeesEverySubsystem", "content/a.cpp",
                    "#include \"game/shell/ui_manager.h\"", ""}),
    [](const testing::TestParamInfo<IncludeCase>& test) { return test.param.name; });

TEST(LayerRulesFileTest, ReportsEveryViolationWithItsLine) {
    std::istringstream text(
        "#include \"game/a.h\"\n"
        "// #include \"content/b.h\"\n"
        "#include <sqlite3.h>\n"
        "\n"
        "#include \"frontend/c.h\"\n");
    const std::vector<Violation> violations = CheckFile("game/x.cpp", text);
    ASSERT_EQ(violations.size(), 2u);
    EXPECT_EQ(violations[0].line, 3);
    EXPECT_EQ(violations[1].line, 5);
}

// The checker drops a known exception from its list only through Includes: it must find the
// include however it is spelled, and only in the file that has it.
TEST(LayerRulesFileTest, FindsAKnownExceptionsInclude) {
    struct Case {
        const char* file;
        const char* text;
        bool found;
    };
    for (const Case& c : {
             Case{"game/badges/badges_menu.cpp", "#include \"game/shell/ui_manager.h\"\n", true},
             Case{"game/badges/badges_menu.cpp", "  # include <game/shell/ui_manager.h>\n", true},
             Case{"game/badges/badges_menu.cpp", "#include \"../shell/ui_manager.h\"\n", true},
             Case{"game/badges/badges_menu.cpp", "// #include \"game/shell/ui_manager.h\"\n",
                  false},
             Case{"game/badges/badges_menu.cpp", "#include \"game/ports/screens.h\"\n", false},
         }) {
        std::istringstream text(c.text);
        EXPECT_EQ(Includes(c.file, text, "game/shell/ui_manager.h"), c.found) << c.text;
    }
}

// Every known exception is an include that would otherwise fail: none may hide a legal one.
TEST(LayerRulesFileTest, KnownExceptionsAreUpwardIncludesInsideGame) {
    for (const KnownException& known : KnownExceptions()) {
        ASSERT_TRUE(known.file.starts_with("game/")) << known.file;
        ASSERT_TRUE(known.include.starts_with("game/")) << known.include;
        const auto subsystem = [](std::string_view path) {
            path.remove_prefix(5);
            return path.substr(0, path.find('/'));
        };
        std::istringstream text("#include \"" + std::string(known.include) + "\"\n");
        // The same include from a sibling file of the same subsystem is refused.
        const std::string sibling = "game/" + std::string(subsystem(known.file)) + "/sibling.cpp";
        EXPECT_EQ(CheckFile(sibling, text).size(), 1u) << known.file << " " << known.include;
    }
}

}  // namespace
}  // namespace layer_check
