#pragma once
// Watching a replay, apart from the window: the replayed scene, the watcher's controls, the
// frames they let through for each picture and the banner drawn over it. The window's loop
// (watch.cpp) plays a watch through it, and so do the headless drivers (the tests, the input
// fuzzer), so that what they play is what the player sees.
#include <cstdint>
#include <optional>

#include "content/replay_scene.h"
#include "frontend/renderer.h"
#include "game/replay/replay.h"

namespace engine {
class Log;
}

namespace app::replay {

class Watcher {
public:
    enum class Control { Pause, Speed1, Speed2, Speed4, Step, Stop };

    // Shows frames [fromFrame, toFrame] of the replay; the frames before are stepped at once.
    Watcher(const game::Replay& replay, uint32_t fromFrame, uint32_t toFrame, engine::Log& log);

    content::ReplayScene& Played() { return played_; }
    void Press(Control control);
    // The frames of the next picture: 0 while paused or at the end, -1 once stopped.
    int Frames();
    // Plays the frames of one picture as the window's loop would; false once stopped.
    bool PlayPicture();
    bool Done() const { return played_.Player().NextFrame() > lastFrame_; }
    bool Stopped() const { return stopped_; }
    const frontend::Renderer::Overlay* Overlay();

private:
    uint32_t Left() const { return lastFrame_ + 1 - played_.Player().NextFrame(); }

    content::ReplayScene played_;
    uint32_t lastFrame_;
    bool paused_ = false;
    bool stopped_ = false;
    int speed_ = 1;
    std::optional<uint64_t> stepFromTick_;
    frontend::Renderer::Overlay overlay_;
};

}  // namespace app::replay
