#pragma once
// The character menu screen: the six characters in a row (each a button with its portrait, its
// upgraded level and a marker for an unspent token), the chosen character large with its name,
// its base stats (health, jumps, blink cooldown) and description, the experience bar with the
// exp level, the level-up button with the token count, the buy control of a locked character
// (price in crystal) beside the select button, and a close button.
//
// Every object a CharacterMenu field names carries that field's name ("NormalCharacterButton",
// "hero3Image", "unlockButton2", "unlockPriceText2", "expBarText", "char4LevelText", …), so
// scripted players and tests find them by name.
#include <functional>

#include "engine/scene/scene_object.h"

namespace game {
class CharacterMenu;
}

namespace content {

class Art;

struct CharacterScreen {
    engine::SceneObject* panel = nullptr;        // "CharacterPanel": fills the parent
    engine::SceneObject* closeButton = nullptr;  // "CloseCharacterMenuButton"
};

// Builds the screen under `parent` (the screen object the UI manager shows and hides) and wires
// every widget field of `menu`, including its interface level-up sparks. The close button and
// the select button (which confirms the choice and leaves) call `onClose`.
// Still to wire on `menu`: the managers, levelUpSound, _char (the hero's six sprite objects)
// and mainMenuCharacterImage (the main menu's pictures).
CharacterScreen BuildCharacterScreen(engine::SceneObject& parent, game::CharacterMenu& menu,
                                     const Art& art, std::function<void()> onClose);

}  // namespace content
