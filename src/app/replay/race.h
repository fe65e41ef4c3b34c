#pragma once
// A race against a replay's ghost: every run the player starts is on the replay's tower (its
// seed), and the replay is played beside it in a scene of its own, frame for frame from the run's
// first. The window draws the ghost's hero over the player's scene and its floor on the HUD; the
// player's scene itself is never touched, so the player's run is recorded and verifiable as any
// other.
#include <memory>

#include "content/replay_scene.h"
#include "frontend/renderer.h"
#include "game/replay/replay.h"

namespace engine {
class Log;
}

namespace game {
class PlayerControl;
class RunRecorder;
}  // namespace game

namespace app::replay {

class Race {
public:
    Race(game::Replay replay, game::RunRecorder& recorder, const game::PlayerControl& player,
         engine::Log& log);

    // After every frame of the player's scene.
    void AfterFrame();
    // Null before the first run. The banner says GHOST STOPPED once the ghost's replay has
    // failed (the log says why).
    const frontend::Renderer::Overlay* Overlay();

private:
    game::Replay replay_;
    game::RunRecorder& recorder_;
    const game::PlayerControl& player_;
    engine::Log& log_;
    uint32_t runsSeen_;
    bool stopLogged_ = false;
    std::unique_ptr<content::ReplayScene> ghost_;
    frontend::Renderer::Overlay overlay_;
};

}  // namespace app::replay
