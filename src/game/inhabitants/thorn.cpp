#include "game/inhabitants/thorn.h"

#include "engine/scene/scene.h"

namespace game {

void Thorn::Start() {
    for (const auto& renderer : sr) {
        REQUIRE_REF(renderer);
        renderer->SetEnabled(false);
    }
    // Only the look is chosen here, so the draw is cosmetic.
    const int look = GetScene().Random().cosmetic.Range(1, static_cast<int>(sr.size()) + 1);
    if (look < 1 || look > static_cast<int>(sr.size())) return;
    sr[static_cast<size_t>(look - 1)]->SetEnabled(true);
}

}  // namespace game
