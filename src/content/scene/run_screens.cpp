#include "content/scene/run_screens.h"

#include <functional>

#include "content/art/art.h"
#include "content/audio/sound_bank.h"
#include "content/hero/hero_template.h"
#include "content/scene/managers.h"
#include "content/scene/shop_and_ads.h"
#include "content/screens/badges_screen.h"
#include "content/screens/character_screen.h"
#include "content/screens/chest_screen.h"
#include "content/screens/screens.h"
#include "content/screens/second_chest_screen.h"
#include "content/screens/shop_screen.h"
#include "content/screens/story_screen.h"
#include "content/ui/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "game/audio/audio_manager.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"
#include "game/badges/badges_menu.h"
#include "game/chest/chest_menu_options.h"
#include "game/inhabitants/particles/shield_of_deflection_object.h"
#include "game/progression/character_menu.h"
#include "game/progression/save_manager.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/first_run_prompts.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"
#include "game/shop/merchant.h"

namespace content {

namespace {

using engine::SceneObject;
using game::UIManager;
namespace s = screens;

void BuildChestMenu(SceneObject& canvas, UIManager& ui, const ScreenSetup& setup) {
    SceneObject& chest = ui::Fill(canvas, "chestMenu");
    chest.SetActive(false);
    ui.chestMenu = &chest;
    const ChestScreen screen =
        BuildChestScreen(chest, *setup.art,
                         {s::Call(*ui.runSession, &game::RunSession::ChestOption1Button),
                          s::Call(*ui.runSession, &game::RunSession::ChestOption2Button),
                          s::Call(*ui.runSession, &game::RunSession::ChestOption3Button)});
    screen.options->playerStats = setup.hero->playerStats;
    ui.secondChestPanel =
        &BuildSecondChestPanel(chest, *screen.panel, *setup.art, ui, *setup.hero->playerStats);
}

void BuildCharacterMenu(SceneObject& canvas, UIManager& ui, const ScreenSetup& setup,
                        const s::MainMenuScreen& mainMenu) {
    // Opaque, so that the main menu beneath does not show through the screen's own backdrop.
    SceneObject& screen = s::ScreenObject(canvas, "characterMenu");
    ui.characterMenu = &screen;
    game::CharacterMenu& menu = *setup.managers->characterMenu;
    BuildCharacterScreen(screen, menu, *setup.art, s::Call(ui, &UIManager::CloseCharacterMenu));
    menu.levelUpSound = setup.managers->levelUpSound;
    // These two lines give the character menu a hold on pictures outside its own screen: the one
    // on the main menu and the hero's sprite. The main menu must therefore be built first.
    menu.mainMenuCharacterImage = mainMenu.characterImage;
    menu._char = setup.hero->playerControl->characterSprite;
}

// Every menu button clicks; the move buttons, which fire on press, stay silent.
void AddClicks(SceneObject& object, game::AudioManager& audio) {
    // Objects without a button are passed over, but their children are still visited below, so a
    // button is found at any depth.
    if (auto* button = object.Get<engine::UIButton>(); button && !button->fireOnPress) {
        // The old handler is moved into the new one before the assignment replaces it. Calling
        // button->onClick from inside instead would make the handler call itself without end. Each
        // run adds one more layer, so running this twice over the same button would play the click
        // twice.
        button->onClick = [&audio, onClick = std::move(button->onClick)] {
            audio.ButtonClickSound();
            // A button with no handler still makes the sound; calling an empty std::function would
            // throw.
            if (onClick) onClick();
        };
    }
    for (const auto& child : object.Children()) AddClicks(*child, audio);
}

}  // namespace

void BuildScreens(const ScreenSetup& setup) {
    SceneObject& canvas = *setup.canvas;
    UIManager& ui = *setup.ui;
    const Art& art = *setup.art;
    const Managers& m = *setup.managers;
    const Hero& hero = *setup.hero;

    ui.characterMenuLogic = m.characterMenu;
    ui.badgesMenuLogic = m.badgesMenu;
    ui.hud->characterMenuLogic = m.characterMenu;
    ui.runSession->badgesMenuLogic = m.badgesMenu;
    ui.runSession->storyMenu = m.storyMenu;
    ui.storyMenuLogic = m.storyMenu;

    const s::MainMenuScreen mainMenu =
        s::BuildMainMenu(canvas, ui, art, setup.debugMenu ? m.saveManager : nullptr);
    auto& menuMusic = ui.firstMainMenu->Add<engine::AudioSource>();
    menuMusic.clip = setup.sounds->Get("music_menu");
    menuMusic.loop = true;
    menuMusic.playOnEnable = true;

    const s::HudScreen hud = s::BuildHud(canvas, ui, art);
    ui.firstRunPrompts->banner = hud.firstRunBanners;
    // The HUD's music: the tower's wind under the run's music, for as long as the HUD shows.
    auto& hudMusic = ui.gameUI->Add<engine::AudioSource>();
    hudMusic.clip = setup.sounds->Get("music_ambience");
    hudMusic.loop = true;
    hudMusic.playOnEnable = true;
    s::BuildMoveButtons(canvas, ui, art);
    s::BuildPauseMenu(canvas, ui, art);
    s::BuildEndGameMenu(canvas, ui, art);
    BuildChestMenu(canvas, ui, setup);
    game::Merchant& merchant = s::BuildMerchantMenu(canvas, ui, art);
    merchant.playerStats = hero.playerStats;
    merchant.costManager = m.costManager;
    s::BuildSettingsMenu(canvas, ui, *m.audioManager);
    BuildCharacterMenu(canvas, ui, setup, mainMenu);
    s::BuildBadgesMenu(canvas, ui, art, *m.badgesMenu);
    s::BuildStoryMenu(canvas, ui, art, *setup.sounds, *m.storyMenu);
    s::BuildAchievementsMenu(canvas, ui, art, *m.storyMenu);
    m.saveManager->achievementsMenu = ui.achievementsMenuLogic;
    s::BuildLeaderboard(canvas, ui, setup.board);
    s::BuildPermenantUpgradesMenu(canvas, ui);
    game::ShopMenu& shop = s::BuildShopMenu(canvas, ui, art, setup.payments);
    s::BuildNotEnoughMenus(canvas, ui, art);
    s::BuildLoadingScreen(canvas, ui);
    BuildShopAndAds({.parent = canvas.Parent(),
                     .ui = &ui,
                     .shop = &shop,
                     .art = &art,
                     .managers = &m,
                     .mainMenu = &mainMenu,
                     .ads = setup.ads});

    // The story screen's music, which takes over from the main menu's while it is open.
    auto& storyMusic = ui.storyMenu->Add<engine::AudioSource>();
    storyMusic.clip = setup.sounds->Get("music_menu");
    storyMusic.loop = true;
    ui.storyMenuSoundtrack = &storyMusic;

    game::AudioManager& audio = *m.audioManager;
    audio.firstMainMenu = ui.firstMainMenu;
    audio.gameUI = ui.gameUI;
    audio.storyMenuSoundtrack = &storyMusic;

    // The HUD's shield bar and amulet sign belong to the hero's badges.
    ui.hud->shieldOfDeflectionObject = hero.shieldOfDeflectionObject;
    if (game::BadgeUpgrade* shield =
            m.badgesMenu->UpgradeOfNumber(game::badge_number::shieldOfDeflection)) {
        ui.hud->shieldOfDeflectionBadge = shield->badge;
        hero.shieldOfDeflectionObject->shieldOfDeflectionBadge = &shield->Object();
    }
    m.badgesMenu->shieldOfDeflectionBar = ui.hud->shieldOfDeflectionBar;
    WireUIManager(m, ui);
    hero.playerControl->amuletOfTrueSightSign = hud.amuletOfTrueSightSign;
    hero.playerStats->amuletOfTrueSightSignGlow = hud.amuletOfTrueSightSignGlow;

    for (const auto& child : canvas.Children()) {
        if (child.get() != ui.gameButtons) AddClicks(*child, audio);
    }
}

}  // namespace content
