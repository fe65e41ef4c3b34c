#pragma once
// Drives a scene without a window or a sound device: every frame is one Scene::Step of a fixed
// frame time, so a run depends only on the seed and the scripted input, never on the clock.
// Scripts queued for a frame change the scene's input just before that frame is stepped, as the
// window's event pump would.
#include <cstdint>
#include <functional>
#include <map>

#include "engine/input/input.h"

namespace engine {

class Scene;

class HeadlessRunner {
public:
    static constexpr double kDefaultFrameTime = 1.0 / 60.0;

    explicit HeadlessRunner(Scene& scene, double frameTime = kDefaultFrameTime);

    double FrameTime() const { return frameTime_; }
    void SetFrameTime(double seconds);
    // Frames stepped so far; the next frame to step has this number.
    uint64_t Frame() const { return frame_; }

    // Runs `script` on the scene's input right before frame `frame` is stepped; a frame already
    // past runs it before the next one. Scripts of the same frame run in the order queued.
    void At(uint64_t frame, std::function<void(Input&)> script);

    // Runs after every frame, as the window's loop runs its own; false stops the frames there
    // (a watch of a replay takes the window over from the game).
    void SetAfterFrame(std::function<bool()> afterFrame) { afterFrame_ = std::move(afterFrame); }

    // Both stop early when the scene asks to quit, as the window loop does, or the after-frame
    // call says so.
    void RunFrames(int n);
    // As many frames as cover `seconds` of game time.
    void RunSeconds(double seconds);

private:
    Scene& scene_;
    double frameTime_;
    uint64_t frame_ = 0;
    std::multimap<uint64_t, std::function<void(Input&)>> scripts_;
    std::function<bool()> afterFrame_;
};

}  // namespace engine
