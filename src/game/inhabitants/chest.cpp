#include "game/inhabitants/chest.h"

#include "engine/physics/collider.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"

namespace game {

namespace {
void ShowSprite(const engine::ObjectHandle& holder, bool shown) {
    REQUIRE_REF(holder);
    if (auto* renderer = holder->Require<engine::SpriteRenderer>()) renderer->SetEnabled(shown);
}

void PlayOn(const engine::ObjectHandle& holder, const char* state) {
    REQUIRE_REF(holder);
    if (auto* player = holder->Require<engine::AnimationPlayer>()) player->Play(state);
}
}  // namespace

void Chest::Start() {
    // Both sides are hidden first so that exactly one shows, whatever the scene had enabled. The
    // draw gives 1 for left or 2 for right.
    ShowSprite(leftSprite, false);
    ShowSprite(rightSprite, false);
    // Which way the chest faces is only seen, so the draw is cosmetic.
    const int side = GetScene().Random().cosmetic.Range(1, 3);
    ShowSprite(side == 1 ? leftSprite : rightSprite, true);
}

void Chest::CrackChest() {
    PlayOn(leftSprite, kOpenLeftState);
    PlayOn(rightSprite, kOpenRightState);
    if (auto* collider = Object().Require<engine::Collider>()) collider->SetEnabled(false);
    for (const engine::ObjectHandle& g : glow) {
        REQUIRE_REF(g);
        g->SetActive(false);
    }
}

}  // namespace game
