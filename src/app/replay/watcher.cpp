#include "app/replay/watcher.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene.h"
#include "frontend/main_loop.h"

namespace app::replay {

Watcher::Watcher(const game::Replay& replay, uint32_t fromFrame, uint32_t toFrame, engine::Log& log)
    : played_(replay, log), lastFrame_(toFrame) {
    while (played_.Player().NextFrame() < fromFrame && played_.StepFrame()) {
    }
}

void Watcher::Press(Control control) {
    switch (control) {
        case Control::Pause:
            paused_ = !paused_;
            break;
        case Control::Speed1:
            speed_ = 1;
            break;
        case Control::Speed2:
            speed_ = 2;
            break;
        case Control::Speed4:
            speed_ = 4;
            break;
        case Control::Step:
            if (paused_) stepFromTick_ = played_.Scene().PhysicsTicks();
            break;
        case Control::Stop:
            stopped_ = true;
            break;
    }
}

int Watcher::Frames() {
    if (stopped_) return -1;
    if (Done()) return 0;
    if (paused_) {
        // A step goes on frame by frame until a physics tick has passed: some frames hold none.
        if (!stepFromTick_) return 0;
        if (played_.Scene().PhysicsTicks() != *stepFromTick_) {
            stepFromTick_.reset();
            return 0;
        }
        return 1;
    }
    return static_cast<int>(std::min<uint32_t>(static_cast<uint32_t>(speed_), Left()));
}

bool Watcher::PlayPicture() {
    const int frames = Frames();
    for (int i = 0; i < frames; ++i) played_.Scene().Step(frontend::kFrameTime);
    return frames >= 0;
}

const frontend::Renderer::Overlay* Watcher::Overlay() {
    const uint32_t frame = played_.Player().NextFrame();
    overlay_.banner = std::string(Done()    ? "END (Escape closes)"
                                  : paused_ ? "PAUSED"
                                            : "REPLAY") +
                      "  " + std::to_string(speed_) + "x   FLOOR " +
                      std::to_string(played_.HeroFloor()) + "   " + std::to_string(frame / 60) +
                      " s";
    return &overlay_;
}

}  // namespace app::replay
