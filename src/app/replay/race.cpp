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
        recorder_.nextRunSeed = replay_.seed;
    }
    if (ghost_ && recorder_.Recording()) ghost_->StepFrame();
}

const frontend::Renderer::Overlay* Race::Overlay() {
    if (!ghost_) return nullptr;
    overlay_.ghost = {&ghost_->Scene(), &ghost_->Hero()};
    overlay_.banner = "GHOST FLOOR " + std::to_string(ghost_->HeroFloor()) + "   YOU " +
                      std::to_string(player_.currentFloor);
    return &overlay_;
}

}  // namespace app::replay
