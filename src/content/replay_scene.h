#pragma once
// A replay played into a scene of its own: the store rebuilt from the replay's snapshot, the game
// built on it, its first frame stepped and its physics leftover set as the recording's was, then
// the recorded input in place of a player's. Verification steps it to the end without a window;
// the window shows it; a ghost race runs one beside the player's own scene.
#include <memory>
#include <optional>
#include <string>

#include "content/game_scene.h"
#include "engine/core/wall_clock.h"
#include "engine/store/memory_store.h"
#include "game/replay/replay.h"
#include "game/replay/replay_player.h"

namespace engine {
class Log;
class SceneObject;
}  // namespace engine

namespace content {

class ReplayScene {
public:
    ReplayScene(const game::Replay& replay, engine::Log& log);
    ~ReplayScene();

    engine::Scene& Scene() { return *loaded_.scene; }
    LoadedScene& Loaded() { return loaded_; }
    const game::ReplayPlayer& Player() const { return *player_; }
    // The hero of the replayed run.
    const engine::SceneObject& Hero() const { return *hero_; }
    int HeroFloor() const;

    // One frame of kReplayFrameTime; false once the replay is finished (nothing is stepped).
    bool StepFrame();
    // The run's end as re-simulated: set once the replayed run ended, by its own buttons or, at
    // the recorded last frame, by Finish.
    const std::optional<game::Replay>& Result() const { return result_; }
    // Ends the run at the current frame if the recording ended it there (the game was closed).
    void Finish();

private:
    std::unique_ptr<engine::MemoryStore> store_;
    // The clock stands where the device's stood as the run began.
    engine::FixedWallClock clock_;
    LoadedScene loaded_;
    std::unique_ptr<game::ReplayPlayer> player_;
    game::RunRecorder* recorder_ = nullptr;
    engine::SceneObject* hero_ = nullptr;
    std::optional<game::Replay> result_;
};

struct VerifyResult {
    enum class Verdict { Match, Mismatch, Unplayable };
    Verdict verdict = Verdict::Unplayable;
    game::ReplayEnd got;  // what the re-simulation ended on
    std::string error;    // Unplayable: why
};

// Plays the whole replay without a window and compares its end with the recorded one.
VerifyResult VerifyReplay(const game::Replay& replay, engine::Log& log);

}  // namespace content
