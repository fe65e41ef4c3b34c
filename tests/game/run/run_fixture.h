#pragma once
// The hero in the assembled game (content::BuildScene, fixed seed), so that the run's components
// are tested with the wiring the game ships. The fixture runs one frame so that every start call
// has happened before a test sets its values; the hero is then in a run (not in the lobby, no
// menu open), at rest at the origin with the run's gravity and drag, above a tower not built yet
// (no run start has happened), with a fixed small set of run values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/game_scene.h"
#include "content/tower/tower_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/audio/audio_manager.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"
#include "game/badges/badges_menu.h"
#include "game/inhabitants/flame_diamond.h"
#include "game/inhabitants/particles/blue_particle_generator.h"
#include "game/inhabitants/particles/green_particle_generator.h"
#include "game/inhabitants/particles/red_particle_generator.h"
#include "game/inhabitants/particles/shield_of_deflection_object.h"
#include "game/progression/character_menu.h"
#include "game/progression/character_stats.h"
#include "game/progression/level_up_particle_generator.h"
#include "game/progression/save_manager.h"
#include "game/progression/story_menu.h"
#include "game/run/hero_tuning.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"
#include "game/shop/merchant.h"
#include "game/tower/region_generator.h"
#include "support/carry_badge.h"

namespace game::testing {

class RunTest : public ::testing::Test {
public:
    static constexpr uint64_t kSeed = 7;

    RunTest() {
        log.SetEchoToStderr(false);
        loaded = content::BuildScene({.services = {&log, &store, nullptr}, .seed = kSeed});
        scene = loaded.scene.get();
        hero = scene->Find("Player");
        body = hero->Get<engine::RigidBody>();
        control = hero->Get<PlayerControl>();
        stats = hero->Get<PlayerStats>();
        ui = static_cast<UIManager*>(control->uiManager.Get());
        tower = control->regionGenerator;
        badgesMenu = stats->badgesMenu;
        saveManager = stats->saveManager;
        characterMenu = stats->characterMenu;
        characterStats = stats->characterStats;
        storyMenu = control->storyMenu;
        audioManager = saveManager->audioManager;
        merchant = ui->merchantMenu->Get<Merchant>();
        amuletSignGlow = stats->amuletOfTrueSightSignGlow;
        amuletSign = control->amuletOfTrueSightSign;
        shield = stats->shieldOfDeflectionObject;
        levelUp = ui->levelUpParticleGenerator;
        Frame();
        // The game opens on the main menu; these tests play inside a run.
        ui->menuOpen = false;
        control->inLobby = false;
        ui->CloseLoadingScreen();
        body->SetGravityScale(hero_tuning::kNormalGravity);
        body->SetLinearDrag(hero_tuning::kNormalDrag);
        hero->SetPosition({0.0f, 0.0f});
        body->SetVelocity({0.0f, 0.0f});
        stats->maxHealth = 10.0f;
        stats->health = 10.0f;
        stats->initialJumpCount = 2;
        stats->maxJumpCount = 2;
        stats->jumpCount = 2;
        stats->blinkCooldown = 3.0f;
        stats->blinkCooldownTimer = 0.0f;
    }

    void Frame() { scene->Step(engine::Scene::kPhysicsStep); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    Badge& BadgeOf(int number) { return *badgesMenu->BadgeOfNumber(number); }
    // Badge `number`'s contributions, in its definition's order.
    std::array<float, badge_balance::kMaxBadgeValues>& ValuesOf(int number) {
        return badgesMenu->UpgradeOfNumber(number)->value;
    }
    void Equip(int number, bool equipped = true) {
        testing_support::Carry(*badgesMenu, number, equipped);
    }

    // A trigger object of the given name at a world position, as the tower's pieces are.
    engine::Collider& Piece(std::string_view name, engine::Vec2 at,
                            engine::SceneObject* parent = nullptr) {
        auto& object = scene->CreateObject(std::string(name), parent);
        object.SetPosition(at);
        return object.Add<engine::Collider>(engine::Shape::Box({0.3f, 0.3f}), true);
    }

    // The burst a heart of the tower carries, with the tower's own flame particles.
    FlameDiamond& AddFlameDiamond(engine::SceneObject& heart) {
        auto& diamond = heart.Add<FlameDiamond>();
        diamond.flameParticle = loaded.tower->flameParticle;
        return diamond;
    }

    int CountNamed(std::string_view name) const {
        int n = 0;
        CountIn(scene->Roots(), name, n);
        return n;
    }
    bool Logged(std::string_view line) const {
        for (const auto& l : log.Lines()) {
            if (l == "info: " + std::string(line)) return true;
        }
        return false;
    }
    const engine::AnimationPlayer& HeroAnimation() const {
        return *control->playerSprite()->Get<engine::AnimationPlayer>();
    }

    engine::Log log;
    engine::MemoryStore store;
    content::LoadedScene loaded;
    engine::Scene* scene = nullptr;

    UIManager* ui = nullptr;
    RegionGenerator* tower = nullptr;
    BadgesMenu* badgesMenu = nullptr;
    SaveManager* saveManager = nullptr;
    CharacterMenu* characterMenu = nullptr;
    CharacterStats* characterStats = nullptr;
    StoryMenu* storyMenu = nullptr;
    AudioManager* audioManager = nullptr;
    Merchant* merchant = nullptr;
    engine::SceneObject* amuletSignGlow = nullptr;
    engine::UIImage* amuletSign = nullptr;
    LevelUpParticleGenerator* levelUp = nullptr;

    engine::SceneObject* hero = nullptr;
    engine::RigidBody* body = nullptr;
    PlayerControl* control = nullptr;
    PlayerStats* stats = nullptr;
    ShieldOfDeflectionObject* shield = nullptr;

private:
    static void CountIn(const std::vector<std::unique_ptr<engine::SceneObject>>& objects,
                        std::string_view name, int& n) {
        for (const auto& o : objects) {
            if (o->Destroyed()) continue;
            n += o->Name() == name;
            CountIn(o->Children(), name, n);
        }
    }
};

}  // namespace game::testing
