#include "game/replay/run_recorder.h"

#include "engine/input/input.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "game/progression/save_manager.h"
#include "game/replay/daily_tower_code.h"
#include "game/replay/run_code.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/run/state_hash.h"

namespace game {

// Goes down one name per pass: for "A/B" it looks for A among the roots, then for B among the
// children of A. The first live sibling of that name is taken without backtracking, so a miss
// below it gives null.
engine::SceneObject* FindByPath(engine::Scene& scene, std::string_view path) {
    const std::vector<std::unique_ptr<engine::SceneObject>>* level = &scene.Roots();
    engine::SceneObject* found = nullptr;
    while (true) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        found = nullptr;
        for (const auto& o : *level) {
            if (!o->Destroyed() && o->Name() == name) {
                found = o.get();
                break;
            }
        }
        if (!found || slash == std::string_view::npos) return found;
        level = &found->Children();
        path.remove_prefix(slash + 1);
    }
}

ReplayEnd EndOfRun(engine::Scene& scene, const PlayerStats& stats, const PlayerControl& control,
                   uint32_t frames) {
    // What the run decided: the world (every root but the game's own, which holds the menus:
    // their looks, such as the main menu's day or night, are the session's, not the run's), the
    // hero, its statistics and the store.
    StateHash hash;
    for (const auto& root : scene.Roots()) {
        if (!root->Destroyed() && root->Name() != kGameRoot) AddObject(hash, *root);
    }
    AddObject(hash, control.Object());
    AddRunStatistics(hash, stats);
    AddStore(hash, scene.Store());
    return {.frames = frames,
            .score = stats.score,
            .floor = control.currentFloor,
            .hash = hash.Value()};
}

void RunRecorder::BeginRun() {
    // A run that was never banked (a restart straight from the pause menu) ends here.
    EndRun();
    engine::Scene& scene = GetScene();
    engine::RandomStreams& random = scene.Random();
    // A fresh draw never lands on a day's tower: a run on one is a try of that day
    // (game/shell/daily_tower.h), begun by TODAY'S TOWER or the day's run code only.
    uint32_t seed = 0;
    if (nextRunSeed) {
        seed = *nextRunSeed;
    } else {
        do {
            seed = random.gameplay.NextU32();
        } while (DailyDayOfSeed(seed));
    }
    nextRunSeed.reset();
    random.Seed(seed);

    const engine::PreferenceStore& store = scene.Store();
    replay_ = Replay{};
    replay_.gameVersion = gameVersion;
    replay_.seed = seed;
    const bool inFrame = scene.Stepping();
    replay_.startsBeforeFrame = !inFrame;
    replay_.phase = inFrame ? phase_ : scene.Accumulator();
    replay_.clock = scene.WallSeconds();
    replay_.character = store.GetInt(SaveManager::selectedCharacter, 1);
    for (int slot = 1; slot <= kBadgeSlotCount; ++slot) {
        ReplayBadge& badge = replay_.badges[static_cast<size_t>(slot - 1)];
        badge.number = store.GetInt(SaveManager::selectedBadge(slot), 0);
        badge.level = badge.number > 0 ? store.GetInt(SaveManager::badgeLevel(badge.number), 0) : 0;
    }
    replay_.store = store.Entries();
    frame_ = 0;
    beforeFirstFrame_ = !inFrame;
    deathFrame_.reset();
    aliveSeen_ = false;
    recording_ = true;
    ++runsBegun_;
    // Keys that went down in the frame the run began count from its first frame; before a
    // frame, the frame's own BeginFrame takes them.
    const engine::Input& input = scene.GetInput();
    for (size_t k = 0; k < kKeys && inFrame; ++k) {
        const auto key = static_cast<engine::Key>(k);
        if (!input.KeyDown(key)) continue;
        Add(ReplayEvent::Kind::KeyPress, key);
        if (!input.KeyHeld(key)) Add(ReplayEvent::Kind::KeyRelease, key);
    }
}

Replay RunRecorder::Current() const {
    Replay replay = replay_;
    REQUIRE_REF_OR(playerStats, replay);
    REQUIRE_REF_OR(playerControl, replay);
    replay.end = EndOfRun(GetScene(), *playerStats, *playerControl, frame_);
    return replay;
}

void RunRecorder::EndRun() {
    if (!recording_) return;
    // Cleared first, so a second call, or one made from the callback, does nothing.
    recording_ = false;
    REQUIRE_REF(playerStats);
    REQUIRE_REF(playerControl);
    replay_.end = EndOfRun(GetScene(), *playerStats, *playerControl, frame_);
    if (onRunRecorded) onRunRecorded(replay_);
}

std::string RunRecorder::RunCodeText() const {
    RunCode code{.seed = replay_.seed, .character = replay_.character};
    for (size_t slot = 0; slot < code.badges.size(); ++slot) {
        code.badges[slot] = replay_.badges[slot].number;
    }
    return EncodeRunCode(code, gameVersion);
}

void RunRecorder::WatchLastSecondsButton() {
    // If BeginFrame has not noted a death yet, the current frame stands in for it.
    if (onWatchRequested) onWatchRequested(Current(), deathFrame_.value_or(frame_));
}

void RunRecorder::Add(ReplayEvent::Kind kind, engine::Key key) {
    replay_.events.push_back({.frame = frame_, .kind = kind, .key = key, .button = {}});
}

void RunRecorder::BeginFrame(engine::Input& input) {
    phase_ = GetScene().Accumulator();
    if (recording_ && !beforeFirstFrame_ && frame_ + 1 < kMaxReplayFrames) ++frame_;
    beforeFirstFrame_ = false;
    for (size_t k = 0; k < kKeys; ++k) {
        const auto key = static_cast<engine::Key>(k);
        const bool down = input.KeyDown(key);
        const bool held = input.KeyHeld(key);
        if (recording_) {
            // A release and a new press inside one frame: the replay must let go first.
            if (down && held_[k]) Add(ReplayEvent::Kind::KeyRelease, key);
            if (down) Add(ReplayEvent::Kind::KeyPress, key);
            if ((down || held_[k]) && !held) Add(ReplayEvent::Kind::KeyRelease, key);
        }
        held_[k] = held;
    }
    if (recording_ && input.FocusLost()) Add(ReplayEvent::Kind::FocusLost);
    // The hero of the run before stays dead until this run's statistics are filled, a moment
    // after it began: only a death after he was seen alive is this run's.
    if (!recording_ || deathFrame_ || !playerStats) return;
    aliveSeen_ |= !playerStats->dead;
    if (aliveSeen_ && playerStats->dead) deathFrame_ = frame_;
}

void RunRecorder::ButtonFired(const engine::SceneObject& button) {
    if (!recording_) return;
    // Between two steps the tap belongs before the next frame.
    const bool inFrame = GetScene().Stepping();
    if (!inFrame && NextFrame() >= kMaxReplayFrames) return;
    replay_.events.push_back({.frame = inFrame ? frame_ : NextFrame(),
                              .kind = inFrame ? ReplayEvent::Kind::Button : ReplayEvent::Kind::Tap,
                              .button = engine::ObjectPath(button)});
}

}  // namespace game
