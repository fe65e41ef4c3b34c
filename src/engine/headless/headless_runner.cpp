#include "engine/headless/headless_runner.h"

#include <cmath>

#include "engine/scene/scene.h"

namespace engine {

// The default is set first because SetFrameTime ignores zero and negative times, which would
// otherwise leave the member unset.
HeadlessRunner::HeadlessRunner(Scene& scene, double frameTime)
    : scene_(scene), frameTime_(kDefaultFrameTime) {
    SetFrameTime(frameTime);
}

void HeadlessRunner::SetFrameTime(double seconds) {
    if (seconds > 0.0) frameTime_ = seconds;
}

void HeadlessRunner::At(uint64_t frame, std::function<void(Input&)> script) {
    // An empty function is dropped here, since calling it in RunFrames would throw.
    if (script) scripts_.emplace(frame, std::move(script));
}

void HeadlessRunner::RunFrames(int n) {
    for (int i = 0; i < n && !scene_.QuitRequested(); ++i) {
        const auto due = scripts_.upper_bound(frame_);
        for (auto it = scripts_.begin(); it != due; ++it) it->second(scene_.GetInput());
        scripts_.erase(scripts_.begin(), due);
        scene_.Step(frameTime_);
        ++frame_;
        if (afterFrame_ && !afterFrame_()) return;
    }
}

void HeadlessRunner::RunSeconds(double seconds) {
    // The small slack keeps 1.0 s at 1/60 s from becoming 61 frames through rounding.
    const double frames = std::ceil(seconds / frameTime_ - 1e-9);
    // Zero or negative seconds run no frame.
    if (frames > 0.0) RunFrames(static_cast<int>(frames));
}

}  // namespace engine
