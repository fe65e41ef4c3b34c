#include "app/play_session.h"

#include <algorithm>

#include "app/board/board_uplink.h"
#include "app/replay/replay_library.h"
#include "engine/core/log.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "frontend/main_loop.h"
#include "game/replay/run_recorder.h"
#include "game/run/player_control.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"

namespace app {

PlaySession::PlaySession(engine::Scene& scene, PlayModes modes, engine::Log& log)
    : scene_(scene),
      log_(log),
      dataDir_(std::move(modes.dataDir)),
      leaderboard_(modes.leaderboard),
      mirror_(modes.mirror),
      recorder_(*scene.Find("RunRecorder")->Get<game::RunRecorder>()),
      ui_(*scene.Find("UIManager")->Get<game::UIManager>()) {
    recorder_.onRunRecorded = [this](const game::Replay& r) {
        replay::SaveRun(dataDir_, r, log_, mirror_);
        if (leaderboard_) leaderboard_->RunFinished(r);
    };
    recorder_.onWatchRequested = [this](const game::Replay& r, uint32_t deathFrame) {
        watchRequest_.emplace(r, deathFrame);
    };
    if (modes.runCode) {
        recorder_.nextRunSeed = modes.runCode->seed;
        startsRunCode_ = true;
    }
    // A ghost's tower takes the place of a run code's.
    if (modes.ghost) {
        race_.emplace(std::move(*modes.ghost), recorder_,
                      *scene.Find("Player")->Get<game::PlayerControl>(), log_);
    }
}

PlaySession::~PlaySession() {
    recorder_.onRunRecorded = nullptr;
    recorder_.onWatchRequested = nullptr;
}

void PlaySession::AfterFrame() {
    if (startsRunCode_) {
        // The run code's run begins as a tap on PLAY right after the first frame would begin
        // it, before anything else can cover the button.
        startsRunCode_ = false;
        engine::SceneObject* play = scene_.Find("RestartButton");
        if (!play || !scene_.UI().Tap(*play)) log_.Error("cannot start the run code's run");
    }
    if (race_) race_->AfterFrame();
    if (leaderboard_) leaderboard_->Tick();
}

std::unique_ptr<replay::Watcher> PlaySession::TakeWatch() {
    if (!watchRequest_) return nullptr;
    const auto [watched, deathFrame] = std::move(*watchRequest_);
    watchRequest_.reset();
    const uint32_t lead = static_cast<uint32_t>(kWatchSeconds / frontend::kFrameTime);
    return std::make_unique<replay::Watcher>(
        watched, deathFrame > lead ? deathFrame - lead : 0,
        std::min(watched.end.frames, deathFrame + kWatchAfterDeathFrames), log_);
}

const frontend::Renderer::Overlay* PlaySession::Overlay() {
    return race_ ? race_->Overlay() : nullptr;
}

void PlaySession::Close() {
    REQUIRE_REF(ui_.runSession);
    ui_.runSession->BankEndedRunOnClose();
    recorder_.EndRun();
}

}  // namespace app
