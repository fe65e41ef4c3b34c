#include "frontend/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/scene/scene.h"
#include "frontend/input_mapper.h"
#include "frontend/renderer.h"
#include "frontend/window.h"

namespace frontend {

namespace {

bool LosesFocus(const SDL_Event& e) {
    if (e.type == SDL_APP_WILLENTERBACKGROUND) return true;
    return e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                         e.window.event == SDL_WINDOWEVENT_MINIMIZED);
}

bool TogglesFullscreen(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    const SDL_Keycode key = e.key.keysym.sym;
    return key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT));
}

// Controllers come and go while the game runs; SDL's mapping database names their buttons.
void PlugController(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(e.cdevice.which);
    // A removal event carries the controller's instance id, while an added event carries a device
    // index, so closing needs this lookup.
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which)) {
            SDL_GameControllerClose(pad);
        }
    }
}

// False when the player closed the window (or the game got SIGINT or SIGTERM, which SDL turns
// into the same quit event).
bool PumpEvents(engine::Scene& scene, Window& window, InputMapper& mapper,
                const LoopOptions& options) {
    int width = 0;
    int height = 0;
    window.WindowSize(width, height);
    const Letterbox box = window.EventBox();
    engine::Input& input = scene.GetInput();
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        // The quit is only noted, and the rest of the queue is still drained before the loop hears
        // of it.
        if (e.type == SDL_QUIT) open = false;
        if (TogglesFullscreen(e)) window.ToggleFullscreen();
        // The window sees every event, even those that takeEvent claims or that feedsInput keeps
        // from the scene.
        window.HandleEvent(e);
        PlugController(e);
        if (options.takeEvent && options.takeEvent(e)) continue;
        if (!options.feedsInput) continue;
        if (LosesFocus(e)) input.SignalFocusLost();
        mapper.Handle(e, box, width, height, input);
    }
    return open;
}

double Seconds(Uint64 ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

MainLoop::MainLoop(engine::Scene& scene, Window& window, Renderer& renderer, LoopOptions options)
    : scene_(scene),
      window_(window),
      renderer_(renderer),
      options_(std::move(options)),
      last_(SDL_GetPerformanceCounter()) {
    // Controllers plugged in before the start arrive as "added" events too.
    controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllers_) scene.GetLog().Info(std::string("no game controllers: ") + SDL_GetError());
}

MainLoop::~MainLoop() {
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool MainLoop::More() const {
    return !scene_.QuitRequested() && (!options_.frames || frames_ < *options_.frames);
}

bool MainLoop::Step() {
    if (over_ || !More()) return false;
    start_ = SDL_GetPerformanceCounter();
    if (!PumpEvents(scene_, window_, mapper_, options_)) {
        over_ = true;
        return false;
    }
    owed_ += Seconds(start_ - last_);
    last_ = start_;
    int due = 1;
    if (options_.framesPerPicture) {
        due = options_.framesPerPicture();
        owed_ = 0.0;
        if (due < 0) {
            over_ = true;
            return false;
        }
    } else if (!options_.fixedFrameTime) {
        due = static_cast<int>(owed_ / kFrameTime);
        owed_ -= due * kFrameTime;
        if (due > kMaxFramesPerPicture) {
            due = kMaxFramesPerPicture;
            owed_ = 0.0;
        }
    }
    for (int i = 0; i < due && More(); ++i) {
        scene_.Step(kFrameTime);
        ++frames_;
        if (options_.afterFrame) options_.afterFrame();
    }
    renderer_.Draw(scene_, options_.overlay ? options_.overlay() : nullptr);
    renderer_.Present();
    return true;
}

void MainLoop::WaitForNextPicture() const {
    if (options_.fixedFrameTime) return;
    // Also with vsync on: a virtual display can claim vsync and then not wait at all.
    const double target = 1.0 / std::max(scene_.TargetFrameRate(), 1);
    const double left = target - Seconds(SDL_GetPerformanceCounter() - start_);
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

int RunMainLoop(engine::Scene& scene, Window& window, Renderer& renderer,
                const LoopOptions& options) {
    MainLoop loop(scene, window, renderer, options);
    while (loop.Step()) loop.WaitForNextPicture();
    return loop.Frames();
}

}  // namespace frontend
