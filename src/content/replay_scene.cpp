#include "content/replay_scene.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/replay/run_recorder.h"
#include "game/run/player_control.h"
#include "game/shell/ui_manager.h"

namespace content {

namespace {

// Copies the snapshot, so whatever the run saves leaves the replay untouched.
std::unique_ptr<engine::MemoryStore> StoreOf(const game::Replay& replay) {
    auto store = std::make_unique<engine::MemoryStore>();
    for (const auto& [key, value] : replay.store) store->SetInt(key, value);
    return store;
}

}  // namespace

ReplayScene::ReplayScene(const game::Replay& replay, engine::Log& log)
    : store_(StoreOf(replay)),
      clock_(replay.clock),
      loaded_(BuildScene({.services = {.log = &log, .store = store_.get(), .clock = &clock_},
                          .seed = replay.seed})) {
    engine::Scene& scene = *loaded_.scene;
    hero_ = scene.Find("Player");
    recorder_ = scene.Find("RunRecorder")->Get<game::RunRecorder>();
    auto* ui = scene.Find("UIManager")->Get<game::UIManager>();
    recorder_->onRunRecorded = [this](const game::Replay& r) {
        if (!result_) result_ = r;
    };
    // The first frame of a game wakes every component; the recording's first frame came later.
    scene.Step(game::kReplayFrameTime);
    scene.SetAccumulator(replay.phase);
    player_ = std::make_unique<game::ReplayPlayer>(scene, *ui, *recorder_, replay);
    scene.SetInputHooks(player_.get());
}

ReplayScene::~ReplayScene() {
    // The recorder hands finished runs to this object, which goes first.
    if (recorder_) recorder_->onRunRecorded = nullptr;
    if (loaded_.scene) loaded_.scene->SetInputHooks(nullptr);
}

int ReplayScene::HeroFloor() const {
    const auto* control = hero_ ? hero_->Get<game::PlayerControl>() : nullptr;
    return control ? control->currentFloor : 0;
}

bool ReplayScene::StepFrame() {
    if (player_->Finished() || result_) return false;
    loaded_.scene->Step(game::kReplayFrameTime);
    return true;
}

// The order matters: a late tap may itself end the run or fail, and EndRun is called only if
// neither happened.
void ReplayScene::Finish() {
    // A run banked by a tap after its last frame: that tap still has to come.
    if (!result_) player_->FireTaps(player_->Played().end.frames + 1);
    if (!result_ && player_->Error().empty()) recorder_->EndRun();
}

VerifyResult VerifyReplay(const game::Replay& replay, engine::Log& log) {
    ReplayScene played(replay, log);
    while (played.StepFrame()) {
    }
    if (!played.Player().Error().empty()) {
        return {.verdict = VerifyResult::Verdict::Unplayable,
                .got = {},
                .error = played.Player().Error()};
    }
    // Checked again because the taps fired by Finish can fail too.
    played.Finish();
    if (!played.Player().Error().empty()) {
        return {.verdict = VerifyResult::Verdict::Unplayable,
                .got = {},
                .error = played.Player().Error()};
    }
    VerifyResult result;
    // No recorded end counts as a mismatch, with got left at its defaults.
    if (!played.Result()) {
        result.verdict = VerifyResult::Verdict::Mismatch;
        return result;
    }
    result.got = played.Result()->end;
    result.verdict =
        result.got == replay.end ? VerifyResult::Verdict::Match : VerifyResult::Verdict::Mismatch;
    return result;
}

}  // namespace content
