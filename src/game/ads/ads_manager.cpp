/*
 * Declares the UI manager as a required scene reference, nothing more.
 */
#include "game/ads/ads_manager.h"

#include "engine/scene/references.h"

namespace game {

void AdsManager::VisitReferences(engine::References& refs) {
    refs.Required("uiManager", uiManager);
}

}  // namespace game
