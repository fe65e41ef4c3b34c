#pragma once
// Turns SDL keyboard, mouse and touch events into the engine's input state. Pointer positions go
// through the letterbox into canvas units; touch fingers get small ids from 1 (the mouse is 0),
// reused once the finger lifts, so the game never sees SDL's arbitrary finger numbers.
#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input/input.h"
#include "frontend/letterbox.h"

namespace frontend {

std::optional<engine::Key> MapKey(SDL_Keycode key);

class InputMapper {
public:
    // `box` is the canvas area in window coordinates; the window size scales touch positions,
    // which SDL gives as fractions of the window.
    void Handle(const SDL_Event& event, const Letterbox& box, int windowWidth, int windowHeight,
                engine::Input& input);

private:
    int FingerId(SDL_FingerID finger, bool down);

    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace frontend
