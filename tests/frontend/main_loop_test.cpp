/*
 * Runs the real main loop over a complete game scene on SDL's dummy video driver and steers it
 * only through SDL's event queue. Each test pushes events first and then runs a few frames, which
 * pick them up; the effect is read from the scene or from the number of frames that Run returns.
 * State carries over from one Run to the next within a test.
 */
#include "frontend/main_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "frontend/renderer.h"
#include "frontend/window.h"
#include "game/run/player_stats.h"

namespace frontend {
namespace {

// Counts the frames on which the game heard that the window lost focus.
class FocusWitness : public engine::Component {
public:
    // Keeps a reference to the test's own counter, so the counter must live for as long as frames
    // are run.
    explicit FocusWitness(int& count) : count_(count) {}
    void FrameTick(float) override { count_ += GetScene().GetInput().FocusLost() ? 1 : 0; }

private:
    int& count_;
};

// Takes a point in window coordinates, y down, and cuts it to whole pixels. SDL_PushEvent copies
// the event into the queue, so the local may go out of scope.
void PushClick(engine::Vec2 windowPoint, Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(windowPoint.x);
    e.button.y = static_cast<int>(windowPoint.y);
    SDL_PushEvent(&e);
}

class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hint counts only if it is set before the video subsystem starts, hence before
        // Window::Open.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        log.SetEchoToStderr(false);
        std::string error;
        // Taller than 9:16: bars above and below the canvas.
        window = Window::Open({.width = 300, .height = 700, .remembered = {}}, error);
        ASSERT_NE(window, nullptr) << error;
        loaded = content::BuildScene({.services = {&log, &store, nullptr}, .seed = 9});
        renderer = std::make_unique<Renderer>(*window, log);
    }
    int Run(int frames) {
        return RunMainLoop(*loaded.scene, *window, *renderer,
                           {.frames = frames, .fixedFrameTime = true});
    }

    // Members are destroyed from the last to the first: the renderer goes before the window it
    // draws to, and the scene before the log and store it was given.
    engine::Log log;
    engine::MemoryStore store;
    std::unique_ptr<Window> window;
    content::LoadedScene loaded;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(MainLoopTest, AClickInTheWindowPressesTheButtonUnderIt) {
    Run(1);
    engine::SceneObject* play = loaded.scene->Find("RestartButton");
    ASSERT_NE(play, nullptr);
    const engine::Vec2 playCentre =
        window->EventBox().ToOutput(play->Get<engine::UIRect>()->WorldRect().Center());
    // Press and release are both queued before the loop runs.
    PushClick(playCentre, SDL_MOUSEBUTTONDOWN);
    PushClick(playCentre, SDL_MOUSEBUTTONUP);
    Run(60);  // the run has started and the hero is placed
    engine::SceneObject* button = loaded.scene->Find("RightJumpButton");
    ASSERT_NE(button, nullptr);
    const game::PlayerStats* stats = loaded.scene->Find("Player")->Get<game::PlayerStats>();
    const int jumps = stats->jumpCount;
    ASSERT_GT(jumps, 0);
    const engine::Vec2 centre =
        window->EventBox().ToOutput(button->Get<engine::UIRect>()->WorldRect().Center());
    PushClick(centre, SDL_MOUSEBUTTONDOWN);
    PushClick(centre, SDL_MOUSEBUTTONUP);
    Run(1);
    // One jump was used up, which shows that the click reached this button.
    EXPECT_EQ(stats->jumpCount, jumps - 1);
    // The same click in the bar below the canvas misses everything.
    PushClick({centre.x, 699}, SDL_MOUSEBUTTONDOWN);
    PushClick({centre.x, 699}, SDL_MOUSEBUTTONUP);
    Run(1);
    EXPECT_EQ(stats->jumpCount, jumps - 1);
}

TEST_F(MainLoopTest, LosingFocusReachesTheGameAndQuittingEndsTheLoop) {
    int focusLost = 0;
    loaded.scene->CreateObject("Witness").Add<FocusWitness>(focusLost);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    // The single event is seen on one frame out of three, so the focus loss does not linger into
    // the following frames.
    EXPECT_EQ(Run(3), 3);
    EXPECT_EQ(focusLost, 1);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // The quit event is handled before a frame is counted, so the result is 0 and not 1.
    EXPECT_EQ(Run(3), 0);
}

}  // namespace
}  // namespace frontend
