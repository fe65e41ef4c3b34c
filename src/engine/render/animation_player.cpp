/*
 * Plays named states made of sprite frames, timed events and motion tracks for child objects.
 * FrameTick advances the time, fires the events passed, wraps or goes on to the next state, and
 * finally shows the picture for that time. States are entered through Enter, which resets the
 * clock and raises generation_. FireUpTo compares that number to notice that a handler switched
 * states, and its callers must return at once when it reports false.
 */
#include "engine/render/animation_player.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
// CurrentState returns a reference, so the empty answer needs an object that outlives the call.
const std::string kNoState;
}

// The longer of frames and motion wins: three frames of 0.1 and a last key at 0.5 give 0.5. Keys
// must be in time order, as only the last one is read.
float AnimationState::Length() const {
    float total = 0.0f;
    for (const AnimationFrame& f : frames) total += std::max(0.0f, f.duration);
    for (const MotionTrack& track : motion) {
        if (!track.keys.empty()) total = std::max(total, track.keys.back().time);
    }
    return total;
}

void AnimationPlayer::AddState(AnimationState state) {
    // FireUpTo stops at the first event that is still ahead, so events must be sorted; the stable
    // sort keeps simultaneous ones in the order given.
    std::stable_sort(
        state.events.begin(), state.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name != state.name) continue;
        states_[i] = std::move(state);
        // The clock and event index belong to the replaced state, so a playing one starts over.
        if (playing_ && current_ == i) Enter(i);
        return;
    }
    states_.push_back(std::move(state));
}

void AnimationPlayer::Play(std::string_view name) {
    // Asking for the current state does not restart it, even after it has finished. An unknown
    // name leaves the current state running.
    if (playing_ && states_[current_].name == name) return;
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            Enter(i);
            return;
        }
    }
}

const std::string& AnimationPlayer::CurrentState() const {
    return playing_ ? states_[current_].name : kNoState;
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    return playing_ && states_[current_].name == name;
}

// Fires no events itself: those at time 0 come with the next FrameTick.
void AnimationPlayer::Enter(size_t index) {
    current_ = index;
    playing_ = true;
    finished_ = false;
    time_ = 0.0f;
    nextEvent_ = 0;
    ++generation_;
    ShowFrame();
}

bool AnimationPlayer::FireUpTo(float t) {
    const unsigned generation = generation_;
    while (nextEvent_ < states_[current_].events.size()) {
        const AnimationEvent& e = states_[current_].events[nextEvent_];
        if (e.time > t) break;
        // Advanced before the call, since the handler may enter a state, which resets the index to
        // 0.
        ++nextEvent_;
        // A copy: the handler may replace this state and with it the event.
        if (auto fn = e.fn) fn();
        if (generation != generation_ || Destroyed()) return false;
    }
    return true;
}

void AnimationPlayer::FrameTick(float dt) {
    if (!playing_ || finished_) return;
    const float length = states_[current_].Length();
    time_ += dt;
    if (states_[current_].loop) {
        if (length <= 0.0f) time_ = 0.0f;  // a still picture: nothing to wrap
        // With length 0.5, time 0.4 and a step of 0.7, the time is 1.1: two passes fire their
        // remaining events and 0.1 is left over.
        for (int wraps = 0; length > 0.0f && time_ >= length && wraps < kMaxWrapsPerTick; ++wraps) {
            if (!FireUpTo(length)) return;
            time_ -= length;
            nextEvent_ = 0;
        }
        // Past the cap (a step far longer than the state) skip whole passes without events.
        if (length > 0.0f) time_ = std::fmod(time_, length);
    } else if (time_ >= length) {
        // Clamped so that the state ends exactly on its last frame and last key.
        time_ = length;
        if (!FireUpTo(length)) return;
        const std::string& next = states_[current_].next;
        auto it = std::find_if(states_.begin(), states_.end(),
                               [&](const AnimationState& s) { return s.name == next; });
        if (!next.empty() && it != states_.end()) {
            Enter(static_cast<size_t>(it - states_.begin()));
            return;
        }
        // Later ticks return early and the last picture stays; playing_ remains true, so the state
        // is still reported as current.
        finished_ = true;
    }
    if (!FireUpTo(time_)) return;
    ShowFrame();
}

void AnimationPlayer::ApplyMotion() {
    for (const MotionTrack& track : states_[current_].motion) {
        if (track.keys.empty()) continue;
        SceneObject* child = Object().FindChild(track.child);
        if (!child) continue;
        const auto& keys = track.keys;
        // Finds the last key already reached. Before the first key k stays 0, so the first
        // position is held, just as the last one is after the end.
        size_t k = 0;
        while (k + 1 < keys.size() && keys[k + 1].time <= time_) ++k;
        Vec2 p = keys[k].position;
        if (k + 1 < keys.size() && time_ > keys[k].time) {
            const float span = keys[k + 1].time - keys[k].time;
            // Keys at 0.2 and 0.6 with time 0.3 give 0.25, a quarter of the way.
            const float t = span > 0.0f ? (time_ - keys[k].time) / span : 1.0f;
            p = Lerp(keys[k].position, keys[k + 1].position, std::clamp(t, 0.0f, 1.0f));
        }
        if (child->LocalPosition() != p) child->SetLocalPosition(p);
    }
}

void AnimationPlayer::ShowFrame() {
    const AnimationState& state = states_[current_];
    // Comes before the early returns, so a state without frames or a renderer still moves its
    // children.
    ApplyMotion();
    if (state.frames.empty()) return;
    if (!renderer_) renderer_ = Object().Get<SpriteRenderer>();
    if (!renderer_) return;
    size_t frame = 0;
    float end = 0.0f;
    // Durations 0.1, 0.2, 0.1 at time 0.15 give frame 1, as 0.15 is below 0.3. The last frame is
    // not tested, so it also covers the time at the very end.
    for (; frame + 1 < state.frames.size(); ++frame) {
        end += std::max(0.0f, state.frames[frame].duration);
        if (time_ < end) break;
    }
    renderer_->sprite = state.frames[frame].sprite;
}

}  // namespace engine
