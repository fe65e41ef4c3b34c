#include "content/game_scene.h"

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/audio/sound_bank.h"
#include "content/hero/hero_template.h"
#include "content/scene/managers.h"
#include "content/scene/run_screens.h"
#include "content/tower/tower_layout.h"
#include "content/tower/tower_templates.h"
#include "content/ui/ui_kit.h"
#include "engine/ads/simulated_ads_sdk.h"
#include "engine/payments/simulated_payments_platform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/audio/audio_manager.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"
#include "game/badges/badges_menu.h"
#include "game/progression/character_menu.h"
#include "game/progression/character_stats.h"
#include "game/progression/save_manager.h"
#include "game/replay/run_recorder.h"
#include "game/run/camera_control.h"
#include "game/run/camera_zoom.h"
#include "game/run/hero_tuning.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/daily_tower.h"
#include "game/shell/first_run_prompts.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_records.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"
#include "game/tower/enemy_generator.h"
#include "game/tower/region_generator.h"
#include "game/unbuilt.h"

namespace content {

LoadedScene::LoadedScene() = default;
LoadedScene::LoadedScene(LoadedScene&&) noexcept = default;
LoadedScene& LoadedScene::operator=(LoadedScene&&) noexcept = default;
LoadedScene::~LoadedScene() = default;

namespace {

using engine::SceneObject;

// The view: 15 world units high, so about two and a half rooms across and four floors deep.

void WireHero(const Hero& hero, const Managers& m, game::UIManager& ui,
              game::RegionGenerator& region, const TowerTemplates& tower) {
    game::PlayerControl& pc = *hero.playerControl;
    pc.regionGenerator = &region;
    pc.uiManager = &ui;
    pc.storyMenu = m.storyMenu;
    pc.saveManager = m.saveManager;
    pc.characterStats = m.characterStats;
    pc.gamePlayMusic = m.audioManager->gamePlayMusic;
    pc.healerDustOfBlink =
        &m.badgesMenu->UpgradeOfNumber(game::badge_number::healerDustOfBlink)->Object();
    pc.bootsOfWarrior =
        &m.badgesMenu->UpgradeOfNumber(game::badge_number::bootsOfWarrior)->Object();
    pc.coinPrefab = tower.stompCoin;

    game::PlayerStats& stats = *hero.playerStats;
    stats.uiManager = &ui;
    stats.characterMenu = m.characterMenu;
    stats.characterStats = m.characterStats;
    stats.badgesMenu = m.badgesMenu;
    stats.saveManager = m.saveManager;
    stats.gamePlayMusic = m.audioManager->gamePlayMusic;
    m.characterStats->levelUpParticleGenerator = hero.levelUpParticleGenerator;
    // The hero's sounds follow the master volume.
    m.audioManager->effects = {pc._jumpSoundFX,          pc._slimedJumpSoundFX, pc._blinkSoundFX,
                               pc._doorBreakFX,          pc._slimeHitFX,        pc._goblinHitFX,
                               pc._coinGainFX,           pc.chestOpening,       pc.bookSound,
                               pc.enterRestFloorGlassHit};
    for (auto* s : pc.doorIceBreak) m.audioManager->effects.push_back(s);
    for (auto* s : stats.glassBreak) m.audioManager->effects.push_back(s);
    for (auto* s : stats.hit) m.audioManager->effects.push_back(s);
}

}  // namespace

SharedAssets::SharedAssets()
    : sprites(std::make_unique<engine::SpriteLibrary>()),
      art(std::make_unique<Art>(*sprites)),
      sounds(std::make_unique<SoundBank>()) {}

SharedAssets::~SharedAssets() = default;

LoadedScene BuildScene(const SceneSetup& setup) {
    LoadedScene loaded;
    if (!setup.shared) {
        loaded.sprites = std::make_unique<engine::SpriteLibrary>();
        loaded.art = std::make_unique<Art>(*loaded.sprites);
        loaded.sounds = std::make_unique<SoundBank>();
    }
    const Art& art = setup.shared ? *setup.shared->art : *loaded.art;
    const SoundBank& sounds = setup.shared ? *setup.shared->sounds : *loaded.sounds;
    loaded.tower = std::make_unique<TowerTemplates>(MakeTowerTemplates(art, &sounds));
    loaded.scene = std::make_unique<engine::Scene>(setup.services);
    engine::Scene& scene = *loaded.scene;
    scene.Random().Seed(setup.seed);
    auto ads = std::make_unique<engine::SimulatedAdsSdk>(scene);
    ads->SetFailLoads(setup.adsFail);
    loaded.ads = std::move(ads);
    if (setup.simulatedPayments) {
        loaded.payments = std::make_unique<engine::SimulatedPaymentsPlatform>(scene);
    }

    // Everything is built asleep under one root and woken at the end, fully wired, in this
    // order: managers (the store loads), tower, hero, camera, screens.
    SceneObject& game = scene.CreateObject("Game");
    game.SetActive(false);
    SceneObject& managersRoot = scene.CreateObject("Managers", &game);
    const Managers m = BuildManagers(managersRoot, sounds);

    SceneObject& towerRoot = scene.CreateObject("Tower Generators", &game);
    const TowerGenerators tower = AddTowerGenerators(towerRoot, *loaded.tower);
    // The tower's top stays for every run: floor 1 is always where the generator puts it.
    scene.Clone(loaded.tower->towerTop, {0.0f, tower_layout::kTowerTopY}, &towerRoot);

    SceneObject& canvasObject = scene.CreateObject("Canvas", &game);
    canvasObject.Add<engine::Canvas>();
    // The screens, the HUD and the run session share one object: the scene's "UIManager".
    SceneObject& uiObject = scene.CreateObject("UIManager", &game);
    auto& ui = uiObject.Add<game::UIManager>();
    auto& hud = uiObject.Add<game::HudView>();
    auto& session = uiObject.Add<game::RunSession>();
    ui.hud = &hud;
    ui.runSession = &session;

    SceneObject& heroObject = scene.CreateObject("Player", &game);
    const Hero hero =
        BuildHero(heroObject, art, sounds, &canvasObject, m.characterMenu->selectedCharacter);
    WireHero(hero, m, ui, *tower.regionGenerator, *loaded.tower);
    tower.regionGenerator->playerReference = &heroObject;
    tower.regionGenerator->uiManager = &ui;
    tower.regionGenerator->storyMenu = m.storyMenu;
    tower.enemyGenerator->playerReference = &heroObject;
    tower.enemyGenerator->uiManager = &ui;

    SceneObject& cameraObject = scene.CreateObject("Main Camera", &game);
    auto& camera = cameraObject.Add<engine::Camera>();
    camera.background = palette::kTowerVoid;
    cameraObject.Add<game::CameraControl>().player = engine::HandleTo(&heroObject);
    // Sized for a portrait phone: over floor 1 the tower (4 units with its walls) fills about
    // four fifths of the width, and the hero (0.6 high) stands 43 pixels tall on a 360 x 640
    // window; the widest floors are seen from a little further, the hero still 40 pixels tall.
    auto& zoom = cameraObject.Add<game::CameraZoom>();
    zoom.camera = &camera;
    zoom.playerControl = hero.playerControl;
    zoom.regionGenerator = tower.regionGenerator;
    camera.halfHeight = zoom.narrowHalfHeight;
    // A descent looks down: the hero high on the screen, the floor below him above the buttons.
    camera.focus.y = ui::kHeroLine;
    cameraObject.SetPosition(game::hero_tuning::kStartPosition);  // where every run begins
    tower.regionGenerator->mainCamera = &camera;

    ui.levelUpParticleGenerator = hero.levelUpParticleGenerator;
    ui.playerControl = hero.playerControl;
    ui.playerStats = hero.playerStats;
    ui.audioManager = m.audioManager;
    ui.saveManager = m.saveManager;
    ui.currencyManager = m.currencyManager;
    hud.playerControl = hero.playerControl;
    hud.playerStats = hero.playerStats;
    hud.characterStats = m.characterStats;
    hud.currencyManager = m.currencyManager;
    session.uiManager = &ui;
    session.hud = &hud;
    session.playerControl = hero.playerControl;
    session.playerStats = hero.playerStats;
    session.currencyManager = m.currencyManager;
    session.saveManager = m.saveManager;
    auto& recorder = scene.CreateObject("RunRecorder", &game).Add<game::RunRecorder>();
    recorder.gameVersion = DOWNSPIRE_VERSION;
    recorder.playerStats = hero.playerStats;
    recorder.playerControl = hero.playerControl;
    ui.runSession->runRecorder = &recorder;
    auto& prompts = scene.CreateObject("FirstRunPrompts", &game).Add<game::FirstRunPrompts>();
    prompts.uiManager = &ui;
    prompts.playerStats = hero.playerStats;
    prompts.playerControl = hero.playerControl;
    ui.firstRunPrompts = &prompts;
    auto& daily = scene.CreateObject("DailyTower", &game).Add<game::DailyTower>();
    daily.runSession = &session;
    session.dailyTower = &daily;
    auto& records = scene.CreateObject("RunRecords", &game).Add<game::RunRecords>();
    records.playerStats = hero.playerStats;
    records.playerControl = hero.playerControl;
    ui.runSession->runRecords = &records;
    // Every run is recorded; a replay or a test may put its own hooks in place of these.
    scene.SetInputHooks(&recorder);
    // The screens, which wire the banners of the prompts and the texts of the records; the UI
    // manager's start call opens the main menu.
    BuildScreens({.canvas = &canvasObject,
                  .ui = &ui,
                  .art = &art,
                  .sounds = &sounds,
                  .managers = &m,
                  .hero = &hero,
                  .ads = loaded.ads.get(),
                  .payments = loaded.payments.get(),
                  .debugMenu = setup.debugMenu,
                  .board = setup.board});

    // Keys and controllers reach the buttons of a menu; in play the arrows are the hero's.
    scene.UI().SetNavigationAllowed([&ui] { return ui.menuOpen; });
    game.SetActive(true);
    // Fully wired once awake (the early starts find their own siblings): debug and sanitizer
    // builds stop here at a forgotten wire, and at one of a clone once it has started.
    scene.CheckReferencesFromNowOn(game, game::kUnbuiltReferences);
    return loaded;
}

}  // namespace content
