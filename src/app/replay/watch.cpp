/*
 * Shows a replay in a window, either a whole file or a stretch of a run just played. Both entry
 * points build a ReplayScene and pass it to Watch, which connects a Controls object to the main
 * loop through callbacks. Controls turns keys into pause, speed and step state, and from that
 * state and the scene's position answers how many frames to play for each picture. Its position is
 * not stored but read from the player, so it cannot drift from the scene.
 */
#include "app/replay/watch.h"

#include <SDL.h>

#include <string>

#include "app/command_line.h"
#include "content/replay_scene.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "frontend/main_loop.h"
#include "frontend/renderer.h"
#include "frontend/window.h"

namespace app::replay {

namespace {

// The watcher's keys, and the frames they let through each picture.
class Controls {
public:
    Controls(content::ReplayScene& played, uint32_t lastFrame)
        : played_(played), lastFrame_(lastFrame) {}

    // Returns whether the event was taken. Every key press and release is, even one without a
    // function here; other events are left to the loop.
    bool Take(const SDL_Event& e) {
        if (e.type != SDL_KEYDOWN) return e.type == SDL_KEYUP;
        switch (e.key.keysym.sym) {
            case SDLK_SPACE:
                paused_ = !paused_;
                break;
            case SDLK_1:
                speed_ = 1;
                break;
            case SDLK_2:
                speed_ = 2;
                break;
            case SDLK_4:
                speed_ = 4;
                break;
            case SDLK_RIGHT:
            case SDLK_PERIOD:
                // Remembers the tick count at the key press; Frames() uses it to see when the step
                // is complete.
                if (paused_) stepFromTick_ = played_.Scene().PhysicsTicks();
                break;
            case SDLK_ESCAPE:
                stopped_ = true;
                break;
            default:
                break;
        }
        return true;
    }

    // Gives -1 once stopped, 0 to hold the picture, otherwise the frames to play. The order
    // matters: stopping still works at the end or while paused, and the end is tested before
    // Left() is used.
    int Frames() {
        if (stopped_) return -1;
        if (Done()) return 0;
        if (paused_) {
            // A step goes on frame by frame until a physics tick has passed: some frames hold none.
            if (!stepFromTick_) return 0;
            // Pressed at tick 120, a step returns 1 on each call until the count is no longer 120,
            // then clears itself and holds again.
            if (played_.Scene().PhysicsTicks() != *stepFromTick_) {
                stepFromTick_.reset();
                return 0;
            }
            return 1;
        }
        // Keeps a fast speed from running past the end: at 4x with lastFrame_ 600 and next frame
        // 599, only 2 frames are played.
        return static_cast<int>(std::min<uint32_t>(static_cast<uint32_t>(speed_), Left()));
    }

    const frontend::Renderer::Overlay* Overlay() {
        const uint32_t frame = played_.Player().NextFrame();
        overlay_.banner = std::string(Done()    ? "END (Escape closes)"
                                      : paused_ ? "PAUSED"
                                                : "REPLAY") +
                          "  " + std::to_string(speed_) + "x   FLOOR " +
                          std::to_string(played_.HeroFloor()) + "   " + std::to_string(frame / 60) +
                          " s";
        return &overlay_;
    }

private:
    // lastFrame_ itself is still played, hence the + 1 in Left(). That subtraction is unsigned and
    // would wrap if called after the end.
    bool Done() const { return played_.Player().NextFrame() > lastFrame_; }
    uint32_t Left() const { return lastFrame_ + 1 - played_.Player().NextFrame(); }

    content::ReplayScene& played_;
    uint32_t lastFrame_;
    bool paused_ = false;
    bool stopped_ = false;
    int speed_ = 1;
    std::optional<uint64_t> stepFromTick_;
    frontend::Renderer::Overlay overlay_;
};

void Watch(content::ReplayScene& played, uint32_t toFrame, frontend::Window& window,
           frontend::Renderer& renderer) {
    Controls controls(played, toFrame);
    frontend::LoopOptions loop;
    loop.framesPerPicture = [&] { return controls.Frames(); };
    loop.takeEvent = [&](const SDL_Event& e) { return controls.Take(e); };
    // The hero follows the recorded input, so the watcher's own must not reach the scene.
    loop.feedsInput = false;
    loop.overlay = [&] { return controls.Overlay(); };
    frontend::RunMainLoop(played.Scene(), window, renderer, loop);
}

}  // namespace

void WatchStretch(const game::Replay& replay, uint32_t fromFrame, uint32_t toFrame,
                  frontend::Window& window, frontend::Renderer& renderer, engine::Log& log) {
    content::ReplayScene played(replay, log);
    // Plays the run from its beginning without drawing until the stretch starts. StepFrame()
    // returning false ends this early, so a replay that stops short cannot hang here.
    while (played.Player().NextFrame() < fromFrame && played.StepFrame()) {
    }
    Watch(played, toFrame, window, renderer);
}

int WatchReplay(const game::Replay& replay) {
    engine::Log log;
    std::string error;
    const auto window = frontend::Window::Open({}, error);
    if (!window) {
        log.Error(error + "; `downspire replay --verify FILE` needs no window");
        return kExitFailure;
    }
    frontend::Renderer renderer(*window, log);
    content::ReplayScene played(replay, log);
    Watch(played, replay.end.frames, *window, renderer);
    // Playback errors are looked up only after the loop has returned; kExitUsage has the same
    // value, 2, as kExitUnplayable of the replay command.
    if (!played.Player().Error().empty()) {
        log.Error(played.Player().Error());
        return kExitUsage;
    }
    return kExitOk;
}

}  // namespace app::replay
