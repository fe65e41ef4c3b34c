#include "game/tower/side_wall.h"

namespace game {

void SideWall::FlipX() {
    if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->flipX = true;
}

}  // namespace game
