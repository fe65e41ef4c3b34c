/*
 * Turns a bot's moves into key presses and its menu choices into taps on the scene's UI,
 * remembering the pressed keys until LetGo releases them.
 */
#include "bots/controls.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"

namespace bots {

namespace {

engine::Key KeyOf(Move move) {
    switch (move) {
        case Move::LeftJump:
            return engine::Key::LeftArrow;
        case Move::RightJump:
            return engine::Key::RightArrow;
        case Move::LeftBlink:
            return engine::Key::Z;
        case Move::RightBlink:
            return engine::Key::X;
    }
    return engine::Key::RightArrow;
}

}  // namespace

void Controls::Press(Move move) {
    const engine::Key key = KeyOf(move);
    scene_.GetInput().PressKey(key);
    held_.push_back(key);
}

bool Controls::Tap(std::string_view buttonName) {
    engine::SceneObject* button = scene_.Find(buttonName);
    return button && scene_.UI().Tap(*button);
}

// Call it once per frame, after the frame has run: released earlier, a press could go unseen. With
// nothing held it does nothing.
void Controls::LetGo() {
    for (engine::Key key : held_) scene_.GetInput().ReleaseKey(key);
    held_.clear();
}

}  // namespace bots
