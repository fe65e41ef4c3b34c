#pragma once
// The UI manager in the assembled game (content::BuildScene, seed 7), with handles on the
// managers it reaches and the hero's statistics. The store records the order of its writes. One
// frame has run, so the UI manager's start call has opened the main menu; with a menu open the
// run statistics stand still, so a test sets their values itself.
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
#include "game/audio/audio_manager.h"
#include "game/badges/badge.h"
#include "game/badges/badges_menu.h"
#include "game/balances/currency_manager.h"
#include "game/chest/chest_menu_options.h"
#include "game/inhabitants/particles/shield_of_deflection_object.h"
#include "game/progression/character_menu.h"
#include "game/progression/character_stats.h"
#include "game/progression/save_manager.h"
#include "game/progression/story_menu.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"
#include "game/shop/merchant.h"
#include "support/assembled_game.h"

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
        ui = assembled.Find<UIManager>("UIManager");
        save = assembled.Find<SaveManager>("saveManager");
        currency = assembled.Find<CurrencyManager>("currencyManager");
        characterStats = assembled.Find<CharacterStats>("characterStats");
        characterMenu = assembled.Find<CharacterMenu>("characterMenuLogic");
        storyMenu = assembled.Find<StoryMenu>("storyMenuLogic");
        badgesMenu = assembled.Find<BadgesMenu>("badgesMenuLogic");
        audio = assembled.Find<AudioManager>("audioManager");
        stats = assembled.Find<PlayerStats>("Player");
        control = assembled.Find<PlayerControl>("Player");
        stone = {badgesMenu->BadgeOfNumber(badge_number::stoneOfLife1),
                 badgesMenu->BadgeOfNumber(badge_number::stoneOfLife2),
                 badgesMenu->BadgeOfNumber(badge_number::stoneOfLife3)};
        shieldBadge = badgesMenu->BadgeOfNumber(badge_number::shieldOfDeflection);
        shield = ui->hud->shieldOfDeflectionObject;
        menuMusic = ui->firstMainMenu->Get<engine::AudioSource>();
        merchant = ui->merchantMenu->Get<Merchant>();
        chest = ui->chestMenu->Get<ChestMenuOptions>();
        Frame();
        store.writes.clear();
    }

    void Frame() { scene->Step(engine::Scene::kPhysicsStep); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // A run in play, as the pause menu needs: a hero out of the lobby, alive, no menu open and
    // the loading screen closed.
    void PlayARun() {
        control->inLobby = false;
        stats->dead = false;
        ui->menuOpen = false;
        ui->CloseLoadingScreen();
    }

    // The manager as a reference, for calls through pointers to its operations.
    UIManager& manager() const { return *ui; }
    RunSession& session() const { return *ui->runSession; }
    float Width(const engine::SceneObject* o) const { return o->Get<engine::UIRect>()->Width(); }

    RecordingStore store;
    testing_support::AssembledGame assembled{store};
    engine::Scene* scene = &assembled.Scene();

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

    UIManager* ui = nullptr;
    engine::AudioSource* menuMusic = nullptr;
    Merchant* merchant = nullptr;
    ChestMenuOptions* chest = nullptr;
};

}  // namespace game::testing
