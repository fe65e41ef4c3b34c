// The run code's buttons on the assembled game: the main menu's CODE starts a run on the tower of
// the code on the clipboard, the same tower as --run-code gives; a code of another version, or
// no code, leaves the player on the main menu with a line that says so; the end-of-run menu's
// code, tapped, is copied.
#include <gtest/gtest.h>

#include "content/game_scene.h"
#include "engine/core/clipboard.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/replay/run_code.h"
#include "game/replay/run_recorder.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"

namespace content {
namespace {

class RunCodeButtonsTest : public ::testing::Test {
protected:
    RunCodeButtonsTest() {
        log.SetEchoToStderr(false);
        loaded = BuildScene({.services = {&log, &store, nullptr, nullptr, &clipboard}, .seed = 5});
        loaded.scene->Step(1.0 / 60.0);
        recorder = loaded.scene->Find("RunRecorder")->Get<game::RunRecorder>();
        ui = loaded.scene->Find("UIManager")->Get<game::UIManager>();
    }
    bool TapCode() { return loaded.scene->UI().Tap(*loaded.scene->Find("RunCodeButton")); }

    engine::Log log;
    engine::MemoryStore store;
    engine::MemoryClipboard clipboard;
    LoadedScene loaded;
    game::RunRecorder* recorder = nullptr;
    game::UIManager* ui = nullptr;
};

TEST_F(RunCodeButtonsTest, TheCodeOnTheClipboardStartsARunOnItsTower) {
    clipboard.SetText(game::EncodeRunCode({.seed = 777}, DOWNSPIRE_VERSION));
    ASSERT_TRUE(TapCode());
    EXPECT_TRUE(recorder->Recording());
    EXPECT_EQ(recorder->Current().seed, 777u);
    // The end-of-run menu's code of this run is the one that started it.
    ui->runSession->CopyRunCodeButton();
    const game::RunCodeReadResult copied = game::DecodeRunCode(clipboard.Text(), DOWNSPIRE_VERSION);
    ASSERT_TRUE(copied.code) << copied.error;
    EXPECT_EQ(copied.code->seed, 777u);
}

TEST_F(RunCodeButtonsTest, ABadCodeLeavesThePlayerOnTheMainMenuWithAReason) {
    struct Case {
        std::string clipboard;
        const char* says;
    };
    const Case cases[] = {
        {"", "COPY A RUN CODE, THEN TAP CODE"},
        {"not a code at all", "COPY A RUN CODE, THEN TAP CODE"},
        {game::EncodeRunCode({.seed = 9}, "0.0.1"), "THAT RUN CODE IS FROM ANOTHER VERSION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        clipboard.SetText(c.clipboard);
        ASSERT_TRUE(TapCode());
        EXPECT_FALSE(recorder->Recording());
        EXPECT_EQ(ui->runSession->mainMenuRunCodeText->text, c.says);
    }
}

}  // namespace
}  // namespace content
