#pragma once
// Records every run as a Replay, at the level of the engine's input: keys as each frame sees
// them and every button that fires, whichever way it was pressed. The recorder is the scene's
// input hooks while the game is played; UIManager tells it when a run begins (before the energy
// is paid, so the store snapshot is the one the run started from) and when it is banked.
//
// At the start of a run the recorder also picks the run seed and reseeds both random streams
// with it: the tower of a run then depends on its seed alone, never on the menus before it, so
// a replay or a run code can rebuild it. The seed is the next draw of the gameplay stream that
// is no day's tower, or the seed of a run code when one is waiting.
//
// Per frame the recorder copies a few bits of key state and appends an event only when
// something changed: it allocates nothing on a frame without input.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/input/input_hooks.h"
#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/replay/replay.h"

namespace game {

class PlayerControl;
class PlayerStats;

class RunRecorder : public engine::Component, public engine::InputHooks {
public:
    engine::Required<PlayerStats*> playerStats{this, "playerStats"};
    engine::Required<PlayerControl*> playerControl{this, "playerControl"};

    std::string gameVersion;
    // The seed of the next run instead of a fresh draw (a run code, a replay being played).
    std::optional<uint32_t> nextRunSeed;
    // Each finished run; unset, runs are recorded only to be looked at while they last.
    std::function<void(const Replay&)> onRunRecorded;
    // The end-of-run menu's request to watch the last seconds before the death: the run so far
    // and the frame the hero died in.
    std::function<void(const Replay&, uint32_t deathFrame)> onWatchRequested;

    void BeginRun();
    // The run is over for good (banked, or the game closes): its replay is finished and handed
    // on. Nothing happens when no run is being recorded.
    void EndRun();
    bool Recording() const { return recording_; }
    // Runs begun since the scene was built: a change says a new run has just started.
    uint32_t RunsBegun() const { return runsBegun_; }
    // The seed of the run being recorded (or of the last one).
    uint32_t RunSeed() const { return replay_.seed; }
    // The device's clock as the run began (a replay of it runs on the same).
    int64_t RunClock() const { return replay_.clock; }
    // The run so far, ended at the current frame.
    Replay Current() const;
    std::string RunCodeText() const;
    // The end-of-run menu's button.
    void WatchLastSecondsButton();

    // engine::InputHooks
    void BeginFrame(engine::Input& input) override;
    bool ReplacesPointers() const override { return false; }
    void FireButtons() override {}
    void ButtonFired(const engine::SceneObject& button) override;

private:
    void Add(ReplayEvent::Kind kind, engine::Key key = engine::Key::RightArrow);
    // The frame a tap between two steps comes before.
    uint32_t NextFrame() const { return beforeFirstFrame_ ? frame_ : frame_ + 1; }

    static constexpr size_t kKeys = static_cast<size_t>(engine::Key::Count);
    Replay replay_;
    bool recording_ = false;
    uint32_t frame_ = 0;
    uint32_t runsBegun_ = 0;
    bool beforeFirstFrame_ = false;  // begun by a tap between steps: frame 0 is still to come
    std::optional<uint32_t> deathFrame_;
    bool aliveSeen_ = false;  // this run's hero was alive at a frame's start
    double phase_ = 0.0;      // the physics leftover as the current frame began
    std::array<bool, kKeys> held_{};
};

// The object at a path of engine::ObjectPath (null when nothing live has that path).
engine::SceneObject* FindByPath(engine::Scene& scene, std::string_view path);

// The root that holds the managers, the hero and the screens (content::BuildScene).
inline constexpr std::string_view kGameRoot = "Game";

// The end-of-run state the recorder writes, and a replay's verification compares.
ReplayEnd EndOfRun(engine::Scene& scene, const PlayerStats& stats, const PlayerControl& control,
                   uint32_t frames);

}  // namespace game
