// A race whose replay presses a button this game does not have: its ghost stops there, the log
// says why once, and the banner says the ghost stopped; the player's run goes on.
#include "app/replay/race.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/replay/replay_library.h"
#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/replay/run_recorder.h"
#include "game/run/player_control.h"
#include "game/shell/ui_manager.h"

namespace app::replay {
namespace {

const std::filesystem::path kGolden =
    std::filesystem::path(DOWNSPIRE_SOURCE_DIR) / "tests/content/replays/golden.replay";

TEST(RaceTest, AGhostPressingAnUnknownButtonStopsAndSaysSo) {
    std::string why;
    std::optional<game::Replay> replay = LoadReplayFile(kGolden, why);
    ASSERT_TRUE(replay) << why;
    constexpr uint32_t kFrame = 30;
    const auto at = std::find_if(replay->events.begin(), replay->events.end(),
                                 [](const game::ReplayEvent& e) { return e.frame > kFrame; });
    replay->events.insert(at, {.frame = kFrame,
                               .kind = game::ReplayEvent::Kind::Button,
                               .key = {},
                               .button = "No Such Button"});

    engine::Log log;
    log.SetEchoToStderr(false);
    engine::MemoryStore store;
    store.SetInt("Currency Energy", 50);
    content::LoadedScene loaded =
        content::BuildScene({.services = {&log, &store, nullptr}, .seed = 3});
    engine::Scene& scene = *loaded.scene;
    auto* recorder = scene.Find("RunRecorder")->Get<game::RunRecorder>();
    const auto* player = scene.Find("Player")->Get<game::PlayerControl>();
    ASSERT_NE(recorder, nullptr);
    ASSERT_NE(player, nullptr);
    Race race(*replay, *recorder, *player, log);
    scene.Step(1.0 / 60.0);
    scene.Find("UIManager")->Get<game::UIManager>()->RestartButton();
    for (int i = 0; i < 120; ++i) {
        scene.Step(1.0 / 60.0);
        race.AfterFrame();
    }
    const std::string line =
        "error: the ghost stopped: the replay presses a button this game does not have: 'No Such "
        "Button'";
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), line), 1);
    ASSERT_NE(race.Overlay(), nullptr);
    EXPECT_TRUE(race.Overlay()->banner.starts_with("GHOST STOPPED ")) << race.Overlay()->banner;
    EXPECT_TRUE(recorder->Recording()) << "the player's run goes on";
}

}  // namespace
}  // namespace app::replay
