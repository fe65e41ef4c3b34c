#include "game/progression/fragment.h"

#include "engine/render/animation_player.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"

namespace game {

void Fragment::UpdateFragment() {
    REQUIRE_REF(fragmentText);
    fragmentText->color = {1.0f, 1.0f, 1.0f, fragmentUnlocked ? 1.0f : 0.0f};
}

void Fragment::TextFadeIn() {
    if (fragmentUnlocked) return;
    REQUIRE_REF(fragmentText);
    if (auto* animation = fragmentText->Object().Require<engine::AnimationPlayer>()) {
        animation->Play(kFragmentFadeInState);
    }
    fragmentUnlocked = true;
}

}  // namespace game
