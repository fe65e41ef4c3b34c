#pragma once
// One story fragment on the story screen: its text, shown while unlocked and hidden (fully
// transparent) while locked, and faded in by the animation on the text's object when a book
// unlocks it.
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class UIText;
}

namespace game {

inline constexpr const char* kFragmentFadeInState = "Fragment Text Fade In";

class Fragment : public engine::Component {
public:
    // Carries the fade-in's AnimationPlayer
    engine::Required<engine::UIText*> fragmentText{this, "fragmentText"};
    bool fragmentUnlocked = false;

    void Start() override { UpdateFragment(); }
    // White, opaque while unlocked and transparent while locked.
    void UpdateFragment();
    // A locked fragment plays its fade-in and becomes unlocked; an unlocked one is left alone.
    void TextFadeIn();
};

}  // namespace game
