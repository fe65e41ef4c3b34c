/*
 * Mirrors the wall by setting its sprite's flip flag, so a second call leaves it mirrored.
 */
#include "game/tower/side_wall.h"

#include "engine/scene/references.h"

namespace game {

void SideWall::FlipX() {
    REQUIRE_REF(sprite);
    sprite->flipX = true;
}

}  // namespace game
