#pragma once
// Turns SDL keyboard, mouse and touch events into the engine's input state. Pointer positions go
// through the letterbox into canvas units; touch fingers get small ids from 1 (the mouse is 0),
// reused once the finger lifts, so the game never sees SDL's arbitrary finger numbers.
//
// A game controller plays with the keyboard's keys: the west and east face buttons jump left
// and right, the shoulders blink left and right, the left stick's upper diagonals jump and its
// lower diagonals blink, Start pauses (Escape), the D-pad moves the menu focus (the arrows) and
// the south face button presses the focused button (Enter).
#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input/input.h"
#include "frontend/letterbox.h"

namespace frontend {

std::optional<engine::Key> MapKey(SDL_Keycode key);
std::optional<engine::Key> MapControllerButton(Uint8 button);

class InputMapper {
public:
    // `box` is the canvas area in window coordinates; the window size scales touch positions,
    // which SDL gives as fractions of the window.
    void Handle(const SDL_Event& event, const Letterbox& box, int windowWidth, int windowHeight,
                engine::Input& input);

private:
    int FingerId(SDL_FingerID finger, bool down);
    void StickMoved(Uint8 axis, Sint16 value, engine::Input& input);

    std::map<SDL_FingerID, int> fingers_;
    float stickX_ = 0.0f;
    float stickY_ = 0.0f;  // SDL's y grows downwards
    std::optional<engine::Key> stickKey_;
};

}  // namespace frontend
