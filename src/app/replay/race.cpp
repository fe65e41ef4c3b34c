#include "app/replay/race.h"

#include <string>

#include "game/replay/run_recorder.h"
#include "game/run/player_control.h"

namespace app::replay {

Race::Race(game::Replay replay, game::RunRecorder& recorder, const game::PlayerControl& player,
           engine::Log& log)
    : replay_(std::move(replay)),
      recorder_(recorder),
      player_(player),
      log_(log),
      runsSeen_(recorder.RunsBegun()) {
    recorder_.nextRunSeed = replay_.seed;
}

void Race::AfterFrame() {
    if (recorder_.RunsBegun() != runsSeen_) {
        // A new run has begun in this frame: the ghost starts again with it, and the run after
        // it is on the same tower too.
        runsSeen_ = recorder_.RunsBegun();
        ghost_ = std::make_unique<content::ReplayScene>(replay_, log_);
        stopLogged_ = false;
        recorder_.nextRunSeed = replay_.seed;
    }
    if (ghost_ && recorder_.Recording()) ghost_->StepFrame();
    // A replay that presses a button this game lacks stops its ghost where it is; the player's
    // run goes on.
    if (ghost_ && !ghost_->Player().Error().empty() && !stopLogged_) {
        stopLogged_ = true;
        log_.Error("the ghost stopped: " + ghost_->Player().Error());
    }
}

const frontend::Renderer::Overlay* Race::Overlay() {
    if (!ghost_) return nullptr;
    overlay_.ghost = {&ghost_->Scene(), &ghost_->Hero()};
    const std::string ghost = ghost_->Player().Error().empty() ? "GHOST FLOOR " : "GHOST STOPPED ";
    overlay_.banner = ghost + std::to_string(ghost_->HeroFloor()) + "   YOU " +
                      std::to_string(player_.currentFloor);
    return &overlay_;
}

}  // namespace app::replay
