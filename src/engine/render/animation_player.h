#pragma once
// Plays named animation states on the SpriteRenderer of its object.
//
// A state is a list of timed frames. A looping state wraps; a non-looping one holds its last
// frame, or when `next` names a state, switches to it on reaching the end. Events fire once per
// pass when the state's clock reaches their time (an event at the very end of a looping state
// fires at the wrap, before those at time 0 of the next pass). Asking for the state that is
// already current leaves it running, so callers may request their state on every tick.
//
// A state may also move children of its object: each motion track names a child and gives its
// local position at key times, in between the position runs on a straight line. Moving stops
// with the player (a disabled player leaves the child where it is), which is how a patrol is
// halted and resumed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class SpriteRenderer;

struct AnimationFrame {
    const Sprite* sprite = nullptr;
    float duration = 0.1f;
};

struct AnimationEvent {
    float time = 0.0f;  // seconds from the start of the state
    std::function<void()> fn{};
};

struct MotionKey {
    float time = 0.0f;  // seconds from the start of the state
    Vec2 position{};    // the child's local position at that time
};

struct MotionTrack {
    std::string child{};            // name of a direct child of the player's object
    std::vector<MotionKey> keys{};  // in time order
};

struct AnimationState {
    std::string name{};
    std::vector<AnimationFrame> frames{};
    bool loop = true;
    std::vector<AnimationEvent> events{};
    std::string next{};  // played when a non-looping state ends; empty: hold the last frame
    std::vector<MotionTrack> motion{};

    // The frames' total length, or the last motion key's time when that is later.
    float Length() const;
};

class AnimationPlayer final : public Component {
public:
    // A state of a name already added replaces it (and restarts it if it is current).
    void AddState(AnimationState state);
    // Unknown names are ignored, so scene data may leave out states it never shows.
    void Play(std::string_view name);

    const std::string& CurrentState() const;
    bool IsPlaying(std::string_view name) const;
    // A non-looping state without `next` has reached its end and holds its last frame.
    bool Finished() const { return finished_; }
    // Seconds into the current pass of the current state.
    float StateTime() const { return time_; }

    void FrameTick(float dt) override;

private:
    static constexpr int kMaxWrapsPerTick = 16;

    void Enter(size_t index);
    // Fires the not yet fired events of this pass up to time t; false when an event switched
    // the state or destroyed the object, so the caller must stop.
    bool FireUpTo(float t);
    void ShowFrame();
    void ApplyMotion();

    std::vector<AnimationState> states_;
    size_t current_ = 0;
    bool playing_ = false;
    bool finished_ = false;
    float time_ = 0.0f;
    size_t nextEvent_ = 0;
    unsigned generation_ = 0;  // bumped on every state change, to notice changes from events
    // The object's renderer, found once: components live as long as their object.
    SpriteRenderer* renderer_ = nullptr;
};

}  // namespace engine
