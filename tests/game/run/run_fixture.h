#pragma once
// A hero in a real scene with the managers its run reaches: UI screens, badges, character menu
// and stats, story menu, save keys and the gameplay music. Every sound has a one-second clip so
// that "played" reads as IsPlaying(). The fixture runs one frame so that every start call has
// happened before a test sets its values; the hero is then in a run (not in the lobby), at rest
// at the origin, with the run's gravity scale 4 and drag 3.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/badges/amulet_of_true_sight.h"
#include "game/badges/badge.h"
#include "game/badges/badges_menu.h"
#include "game/badges/boots_of_warrior.h"
#include "game/badges/healer_dust_of_blink.h"
#include "game/badges/orb_of_blink.h"
#include "game/badges/orb_of_health.h"
#include "game/badges/orb_of_jump.h"
#include "game/badges/shield_of_deflection.h"
#include "game/badges/shield_of_evasion.h"
#include "game/badges/shield_of_reduction.h"
#include "game/badges/stone_of_life_1.h"
#include "game/badges/stone_of_life_2.h"
#include "game/badges/stone_of_life_3.h"
#include "game/inhabitants/merchant.h"
#include "game/inhabitants/particles/blue_particle_generator.h"
#include "game/inhabitants/particles/green_particle_generator.h"
#include "game/inhabitants/particles/level_up_particle_generator.h"
#include "game/inhabitants/particles/red_particle_generator.h"
#include "game/inhabitants/particles/shield_of_deflection_object.h"
#include "game/progression/character_menu.h"
#include "game/progression/character_stats.h"
#include "game/progression/cost_manager.h"
#include "game/progression/save_manager.h"
#include "game/progression/story_menu.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/audio_manager.h"
#include "game/shell/ui_manager.h"

namespace game::testing {

class RunTest : public ::testing::Test {
public:
    RunTest() {
        log.SetEchoToStderr(false);
        tone.name = "tone";
        tone.samples.assign(44100, 0);
        scene = std::make_unique<engine::Scene>(engine::SceneServices{&log, &store, nullptr});
        BuildManagers();
        BuildHero();
        Wire();
        Frame();
        // The game opens on the main menu; these tests play inside a run.
        ui->menuOpen = false;
        control->inLobby = false;
        ui->CloseLoadingScreen();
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

    engine::AudioSource* Sound(engine::SceneObject& parent, const char* name) {
        auto& source = scene->CreateObject(name, &parent).Add<engine::AudioSource>();
        source.clip = &tone;
        return &source;
    }
    engine::SceneObject* Screen(const char* name) { return &scene->CreateObject(name, uiObject); }
    engine::UIText* Text(const char* name) {
        return &scene->CreateObject(name, uiObject).Add<engine::UIText>();
    }

    template <class T>
    T* BadgeObject(const char* name, int number) {
        auto& object = scene->CreateObject(name, badgesObject);
        auto& badge = object.Add<Badge>();
        badge.badgeNumber = number;
        auto& component = object.Add<T>();
        component.badge = &badge;
        badges[static_cast<size_t>(number - 1)] = &badge;
        return &component;
    }
    Badge& BadgeOf(int number) { return *badges[static_cast<size_t>(number - 1)]; }
    void Equip(int number, bool equipped = true) { BadgeOf(number).equipped = equipped; }

    // A trigger object of the given name at a world position, as the tower's pieces are.
    engine::Collider& Piece(std::string name, engine::Vec2 at,
                            engine::SceneObject* parent = nullptr) {
        auto& object = scene->CreateObject(std::move(name), parent);
        object.SetPosition(at);
        return object.Add<engine::Collider>(engine::Shape::Box({0.3f, 0.3f}), true);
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
    engine::Sound tone;
    std::unique_ptr<engine::Scene> scene;

    engine::SceneObject* uiObject = nullptr;
    UIManager* ui = nullptr;
    engine::SceneObject* badgesObject = nullptr;
    BadgesMenu* badgesMenu = nullptr;
    std::array<Badge*, badge_number::count> badges{};
    SaveManager* saveManager = nullptr;
    CharacterMenu* characterMenu = nullptr;
    CharacterStats* characterStats = nullptr;
    StoryMenu* storyMenu = nullptr;
    CostManager* costManager = nullptr;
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

    void BuildManagers() {
        auto& managers = scene->CreateObject("Managers");
        saveManager = &managers.Add<SaveManager>();
        characterStats = &managers.Add<CharacterStats>();
        characterMenu = &managers.Add<CharacterMenu>();
        storyMenu = &managers.Add<StoryMenu>();
        costManager = &managers.Add<CostManager>();
        audioManager = &managers.Add<AudioManager>();
        audioManager->gamePlayMusic = Sound(managers, "Game Play Music");
        audioManager->gamePlayMusic->loop = true;
        levelUp =
            &scene->CreateObject("Level Up Particle Generator").Add<LevelUpParticleGenerator>();

        uiObject = &scene->CreateObject("UI");
        ui = &uiObject->Add<UIManager>();
        ui->firstMainMenu = Screen("firstMainMenu");
        ui->pauseMenu = Screen("pauseMenu");
        ui->endGameMenu = Screen("endGameMenu");
        ui->gameUI = Screen("gameUI");
        ui->gameButtons = Screen("gameButtons");
        ui->loadingScreen = Screen("loadingScreen");
        ui->chestMenu = Screen("chestMenu");
        ui->merchantMenu = Screen("merchantMenu");
        ui->settingsMenu = Screen("settingsMenu");
        ui->streakMenu = Screen("streakMenu");
        ui->gameUICoinText = Text("gameUICoinText");
        ui->gainCoinText = Text("gainCoinText");
        merchant = &ui->merchantMenu->Add<Merchant>();
        amuletSignGlow = Screen("amuletOfTrueSightSignGlow");
        amuletSign = &scene->CreateObject("amuletOfTrueSightSign", uiObject).Add<engine::UIImage>();

        badgesObject = &scene->CreateObject("Badges");
        badgesMenu = &badgesObject->Add<BadgesMenu>();
        badgesMenu->orbOfJump = BadgeObject<OrbOfJump>("Orb of Jump", badge_number::orbOfJump);
        badgesMenu->orbOfBlink = BadgeObject<OrbOfBlink>("Orb of Blink", badge_number::orbOfBlink);
        badgesMenu->orbOfHealth =
            BadgeObject<OrbOfHealth>("Orb of Health", badge_number::orbOfHealth);
        badgesMenu->bootsOfWarrior =
            BadgeObject<BootsOfWarrior>("Boots of Warrior", badge_number::bootsOfWarrior);
        badgesMenu->amuletOfTrueSight =
            BadgeObject<AmuletOfTrueSight>("Amulet of True Sight", badge_number::amuletOfTrueSight);
        badgesMenu->shieldOfDeflection = BadgeObject<ShieldOfDeflection>(
            "Shield of Deflection", badge_number::shieldOfDeflection);
        badgesMenu->shieldOfEvasion =
            BadgeObject<ShieldOfEvasion>("Shield of Evasion", badge_number::shieldOfEvasion);
        badgesMenu->shieldOfReduction =
            BadgeObject<ShieldOfReduction>("Shield of Reduction", badge_number::shieldOfReduction);
        badgesMenu->healerDustOfBlink =
            BadgeObject<HealerDustOfBlink>("Healer Dust of Blink", badge_number::healerDustOfBlink);
        badgesMenu->stoneOfLife1 =
            BadgeObject<StoneOfLife1>("Stone of Life 1", badge_number::stoneOfLife1);
        badgesMenu->stoneOfLife2 =
            BadgeObject<StoneOfLife2>("Stone of Life 2", badge_number::stoneOfLife2);
        badgesMenu->stoneOfLife3 =
            BadgeObject<StoneOfLife3>("Stone of Life 3", badge_number::stoneOfLife3);
    }

    void BuildHero() {
        hero = &scene->CreateObject("Hero");
        body = &hero->Add<engine::RigidBody>(engine::BodyType::Dynamic);
        body->SetMass(1.0f);
        body->SetFixedRotation(true);
        body->SetGravityScale(4.0f);
        body->SetLinearDrag(3.0f);
        hero->Add<engine::Collider>(engine::Shape::Box({0.4f, 0.5f})).SetFriction(0.0f);
        control = &hero->Add<PlayerControl>();
        stats = &hero->Add<PlayerStats>();
        for (size_t i = 0; i < control->characterSprite.size(); ++i) {
            auto& sprite = scene->CreateObject("sprite " + std::to_string(i + 1), hero);
            sprite.Add<engine::SpriteRenderer>();
            auto& animation = sprite.Add<engine::AnimationPlayer>();
            const CharacterAnimationNames& names = kCharacterAnimations[i];
            animation.AddState({std::string(names.idle), {{nullptr, 0.1f}}, true, {}, {}});
            animation.AddState({std::string(names.preJump),
                                {{nullptr, 0.1f}},
                                false,
                                {},
                                std::string(names.idle)});
            animation.AddState({std::string(names.die), {{nullptr, 0.1f}}, false, {}, {}});
            animation.Play(names.idle);
            sprite.SetActive(i == 0);
            control->characterSprite[i] = &sprite;
        }
        auto& shieldObject = scene->CreateObject("Shield of Deflection", hero);
        shieldObject.Add<engine::SpriteRenderer>();
        auto& shieldAnimation = shieldObject.Add<engine::AnimationPlayer>();
        shieldAnimation.AddState(
            {ShieldOfDeflectionObject::kIdleState, {{nullptr, 1.0f}}, true, {}, {}});
        shieldAnimation.AddState(
            {ShieldOfDeflectionObject::kFadeOutState, {{nullptr, 0.3f}}, false, {}, {}});
        shield = &shieldObject.Add<ShieldOfDeflectionObject>();
        control->greenParticleGenerator =
            &scene->CreateObject("Green", hero).Add<GreenParticleGenerator>();
        control->blueParticleGenerator =
            &scene->CreateObject("Blue", hero).Add<BlueParticleGenerator>();
        stats->redParticleGenerator = &scene->CreateObject("Red", hero).Add<RedParticleGenerator>();
        control->greenParticleGenerator->greenParticle.fill({"Green Particle", nullptr});
        control->blueParticleGenerator->purpleParticle.fill({"Purple Particle", nullptr});
        stats->redParticleGenerator->redParticle.fill({"Red Particle", nullptr});

        auto& sounds = scene->CreateObject("Sounds", hero);
        control->_jumpSoundFX = Sound(sounds, "jump");
        control->_slimedJumpSoundFX = Sound(sounds, "jump slimed");
        control->_blinkSoundFX = Sound(sounds, "blink");
        for (auto& door : control->doorIceBreak) door = Sound(sounds, "door");
        control->chestOpening = Sound(sounds, "chest");
        control->bookSound = Sound(sounds, "book");
        control->enterRestFloorGlassHit = Sound(sounds, "rest glass");
        control->_coinGainFX = Sound(sounds, "coin");
        control->_slimeHitFX = Sound(sounds, "slime hit");
        for (auto& s : stats->hit) s = Sound(sounds, "hit");
        for (auto& s : stats->glassBreak) s = Sound(sounds, "glass");
        control->_slimedTxt = Text("slimed");
        control->coinPrefab = {"Coin", [](engine::SceneObject&) {}};
    }

    void Wire() {
        characterStats->characterMenu = characterMenu;
        characterStats->saveManager = saveManager;
        characterMenu->characterStats = characterStats;
        storyMenu->saveManager = saveManager;
        merchant->playerStats = stats;
        merchant->costManager = costManager;
        ui->playerControl = control;
        ui->playerStats = stats;
        ui->audioManager = audioManager;
        ui->levelUpParticleGenerator = levelUp;
        shield->shieldOfDeflectionBadge = &badgesMenu->shieldOfDeflection->Object();

        control->playerStats = stats;
        control->uiManager = ui;
        control->healerDustOfBlink = &badgesMenu->healerDustOfBlink->Object();
        control->bootsOfWarrior = &badgesMenu->bootsOfWarrior->Object();
        control->amuletOfTrueSightSign = amuletSign;
        control->storyMenu = storyMenu;
        control->saveManager = saveManager;
        control->characterStats = characterStats;
        control->audioManager = audioManager;

        stats->uiManager = ui;
        stats->playerControl = control;
        stats->characterMenu = characterMenu;
        stats->characterStats = characterStats;
        stats->badgesMenu = badgesMenu;
        stats->saveManager = saveManager;
        stats->audioManager = audioManager;
        stats->amuletOfTrueSightSignGlow = amuletSignGlow;
        stats->shieldOfDeflectionObject = shield;
    }
};

}  // namespace game::testing
