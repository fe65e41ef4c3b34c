#include "game/tower/direction_sign_generator.h"

#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "game/tower/direction_sign.h"

namespace game {

namespace {
void Show(const engine::Handle<engine::SpriteRenderer>& renderer, bool shown) {
    REQUIRE_REF(renderer);
    renderer->SetEnabled(shown);
}
}  // namespace

void DirectionSignGenerator::GenerateDirectionSigns() {
    engine::Random& random = GetScene().Random().gameplay;
    const float s =
        random.Range(0, 2) == 1 ? random.Range(kNearX, kFarX) : random.Range(-kFarX, -kNearX);
    for (size_t i = 0; i + 1 < bottomWalls.size(); ++i) {
        const engine::SceneObject* wall = bottomWalls[i].Get();
        const engine::SceneObject* next = bottomWalls[i + 1].Get();
        // A door wall of a floor that is gone has no door left to point at.
        if (!wall || !next) continue;
        const engine::Vec2 here = wall->Position();
        const float nextX = next->Position().x;
        if (here.x == nextX) continue;
        engine::SceneObject& sign =
            GetScene().Clone(directionSignPrefab, {here.x + s, here.y - kSignDrop});
        if (auto* d = sign.Require<DirectionSign>()) {
            const bool pointsRight = here.x < nextX;
            Show(d->leftSign, !pointsRight);
            Show(d->rightSign, pointsRight);
        }
        directionSigns.resize(i + 1);
        directionSigns[i] = engine::HandleTo(&sign);
    }
}

}  // namespace game
