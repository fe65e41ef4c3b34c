#pragma once
// The full-screen stand-in for a shown advertisement: a dark panel over every other canvas with
// "Advertisement", a countdown in whole seconds and a close control ("Close Advertisement").
// The close control works at any time; the overlay reports whether the countdown had run out.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class Scene;
class UIText;

class SimulatedAdOverlay : public Component {
public:
    static constexpr int kSortingOrder = 10000;

    // Builds the overlay; onClose(watchedToTheEnd) runs once, when the player closes it.
    static SimulatedAdOverlay& Open(Scene& scene, float seconds,
                                    std::function<void(bool watched)> onClose);

    SimulatedAdOverlay(float seconds, std::function<void(bool)> onClose)
        : remaining_(seconds), onClose_(std::move(onClose)) {}

    float Remaining() const { return remaining_; }
    void Close();
    void FrameTick(float dt) override;

private:
    void ShowRemaining();

    float remaining_;
    std::function<void(bool)> onClose_;
    Handle<UIText> countdown_;
    bool closed_ = false;
};

}  // namespace engine
