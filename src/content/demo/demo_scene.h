#pragma once
// The scene the game starts, built in code. For now a demo of the engine: stone platforms, a
// few crates and balls that fall onto them, a title and a "Drop more" button that clones more.
#include <cstdint>
#include <memory>

#include "engine/ads/ads_sdk.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace content {

struct SceneSetup {
    engine::SceneServices services;
    uint64_t seed = 0;
    bool adsFail = false;
    bool debugMenu = false;
};

// Members are destroyed bottom up: the advertisements go before the scene they live in, and the
// sprites outlast every renderer that points at them.
struct LoadedScene {
    std::unique_ptr<engine::SpriteLibrary> sprites;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::AdsSdk> ads;
};

LoadedScene BuildScene(const SceneSetup& setup);

}  // namespace content
