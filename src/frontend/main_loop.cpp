/*
 * Runs the game: each pass drains the events, works out how many fixed frames are due, steps them,
 * draws one picture and sleeps off the rest of its time. Real time enters only through the count
 * of frames, since every step gets the same length. Options can replace that count, take events
 * away from the scene or add work after each frame.
 */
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

int RunMainLoop(engine::Scene& scene, Window& window, Renderer& renderer,
                const LoopOptions& options) {
    // Controllers plugged in before the start arrive as "added" events too.
    const bool controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllers) {
        scene.GetLog().Info(std::string("no game controllers: ") + SDL_GetError());
    }
    InputMapper mapper;
    int frames = 0;
    double owed = 0.0;  // real time not yet stepped
    Uint64 last = SDL_GetPerformanceCounter();
    auto more = [&] {
        return !scene.QuitRequested() && (!options.frames || frames < *options.frames);
    };
    while (more()) {
        const Uint64 start = SDL_GetPerformanceCounter();
        if (!PumpEvents(scene, window, mapper, options)) break;
        owed += Seconds(start - last);
        last = start;
        int due = 1;
        if (options.framesPerPicture) {
            due = options.framesPerPicture();
            // The count comes from the callback, so real time is thrown away rather than saved up
            // as a debt.
            owed = 0.0;
            if (due < 0) break;
        } else if (!options.fixedFrameTime) {
            // Only whole frames are stepped and the rest carries over: 2.5 frames owed gives 2 now
            // and leaves 0.5. A pass may find none due and just draw again.
            due = static_cast<int>(owed / kFrameTime);
            owed -= due * kFrameTime;
            if (due > kMaxFramesPerPicture) {
                due = kMaxFramesPerPicture;
                // The backlog goes too: with 7 frames owed, 4 are stepped and the other 3 are
                // never made up, so slow steps cannot pile up ever more work.
                owed = 0.0;
            }
        }
        // The condition is asked again before each step, so a quit or the frame limit takes effect
        // in the middle of a batch.
        for (int i = 0; i < due && more(); ++i) {
            scene.Step(kFrameTime);
            ++frames;
            if (options.afterFrame) options.afterFrame();
        }
        renderer.Draw(scene, options.overlay ? options.overlay() : nullptr);
        renderer.Present();
        if (options.fixedFrameTime) continue;
        // Also with vsync on: a virtual display can claim vsync and then not wait at all.
        const double target = 1.0 / std::max(scene.TargetFrameRate(), 1);
        const double left = target - Seconds(SDL_GetPerformanceCounter() - start);
        // Truncated to whole milliseconds: at a target of 60 with 5 ms spent, 11.67 ms are left
        // and 11 are slept. The sleep counts as real time in the next pass, so its length does not
        // alter the game's speed.
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
    if (controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return frames;
}

}  // namespace frontend
