/*
 * Hands the scene one fixed frame-rate target at start.
 */
#include "game/shell/frame_manager.h"

#include "engine/scene/scene.h"

namespace game {

void FrameManager::Start() { GetScene().SetTargetFrameRate(kTargetFrameRate); }

}  // namespace game
