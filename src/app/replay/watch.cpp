#include "app/replay/watch.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/replay/watcher.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "frontend/main_loop.h"
#include "frontend/renderer.h"
#include "frontend/window.h"

namespace app::replay {

namespace {

std::optional<Watcher::Control> ControlOfKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE:
            return Watcher::Control::Pause;
        case SDLK_1:
            return Watcher::Control::Speed1;
        case SDLK_2:
            return Watcher::Control::Speed2;
        case SDLK_4:
            return Watcher::Control::Speed4;
        case SDLK_RIGHT:
        case SDLK_PERIOD:
            return Watcher::Control::Step;
        case SDLK_ESCAPE:
            return Watcher::Control::Stop;
        default:
            return std::nullopt;
    }
}

}  // namespace

WatchLoop::WatchLoop(Watcher& watcher, frontend::Window& window, frontend::Renderer& renderer)
    : loop_(watcher.Played().Scene(), window, renderer, Options(watcher)) {}

frontend::LoopOptions WatchLoop::Options(Watcher& watcher) {
    frontend::LoopOptions loop;
    loop.framesPerPicture = [&watcher] { return watcher.Frames(); };
    loop.takeEvent = [this, &watcher](const SDL_Event& e) {
        // The loop ends on a quit event by itself; it is the whole game's to end, not the watch's.
        if (e.type == SDL_QUIT) closed_ = true;
        if (e.type == SDL_KEYDOWN) {
            if (const auto control = ControlOfKey(e.key.keysym.sym)) watcher.Press(*control);
        }
        return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP;
    };
    loop.feedsInput = false;
    loop.overlay = [&watcher] { return watcher.Overlay(); };
    return loop;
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
    Watcher watcher(replay, 0, replay.end.frames, log);
    WatchLoop loop(watcher, *window, renderer);
    while (loop.Step()) loop.WaitForNextPicture();
    if (!watcher.Played().Player().Error().empty()) {
        log.Error(watcher.Played().Player().Error());
        return kExitUsage;
    }
    return kExitOk;
}

}  // namespace app::replay
