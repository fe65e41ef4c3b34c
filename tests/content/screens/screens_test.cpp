// The assembled screens: every object a UI manager field names carries that name, and each
// screen is laid out for a phone: its texts fit their boxes, its texts and controls do not
// overlap, and nothing but a backdrop reaches into the strip kept for a banner advertisement or
// passes under the banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/game_scene.h"
#include "engine/ads/ads_sdk.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge.h"
#include "game/badges/badge_slot.h"
#include "game/badges/badges_menu.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"
#include "game/shop/merchant.h"
#include "game/shop/shop_menu.h"
#include "support/canvas_rects.h"

namespace content {
namespace {

class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() {
        log.SetEchoToStderr(false);
        // The debug menu is switched on, so the layout is checked with its controls present as
        // well.
        loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = 7, .debugMenu = true});
        scene = loaded.scene.get();
        Frame();
        ui = scene->Find("UIManager")->Get<game::UIManager>();
    }
    void Frame() { scene->Step(engine::Scene::kPhysicsStep); }

    // The scene receives pointers to the log and the store, so both are declared before it and
    // outlive it.
    engine::Log log;
    engine::MemoryStore store;
    LoadedScene loaded;
    engine::Scene* scene = nullptr;
    game::UIManager* ui = nullptr;
};

TEST_F(ScreensTest, EveryFieldsObjectCarriesTheFieldsName) {
    ASSERT_NE(ui, nullptr);
    struct Field {
        const char* name;
        const engine::SceneObject* object;
    };
    auto of = [](const engine::Component* c) { return c ? &c->Object() : nullptr; };
    const Field fields[] = {
        {"firstMainMenu", ui->firstMainMenu},
        {"pauseMenu", ui->pauseMenu},
        {"endGameMenu", ui->endGameMenu},
        {"gameUI", ui->gameUI},
        {"gameButtons", ui->gameButtons},
        {"loadingScreen", ui->loadingScreen},
        {"notEnoughEnergyMenu", ui->notEnoughEnergyMenu},
        {"notEnoughCrystalMenu", ui->notEnoughCrystalMenu},
        {"achievementsMenu", ui->achievementsMenu},
        {"leaderboard", ui->leaderboard},
        {"settingsMenu", ui->settingsMenu},
        {"characterMenu", ui->characterMenu},
        {"permenantUpgradesMenu", ui->permenantUpgradesMenu},
        {"badgesMenu", ui->badgesMenu},
        {"storyMenu", ui->storyMenu},
        {"shopMenu", ui->shopMenu},
        {"chestMenu", ui->chestMenu},
        {"merchantMenu", ui->merchantMenu},
        {"streakMenu", ui->streakMenu},
        {"notEnoughEnergyMenuAmountText", of(ui->notEnoughEnergyMenuAmountText)},
        {"notEnoughCrystalMenuAmountText", of(ui->notEnoughCrystalMenuAmountText)},
        {"stoneOfLifeHealthButton", of(ui->runSession->stoneOfLife[0].button)},
        {"stoneOfLifeJumpBG", of(ui->runSession->stoneOfLife[1].bg)},
        {"stoneOfLifeBlinkImage", of(ui->runSession->stoneOfLife[2].image)},
        {"mainMenuHighScoreText", of(ui->hud->mainMenuHighScoreText)},
        {"storyMenuBookCountText", of(ui->hud->storyMenuBookCountText)},
        {"expBar", ui->hud->expBar},
        {"expBarBorder", ui->hud->expBarBorder},
        {"expBarBG", ui->hud->expBarBG},
        {"expBarFill", ui->hud->expBarFill},
        {"levelIndicatorText", of(ui->hud->levelIndicatorText)},
        {"levelUpTokenAvailableIndicator", ui->hud->levelUpTokenAvailableIndicator},
        {"healthBar", ui->hud->healthBar},
        {"healthBarBorder", ui->hud->healthBarBorder},
        {"healthBarBG", ui->hud->healthBarBG},
        {"healthBarFill", ui->hud->healthBarFill},
        {"jumpBarSlider", of(ui->hud->jumpBarSlider)},
        {"border1", of(ui->hud->border[0])},
        {"fill10", of(ui->hud->fill[9])},
        {"jumpOrb5", of(ui->hud->jumpOrb[4])},
        {"jumpOrb7Black", of(ui->hud->jumpOrbBlack[6])},
        {"permenantSlot3", of(ui->hud->permenantSlot[2])},
        {"blinkBar", ui->hud->blinkBar},
        {"blinkBarSlider", of(ui->hud->blinkBarSlider)},
        {"leftBlinkImage", of(ui->hud->leftBlinkImage)},
        {"rightBlinkBlurImage", of(ui->hud->rightBlinkBlurImage)},
        {"shieldOfDeflectionBar", ui->hud->shieldOfDeflectionBar},
        {"shieldOfDeflectionSlider", of(ui->hud->shieldOfDeflectionSlider)},
        {"streakCountText", of(ui->hud->streakCountText)},
        {"streakBarBG", ui->hud->streakBarBG},
        {"streakBarFill", ui->hud->streakBarFill},
        {"gainCoinText", of(ui->hud->gainCoinText)},
        {"endGameMenuFloorText", of(ui->hud->endGameMenuFloorText)},
        {"endGameMenuCoinText", of(ui->hud->endGameMenuCoinText)},
        {"endGameMenuCrystalText", of(ui->hud->endGameMenuCrystalText)},
        {"endGameMenuBookText", of(ui->hud->endGameMenuBookText)},
        {"gameUIFloorText", of(ui->hud->gameUIFloorText)},
        {"gameUICoinText", of(ui->hud->gameUICoinText)},
        {"gameUICrystalText", of(ui->hud->gameUICrystalText)},
        {"gameUIBookText", of(ui->hud->gameUIBookText)},
        {"pauseMenuHealthText", of(ui->hud->pauseMenuHealthText)},
        {"pauseMenuJumpText", of(ui->hud->pauseMenuJumpText)},
        {"pauseMenuBlinkText", of(ui->hud->pauseMenuBlinkText)},
        {"pauseMenuFloorText", of(ui->hud->pauseMenuFloorText)},
        {"pauseMenuCoinText", of(ui->hud->pauseMenuCoinText)},
        {"pauseMenuCrystalText", of(ui->hud->pauseMenuCrystalText)},
        {"mainMenuEnergyText", of(ui->hud->mainMenuEnergyText)},
        {"mainMenuCoinText", of(ui->hud->mainMenuCoinText)},
        {"mainMenuCrystalText", of(ui->hud->mainMenuCrystalText)},
    };
    for (const Field& f : fields) {
        ASSERT_NE(f.object, nullptr) << f.name;
        EXPECT_EQ(f.object->Name(), f.name);
    }
    const auto* merchant = ui->merchantMenu->Get<game::Merchant>();
    ASSERT_NE(merchant, nullptr);
    EXPECT_EQ(merchant->costText[1]->Object().Name(), "cost2Text");
    EXPECT_NE(merchant->blinkCooldownText, nullptr);
}

// Approximate width of the widest line in DejaVu Sans (the painter breaks lines at newlines
// only), by kind of character, as fractions of the font size.
float TextWidth(const engine::UIDrawItem& item) {
    // The running width of the current line and the widest finished line, both in multiples of the
    // font size.
    float em = 0.0f;
    float widest = 0.0f;
    for (const unsigned char c : item.text) {
        // In UTF-8 the bytes after the first have the form 10xxxxxx, so a character is counted
        // once, at its first byte. That first byte is in none of the ranges below and is charged
        // the 0.8 of the last branch.
        if ((c & 0xC0) == 0x80) continue;  // inside a multi-byte character
        if (c == '\n') {
            widest = std::max(widest, em);
            em = 0.0f;
        } else if (c >= 'A' && c <= 'Z') {
            em += item.bold ? 0.78f : 0.70f;
        } else if (c >= 'a' && c <= 'z') {
            em += item.bold ? 0.65f : 0.58f;
        } else if (c >= '0' && c <= '9') {
            em += item.bold ? 0.70f : 0.64f;
        } else if (c == ' ' || c == '.' || c == ',' || c == ':' || c == '!' || c == '-') {
            em += 0.38f;
        } else {
            // Takes all remaining characters, such as a slash. For example "3 / 10" in regular
            // type is 0.64 + 0.38 + 0.8 + 0.38 + 0.64 + 0.64 = 3.48, or about 139 units at font
            // size 40.
            em += 0.8f;
        }
    }
    // The last line has no newline to close it, so it is compared here; without this a text of a
    // single line would have width 0.
    return std::max(widest, em) * item.fontSize;
}

float LineCount(const std::string& text) {
    // An empty text counts as one line, and a newline at the end adds a further one.
    return 1.0f + static_cast<float>(std::count(text.begin(), text.end(), '\n'));
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Requires an overlap of more than half a unit on both axes, so that touching edges and
    // rounding don't count. With one box ending at 100, a neighbour starting at 99.6 passes and
    // one starting at 99 overlaps.
    return a.x + 0.5f < b.x + b.width && b.x + 0.5f < a.x + a.width &&
           a.y + 0.5f < b.y + b.height && b.y + 0.5f < a.y + a.height;
}

// Climbs from the object through its parents. The walk starts at the object itself, so a root
// counts as inside.
bool Inside(const engine::SceneObject& o, const std::vector<engine::SceneObject*>& roots) {
    for (const engine::SceneObject* p = &o; p; p = p->Parent()) {
        for (const engine::SceneObject* root : roots) {
            if (p == root) return true;
        }
    }
    return false;
}

TEST_F(ScreensTest, EveryScreenIsLaidOutForAPhone) {
    struct State {
        const char* name;
        std::function<void()> open;
        std::vector<engine::SceneObject*> roots;  // the screens on top, whose parts are checked
    };
    // A shield carried and a streak running, so that every part of the HUD shows.
    game::BadgesMenu& badges = *ui->badgesMenuLogic;
    game::BadgeSlot& slot = *badges.SlotOfNumber(1);
    slot.unlocked = true;
    slot.badgeNumber = game::badge_number::shieldOfDeflection;
    badges.BadgeOfNumber(game::badge_number::shieldOfDeflection)->level = 1;
    badges.BadgesMenuStart();
    std::vector<State> states = {
        {"main menu", [] {}, {ui->firstMainMenu}},
        {"settings", [this] { ui->OpenSettingsMenu(); }, {ui->settingsMenu}},
        {"story", [this] { ui->OpenStoryMenu(); }, {ui->storyMenu}},
        {"badges", [this] { ui->OpenBadgesMenu(); }, {ui->badgesMenu}},
        {"characters", [this] { ui->OpenCharacterMenu(); }, {ui->characterMenu}},
        {"upgrades", [this] { ui->OpenPermenantUpgradesMenu(); }, {ui->permenantUpgradesMenu}},
        // The panels of badges with one value, two values and none, and both kinds of slot menu.
        {"orb of blink panel",
         [&badges] { badges.BadgeTap(game::badge_number::orbOfBlink); },
         {badges.upgradeMenu[game::badge_number::orbOfBlink - 1]}},
        {"stone of life (jump) panel",
         [&badges] { badges.BadgeTap(game::badge_number::stoneOfLife2); },
         {badges.upgradeMenu[game::badge_number::stoneOfLife2 - 1]}},
        {"amulet panel",
         [&badges] { badges.BadgeTap(game::badge_number::amuletOfTrueSight); },
         {badges.upgradeMenu[game::badge_number::amuletOfTrueSight - 1]}},
        {"slot 2 unlock menu",
         [&badges] { badges.BadgeSlot_2_Button(); },
         {badges.badgeSlotUnlockMenu[1]}},
        {"slot 4 unlock menu",
         [&badges] { badges.BadgeSlot_4_Button(); },
         {badges.badgeSlotUnlockMenu[3]}},
        {"shop", [this] { ui->OpenShopMenu(); }, {ui->shopMenu}},
        {"not enough energy",
         [this] { ui->OpenNotEnoughtEnergyMenu(); },
         {ui->notEnoughEnergyMenu}},
        {"not enough crystal",
         [this] { ui->OpenNotEnoughtCrystalMenu(); },
         {ui->notEnoughCrystalMenu}},
        {"run",
         [this] {
             ui->RestartButton();
             for (int i = 0; i < 60; ++i) Frame();
             ui->OpenStreakMenu();
             ui->UpdateGainCoinText(30);
         },
         {ui->gameUI, ui->gameButtons}},
        {"pause", [this] { ui->OpenPauseMenu(); }, {ui->pauseMenu}},
        {"merchant",
         [this] {
             ui->OpenMerchantMenu();
             ui->merchantMenu->Get<game::Merchant>()->GenerateCosts();
         },
         {ui->merchantMenu}},
        {"end of run", [this] { ui->OpenEndGameMenu(); }, {ui->endGameMenu}},
        {"loading", [this] { ui->OpenLoadingScreen(); }, {ui->loadingScreen}},
    };
    // Every reward menu of the shop, over the shop.
    game::ShopMenu* shop = ui->shopMenu->Get<game::ShopMenu>();
    ASSERT_NE(shop, nullptr);
    for (int type = 1; type <= game::kRewardMenuTypeCount; ++type) {
        states.push_back({game::RewardOfferOf(type)->menu.data(),
                          [this, shop, type] {
                              ui->OpenShopMenu();
                              shop->selectedRewardMenuType = type;
                              shop->OpenSelectedRewardMenu();
                          },
                          {shop->rewardMenus[static_cast<std::size_t>(type - 1)]}});
    }
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        s.open();
        Frame();
        struct Part {
            std::string name;
            engine::Rect rect;
            std::string text;
        };
        std::vector<Part> texts;
        std::vector<Part> buttons;
        engine::ForEachUIObject(*scene, [&](engine::SceneObject& o, const engine::Rect& rect) {
            if (!Inside(o, s.roots)) return;
            const bool fullScreen = rect.width >= 1080.0f && rect.height >= 1920.0f;
            if (!fullScreen && (o.Get<engine::UIText>() || o.Get<engine::UIButton>())) {
                EXPECT_GE(rect.y, engine::kBottomBannerRect.height)
                    << o.Name() << " lies in the banner strip";
                EXPECT_LE(rect.y + rect.height, 1920.0f) << o.Name();
            }
            // A panel's frame or a picture may not pass under the banner either; only a backdrop
            // across the whole width of the canvas does.
            if (o.Get<engine::UIImage>() && rect.width < 1080.0f) {
                EXPECT_FALSE(testing_support::Overlap(rect, engine::kBottomBannerRect))
                    << o.Name() << " lies under the banner advertisement";
            }
            if (const auto* t = o.Get<engine::UIText>(); t && !t->text.empty()) {
                engine::UIDrawItem item;
                item.text = t->text;
                item.fontSize = t->fontSize;
                item.bold = t->bold;
                EXPECT_LE(TextWidth(item), rect.width + 1.0f)
                    << "'" << t->text << "' does not fit " << o.Name();
                EXPECT_LE(t->fontSize * LineCount(t->text), rect.height + 0.5f)
                    << "'" << t->text << "' is taller than " << o.Name();
                EXPECT_GE(t->fontSize, 36.0f) << o.Name();
                texts.push_back({o.Name(), rect, t->text});
            }
            if (o.Get<engine::UIButton>()) buttons.push_back({o.Name(), rect, {}});
        });
        for (const auto* parts : {&texts, &buttons}) {
            for (std::size_t i = 0; i < parts->size(); ++i) {
                for (std::size_t j = i + 1; j < parts->size(); ++j) {
                    const Part& a = (*parts)[i];
                    const Part& b = (*parts)[j];
                    if (!a.text.empty() && a.text == b.text) continue;  // a shadow under its text
                    EXPECT_FALSE(Overlap(a.rect, b.rect))
                        << a.name << " and " << b.name << " overlap";
                }
            }
        }
    }
}

}  // namespace
}  // namespace content
