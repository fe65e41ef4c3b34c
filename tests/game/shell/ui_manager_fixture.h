#pragma once
// The UI manager in a small real scene: its screens and texts, the managers it reaches and a
// hero's statistics. The statistics, managers and badges sit under an inactive object, so they
// never tick and a test sets their values itself; the screens are live. The store records the
// order of its writes. One frame has run, so the UI manager's start call has opened the main
// menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge.h"
#include "game/badges/badges_menu.h"
#include "game/badges/shield_of_deflection.h"
#include "game/badges/stone_of_life_1.h"
#include "game/badges/stone_of_life_2.h"
#include "game/badges/stone_of_life_3.h"
#include "game/chest/chest_menu_options.h"
#include "game/inhabitants/merchant.h"
#include "game/inhabitants/particles/shield_of_deflection_object.h"
#include "game/progression/character_menu.h"
#include "game/progression/character_stats.h"
#include "game/progression/save_manager.h"
#include "game/progression/story_menu.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/audio_manager.h"
#include "game/shell/currency_manager.h"
#include "game/shell/ui_manager.h"

namespace game::testing {

class RecordingStore : public engine::MemoryStore {
public:
    void SetInt(std::string_view key, int value) override {
        writes.emplace_back(key);
        MemoryStore::SetInt(key, value);
    }
    std::vector<std::string> writes;
};

class ShellTest : public ::testing::Test {
public:
    ShellTest() {
        log.SetEchoToStderr(false);
        tone.name = "tone";
        tone.samples.assign(44100, 0);
        scene = std::make_unique<engine::Scene>(engine::SceneServices{&log, &store, nullptr});
        BuildParked();
        BuildScreens();
        Frame();
        store.writes.clear();
    }

    void Frame() { scene->Step(engine::Scene::kPhysicsStep); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    engine::SceneObject* Screen(const char* name) {
        auto* o = &scene->CreateObject(name, uiObject);
        o->Add<engine::UIRect>();
        return o;
    }
    engine::UIText* Text(const char* name) {
        return &scene->CreateObject(name, uiObject).Add<engine::UIText>();
    }
    engine::UIImage* Image(engine::SceneObject& parent, const std::string& name) {
        return &scene->CreateObject(name, &parent).Add<engine::UIImage>();
    }
    engine::SceneObject* Bar(const char* name, float width) {
        auto* o = Screen(name);
        auto& rect = *o->Get<engine::UIRect>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.5f};
        rect.sizeDelta = {width, 30.0f};
        return o;
    }
    // A run in play, as the pause menu needs: a hero out of the lobby, alive, no menu open and
    // the loading screen closed. The hero's control is wired only here, so that the other tests
    // never reach it through a delayed run start.
    void PlayARun() {
        if (!control) control = &parked->Add<PlayerControl>();
        control->inLobby = false;
        ui->playerControl = control;
        stats->dead = false;
        ui->menuOpen = false;
        ui->CloseLoadingScreen();
    }

    // The manager as a reference, for calls through pointers to its operations.
    UIManager& manager() const { return *ui; }
    float Width(const engine::SceneObject* o) const { return o->Get<engine::UIRect>()->Width(); }

    engine::Log log;
    RecordingStore store;
    engine::Sound tone;
    std::unique_ptr<engine::Scene> scene;

    engine::SceneObject* parked = nullptr;
    SaveManager* save = nullptr;
    CurrencyManager* currency = nullptr;
    CharacterStats* characterStats = nullptr;
    CharacterMenu* characterMenu = nullptr;
    StoryMenu* storyMenu = nullptr;
    BadgesMenu* badgesMenu = nullptr;
    std::array<Badge*, 3> stone{};  // the badges of the three stones of life
    Badge* shieldBadge = nullptr;
    ShieldOfDeflectionObject* shield = nullptr;
    AudioManager* audio = nullptr;
    PlayerStats* stats = nullptr;
    PlayerControl* control = nullptr;

    engine::SceneObject* uiObject = nullptr;
    UIManager* ui = nullptr;
    engine::AudioSource* menuMusic = nullptr;
    Merchant* merchant = nullptr;
    ChestMenuOptions* chest = nullptr;

private:
    template <class T>
    T* BadgeObject(int number, Badge*& badge) {
        auto& object = scene->CreateObject("badge", parked);
        badge = &object.Add<Badge>();
        badge->badgeNumber = number;
        auto& component = object.Add<T>();
        component.badge = badge;
        return &component;
    }

    void BuildParked() {
        parked = &scene->CreateObject("Parked");
        parked->SetActive(false);
        save = &parked->Add<SaveManager>();
        currency = &parked->Add<CurrencyManager>();
        characterStats = &parked->Add<CharacterStats>();
        characterStats->SetupLevelUpExpRequirement();
        characterMenu = &parked->Add<CharacterMenu>();
        storyMenu = &parked->Add<StoryMenu>();
        badgesMenu = &parked->Add<BadgesMenu>();
        badgesMenu->stoneOfLife1 = BadgeObject<StoneOfLife1>(badge_number::stoneOfLife1, stone[0]);
        badgesMenu->stoneOfLife2 = BadgeObject<StoneOfLife2>(badge_number::stoneOfLife2, stone[1]);
        badgesMenu->stoneOfLife3 = BadgeObject<StoneOfLife3>(badge_number::stoneOfLife3, stone[2]);
        badgesMenu->shieldOfDeflection =
            BadgeObject<ShieldOfDeflection>(badge_number::shieldOfDeflection, shieldBadge);
        shield = &parked->Add<ShieldOfDeflectionObject>();
        audio = &parked->Add<AudioManager>();
        stats = &parked->Add<PlayerStats>();
    }

    void BuildScreens() {
        uiObject = &scene->CreateObject("UI");
        auto& music = scene->CreateObject("Game Play Music").Add<engine::AudioSource>();
        music.clip = &tone;
        music.loop = true;
        audio->gamePlayMusic = &music;

        ui = &uiObject->Add<UIManager>();
        ui->playerStats = stats;
        ui->characterStats = characterStats;
        ui->characterMenuLogic = characterMenu;
        ui->badgesMenuLogic = badgesMenu;
        ui->storyMenuLogic = storyMenu;
        ui->audioManager = audio;
        ui->saveManager = save;
        ui->currencyManager = currency;
        stats->uiManager = ui;

        ui->firstMainMenu = Screen("firstMainMenu");
        menuMusic = &ui->firstMainMenu->Add<engine::AudioSource>();
        menuMusic->clip = &tone;
        menuMusic->loop = true;
        ui->pauseMenu = Screen("pauseMenu");
        ui->endGameMenu = Screen("endGameMenu");
        ui->gameUI = Screen("gameUI");
        ui->gameButtons = Screen("gameButtons");
        ui->loadingScreen = Screen("loadingScreen");
        ui->chestMenu = Screen("chestMenu");
        chest = &ui->chestMenu->Add<ChestMenuOptions>();
        chest->playerStats = stats;
        ui->merchantMenu = Screen("merchantMenu");
        merchant = &ui->merchantMenu->Add<Merchant>();
        ui->settingsMenu = Screen("settingsMenu");
        ui->streakMenu = Screen("streakMenu");
        ui->notEnoughEnergyMenu = Screen("notEnoughEnergyMenu");
        ui->notEnoughCoinsMenu = Screen("notEnoughCoinsMenu");
        ui->notEnoughCrystalMenu = Screen("notEnoughCrystalMenu");
        ui->achievementsMenu = Screen("achievementsMenu");
        ui->leaderboard = Screen("leaderboard");
        ui->characterMenu = Screen("characterMenu");
        ui->permenantUpgradesMenu = Screen("permenantUpgradesMenu");
        ui->badgesMenu = Screen("badgesMenu");
        ui->storyMenu = Screen("storyMenu");
        auto& story = ui->storyMenu->Add<engine::AudioSource>();
        story.clip = &tone;
        ui->storyMenuSoundtrack = &story;
        ui->shopMenu = Screen("shopMenu");

        ui->notEnoughEnergyMenuAmountText = Text("notEnoughEnergyMenuAmountText");
        ui->mainMenuHighScoreText = Text("mainMenuHighScoreText");
        ui->storyMenuBookCountText = Text("storyMenuBookCountText");
        ui->mainMenuEnergyText = Text("mainMenuEnergyText");
        ui->mainMenuCoinText = Text("mainMenuCoinText");
        ui->mainMenuCrystalText = Text("mainMenuCrystalText");
        ui->levelIndicatorText = Text("levelIndicatorText");
        ui->pauseMenuCrystalText = Text("pauseMenuCrystalText");
        ui->gainCoinText = Text("gainCoinText");

        for (std::size_t i = 0; i < kStoneOfLifeCount; ++i) {
            auto& button = scene->CreateObject("stone button", uiObject);
            ui->stoneOfLife[i] = {&button.Add<engine::UIButton>(), Image(button, "bg"),
                                  Image(button, "image")};
        }
        for (int i = 0; i < kJumpSlotCount; ++i) {
            auto& slot = scene->CreateObject("slot", uiObject);
            const auto s = static_cast<std::size_t>(i);
            ui->border[s] = Image(slot, "border");
            ui->fill[s] = Image(slot, "fill");
            ui->jumpOrb[s] = Image(slot, "jumpOrb");
            ui->jumpOrbBlack[s] = Image(slot, "jumpOrbBlack");
            ui->permenantSlot[s] = Image(slot, "permenantSlot");
        }

        ui->expBar = Bar("expBar", 100.0f);
        ui->expBarBorder = Bar("expBarBorder", 100.0f);
        ui->expBarBG = Bar("expBarBG", 100.0f);
        ui->expBarSlider = &Screen("expBarFill")->Add<engine::UISlider>();
        ui->levelUpTokenAvailableIndicator = Screen("levelUpTokenAvailableIndicator");
        ui->healthBar = Bar("healthBar", 100.0f);
        ui->healthBarBorder = Bar("healthBarBorder", 100.0f);
        ui->healthBarBG = Bar("healthBarBG", 100.0f);
        ui->healthBarSlider = &Screen("healthBarFill")->Add<engine::UISlider>();
        ui->jumpBar = Screen("jumpBar");
        ui->jumpBarSlider = &ui->jumpBar->Add<engine::UISlider>();
        ui->blinkBar = Screen("blinkBar");
        ui->blinkBarSlider = &ui->blinkBar->Add<engine::UISlider>();
        ui->leftBlinkImage = Image(*uiObject, "leftBlinkImage");
        ui->rightBlinkImage = Image(*uiObject, "rightBlinkImage");
        ui->leftBlinkBlurImage = Image(*uiObject, "leftBlinkBlurImage");
        ui->rightBlinkBlurImage = Image(*uiObject, "rightBlinkBlurImage");
        ui->shieldOfDeflectionBadge = shieldBadge;
        ui->shieldOfDeflectionObject = shield;
        ui->shieldOfDeflectionBar = Screen("shieldOfDeflectionBar");
        ui->shieldOfDeflectionSlider = &ui->shieldOfDeflectionBar->Add<engine::UISlider>();
        ui->streakBarFill = Bar("streakBarFill", 129.0f);
    }
};

}  // namespace game::testing
