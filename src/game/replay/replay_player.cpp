#include "game/replay/replay_player.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "game/ports/screens.h"
#include "game/replay/run_recorder.h"

namespace game {

ReplayPlayer::ReplayPlayer(engine::Scene& scene, Screens& uiManager, RunRecorder& recorder,
                           Replay replay)
    : scene_(scene), uiManager_(uiManager), recorder_(recorder), replay_(std::move(replay)) {}

void ReplayPlayer::StartRun() {
    recorder_.nextRunSeed = replay_.seed;
    uiManager_.RestartButton();
}

bool ReplayPlayer::Fire(const ReplayEvent& e) {
    engine::SceneObject* object = FindByPath(scene_, e.button);
    engine::UIButton* button = object ? object->Get<engine::UIButton>() : nullptr;
    if (!button) {
        error_ = "the replay presses a button this game does not have: '" + e.button + "'";
        return false;
    }
    // Reported before the button acts: if the press ends the run, the recorder would already have
    // stopped and would drop the event.
    recorder_.ButtonFired(*object);
    button->Fire();
    return true;
}

void ReplayPlayer::FireTaps(uint32_t frame) {
    const std::vector<ReplayEvent>& events = replay_.events;
    for (; error_.empty() && nextEvent_ < events.size() && events[nextEvent_].frame == frame &&
           events[nextEvent_].kind == ReplayEvent::Kind::Tap;
         ++nextEvent_) {
        Fire(events[nextEvent_]);
    }
}

void ReplayPlayer::BeginFrame(engine::Input& input) {
    frame_ = nextFrame_++;
    if (!error_.empty()) return;
    if (frame_ == 0 && replay_.startsBeforeFrame) StartRun();
    // Taps come first in their frame: they were made before it began.
    FireTaps(frame_);
    const std::vector<ReplayEvent>& events = replay_.events;
    // Reads ahead without moving nextEvent_, since the buttons of the frame must wait. With a key
    // press and a button at frame 12, the key is set here, and FireButtons then passes over it to
    // fire the button.
    for (size_t i = nextEvent_; i < events.size() && events[i].frame == frame_; ++i) {
        const ReplayEvent& e = events[i];
        switch (e.kind) {
            case ReplayEvent::Kind::KeyPress:
                input.PressKey(e.key);
                break;
            case ReplayEvent::Kind::KeyRelease:
                input.ReleaseKey(e.key);
                break;
            case ReplayEvent::Kind::FocusLost:
                input.SignalFocusLost();
                break;
            case ReplayEvent::Kind::Button:
            case ReplayEvent::Kind::Tap:
                break;
        }
    }
    // The scene's own recorder records the replayed run again, so it counts the same frames and
    // ends the run as the original did.
    recorder_.BeginFrame(input);
}

void ReplayPlayer::FireButtons() {
    if (!error_.empty()) return;
    if (frame_ == 0 && !replay_.startsBeforeFrame) StartRun();
    const std::vector<ReplayEvent>& events = replay_.events;
    for (; nextEvent_ < events.size() && events[nextEvent_].frame <= frame_; ++nextEvent_) {
        const ReplayEvent& e = events[nextEvent_];
        if (e.kind == ReplayEvent::Kind::Button && !Fire(e)) return;
    }
}

}  // namespace game
