#pragma once
// Input state of one frame: keys that went down since the last frame tick, keys held, and the
// pointer presses and releases on the canvas (in 1080 x 1920 reference units, y up). The frontend
// or a test script feeds it; the scene clears the per-frame part after the frame tick.
#include <array>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

enum class Key {
    RightArrow,
    D,
    LeftArrow,
    A,
    X,
    Z,
    Escape,
    P,
    B,
    Space,
    Enter,
    UpArrow,
    DownArrow,
    Tab,
    Shift,
    Count
};

struct PointerEvent {
    Vec2 canvasPosition;
    bool down = true;  // false: released
    int id = 0;        // 0 the mouse, touch fingers from 1
};

class Input {
public:
    bool KeyDown(Key k) const { return down_[Index(k)]; }
    bool KeyHeld(Key k) const { return held_[Index(k)]; }
    void PressKey(Key k) {
        if (!held_[Index(k)]) down_[Index(k)] = true;
        held_[Index(k)] = true;
    }
    void ReleaseKey(Key k) { held_[Index(k)] = false; }

    void PointerDown(Vec2 canvasPosition, int id = 0) {
        pointers_.push_back({canvasPosition, true, id});
    }
    void PointerUp(Vec2 canvasPosition, int id = 0) {
        pointers_.push_back({canvasPosition, false, id});
    }
    const std::vector<PointerEvent>& PointerEvents() const { return pointers_; }

    // The window lost focus or the app went to the background; cleared with the frame.
    void SignalFocusLost() { focusLost_ = true; }
    bool FocusLost() const { return focusLost_; }

    void EndFrame() {
        down_.fill(false);
        pointers_.clear();
        focusLost_ = false;
    }

private:
    static constexpr size_t Index(Key k) { return static_cast<size_t>(k); }
    std::array<bool, static_cast<size_t>(Key::Count)> down_{};
    std::array<bool, static_cast<size_t>(Key::Count)> held_{};
    std::vector<PointerEvent> pointers_;
    bool focusLost_ = false;
};

}  // namespace engine
