#pragma once
// The whole game as one scene, built in code: managers, tower, hero, camera and the screens.
#include <cstdint>
#include <memory>

#include "engine/ads/ads_sdk.h"
#include "engine/payments/payments_platform.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace game {
class DailyBoard;
}

namespace content {

class Art;
class SoundBank;
struct SharedAssets;
struct TowerTemplates;

struct SceneSetup {
    engine::SceneServices services;
    uint64_t seed = 0;
    bool adsFail = false;
    // Off: this build has no payment platform, so the packages cannot be bought.
    bool simulatedPayments = false;
    bool debugMenu = false;
    // The leaderboard service as the app reaches it; null: none (the board shows this device's
    // best). It outlives the scene.
    game::DailyBoard* board = nullptr;
    // Art and sounds made once for many scenes (a sweep of the simulator builds thousands).
    // Unset, the scene makes its own.
    const SharedAssets* shared = nullptr;
};

// The generated sprites and the synthesised sounds, which are most of the cost of building a
// scene. Nothing changes them once they are made, so scenes on several threads may share one set.
struct SharedAssets {
    SharedAssets();
    ~SharedAssets();

    std::unique_ptr<engine::SpriteLibrary> sprites;
    std::unique_ptr<Art> art;
    std::unique_ptr<SoundBank> sounds;
};

// Members are destroyed bottom up: the payments and advertisements go before the scene they live
// in, and the sprites, sounds and templates outlast every component that points at them.
struct LoadedScene {
    LoadedScene();
    LoadedScene(LoadedScene&&) noexcept;
    LoadedScene& operator=(LoadedScene&&) noexcept;
    ~LoadedScene();

    // The three are empty when the scene uses shared assets.
    std::unique_ptr<engine::SpriteLibrary> sprites;
    std::unique_ptr<Art> art;
    std::unique_ptr<SoundBank> sounds;
    std::unique_ptr<TowerTemplates> tower;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::AdsSdk> ads;
    std::unique_ptr<engine::PaymentsPlatform> payments;  // null: no payment platform
};

LoadedScene BuildScene(const SceneSetup& setup);

}  // namespace content
