#pragma once
// Plays a Replay into a scene in place of a player: the scene's input hooks while it lasts. At
// the first frame it starts the run with the replay's seed, as the run's own start button did;
// after that every frame gets the recorded keys, and the recorded buttons fire at the point of
// the frame where pointers are routed. The scene must have been built on the replay's store
// snapshot and have stepped its first frame, with its physics leftover set to the replay's phase
// (StartReplayScene in content does all three).
//
// A button the scene does not have stops the playback with an error: the replay was made by
// another game, or was edited.
#include <cstdint>
#include <string>

#include "engine/input/input_hooks.h"
#include "game/replay/replay.h"

namespace engine {
class Scene;
}

namespace game {

class RunRecorder;
class Screens;

class ReplayPlayer : public engine::InputHooks {
public:
    ReplayPlayer(engine::Scene& scene, Screens& uiManager, RunRecorder& recorder, Replay replay);

    const Replay& Played() const { return replay_; }
    // The frame the next step plays, counted from the run's first.
    uint32_t NextFrame() const { return nextFrame_; }
    void StartRun();
    // Past the recorded end, or stopped by an error.
    bool Finished() const { return !error_.empty() || nextFrame_ > replay_.end.frames; }
    const std::string& Error() const { return error_; }

    void BeginFrame(engine::Input& input) override;
    // The taps recorded before `frame` (Finish fires those after the last frame).
    void FireTaps(uint32_t frame);
    bool ReplacesPointers() const override { return true; }
    void FireButtons() override;
    void ButtonFired(const engine::SceneObject&) override {}

private:
    // False, with the error set, for a button the scene does not have.
    bool Fire(const ReplayEvent& e);

    engine::Scene& scene_;
    Screens& uiManager_;
    RunRecorder& recorder_;
    Replay replay_;
    size_t nextEvent_ = 0;
    uint32_t frame_ = 0;      // the frame being stepped
    uint32_t nextFrame_ = 0;  // the frame the next step is
    std::string error_;
};

}  // namespace game
