#pragma once
// The hands of a bot: the four moves, pressed as a player presses their keys, and taps on menu
// buttons, as a finger taps them. A key pressed for a frame is let go after it, so the next press
// is a new one.
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace engine {
class Scene;
}

namespace bots {

enum class Move { LeftJump, RightJump, LeftBlink, RightBlink };

class Controls {
public:
    explicit Controls(engine::Scene& scene) : scene_(scene) {}

    void Press(Move move);
    // False when the button is missing, hidden, covered or disabled: the tap did not land.
    bool Tap(std::string_view buttonName);
    // After the frame that saw the presses.
    void LetGo();

private:
    engine::Scene& scene_;
    std::vector<engine::Key> held_;
};

}  // namespace bots
