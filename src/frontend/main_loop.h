#pragma once
// The window's loop: events, then as many fixed frames of kFrameTime as the real time that passed
// needs, then draw, present, and sleep what is left of the frame at the scene's target rate.
//
// Frames are always exactly kFrameTime long, whatever the display does: a run is then decided
// only by the frame at which each input arrived, so its replay, which records inputs by frame,
// plays it again tick for tick. A slow machine steps several frames before a picture (at most
// kMaxFramesPerPicture, then it lets the time go); a fast one shows a picture with no new frame.
#include <SDL.h>

#include <functional>
#include <optional>

#include "frontend/input_mapper.h"
#include "frontend/renderer.h"
#include "game/replay/replay.h"

namespace engine {
class Scene;
}

namespace frontend {

class Window;

inline constexpr double kFrameTime = game::kReplayFrameTime;
inline constexpr int kMaxFramesPerPicture = 4;

struct LoopOptions {
    std::optional<int> frames{};  // stop after this many frames
    // One frame per picture and never sleep: a fixed number of frames then always shows the
    // same moment, whatever the machine's speed (screenshots).
    bool fixedFrameTime = false;
    // The frames of the next picture instead of those the real time needs (watching a replay:
    // 0 paused, 2 or 4 for speed); it may also ask the loop to stop by returning a negative.
    std::function<int()> framesPerPicture{};
    // Offered every window event before the scene's input; true takes it. With feedsInput
    // false the scene never sees the window's input (a replay writes its own).
    std::function<bool(const SDL_Event&)> takeEvent{};
    bool feedsInput = true;
    // After every frame of the scene (a race steps its ghost, the game checks for requests).
    std::function<void()> afterFrame{};
    // Drawn over the scene in every picture.
    std::function<const Renderer::Overlay*()> overlay{};
};

// The loop one picture at a time, for a host that calls it back per picture (the browser's
// animation frames) as for the desktop's own loop below.
class MainLoop {
public:
    MainLoop(engine::Scene& scene, Window& window, Renderer& renderer, LoopOptions options);
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;
    ~MainLoop();

    // Events, the frames the time needs, then draw and present; false, having done nothing,
    // once the window closed, the scene quit, the frames are done or framesPerPicture says so.
    bool Step();
    // Sleeps what is left of the picture at the scene's target rate (never for fixed frames).
    void WaitForNextPicture() const;
    int Frames() const { return frames_; }

private:
    bool More() const;

    engine::Scene& scene_;
    Window& window_;
    Renderer& renderer_;
    LoopOptions options_;
    InputMapper mapper_;
    bool controllers_ = false;
    bool over_ = false;
    int frames_ = 0;
    double owed_ = 0.0;  // real time not yet stepped
    Uint64 last_ = 0;
    Uint64 start_ = 0;  // of the picture being made
};

// Returns the number of frames run; stops when the window closes, the scene quits, the frames
// are done or framesPerPicture says so.
int RunMainLoop(engine::Scene& scene, Window& window, Renderer& renderer,
                const LoopOptions& options);

}  // namespace frontend
