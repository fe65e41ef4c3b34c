// The head-up display: the bars and texts recomputed from the run statistics.
#include <string>

#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager_fixture.h"

namespace game {
namespace {

// The bars refresh only while they are shown: the HUD is shown over the main menu, which keeps a
// menu open so that the statistics stay as a test sets them.
class UIManagerHudTest : public testing::ShellTest {
protected:
    // Only gameUI is switched on here. menuOpen stays true from the opening main menu, and the
    // physics tick test asserts that before it relies on it.
    UIManagerHudTest() { ui->gameUI->SetActive(true); }
};

// The looks a jump slot can take: kClear has alpha 0, so whatever is painted with it cannot be
// seen, kGrey marks a slot within the maximum, and kWhite marks a filled or permanent one.
const engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kWhite = engine::Color::White();

TEST_F(UIManagerHudTest, TheExperienceBarShowsTheSelectedCharacterWithoutReadingPastTheTable) {
    const int requirement1 = characterStats->levelUpRequirements[0];
    const int requirement20 = characterStats->levelUpRequirements[19];
    ASSERT_GT(requirement1, 1);
    struct Case {
        const char* name;
        int character;
        int exp;
        int expLevel;
        int tokens;
        float value;
    };
    const Case cases[] = {
        {"empty", 2, 0, 1, 0, 0.0f},
        {"half of level 1", 3, requirement1 / 2, 1, 1,
         static_cast<float>(requirement1 / 2) / static_cast<float>(requirement1)},
        {"level 20", 1, requirement20 - 1, 20, 0,
         static_cast<float>(requirement20 - 1) / static_cast<float>(requirement20)},
        {"level 21, the last: full", 6, 0, 21, 2, 1.0f},
        {"level 21 with stored experience: full", 6, 5, 21, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto slot = static_cast<std::size_t>(c.character - 1);
        characterMenu->selectedCharacter = c.character;
        characterStats->characterExp[slot] = c.exp;
        characterStats->characterExpLevel[slot] = c.expLevel;
        characterStats->characterUpgradedLevel[slot] = c.expLevel + 1;
        characterStats->characterLevelUpToken[slot] = c.tokens;
        ui->hud->UpdateExpBar();
        EXPECT_FLOAT_EQ(ui->hud->expBarSlider->Value(), c.value);
        EXPECT_EQ(ui->hud->levelIndicatorText->text, std::to_string(c.expLevel + 1));
        EXPECT_EQ(ui->hud->levelUpTokenAvailableIndicator->ActiveSelf(), c.tokens > 0);
        EXPECT_EQ(Width(ui->hud->expBar), 305.0f);
        EXPECT_EQ(Width(ui->hud->expBarBorder), 309.5f);
        EXPECT_EQ(Width(ui->hud->expBarBG), 305.0f);
    }
    characterMenu->selectedCharacter = 0;
    ui->hud->expBarSlider->SetValue(0.5f);
    ui->hud->UpdateExpBar();
    EXPECT_EQ(ui->hud->expBarSlider->Value(), 0.5f) << "no character: the bar is left as it was";

    // A hidden bar is left alone.
    ui->hud->expBar->SetActive(false);
    characterStats->characterExp[5] = 0;
    characterStats->characterExpLevel[5] = 1;
    ui->hud->expBarSlider->SetValue(0.5f);
    ui->hud->UpdateExpBar();
    EXPECT_EQ(ui->hud->expBarSlider->Value(), 0.5f);
}

TEST_F(UIManagerHudTest, TheHealthBarGrowsWithTheMaximumHealth) {
    struct Case {
        float health;
        float maxHealth;
        float width;
        float value;
    };
    for (const Case c : {Case{7.5f, 15.0f, 150.0f, 0.5f}, Case{30.0f, 30.0f, 300.0f, 1.0f},
                         Case{-0.5f, 12.0f, 120.0f, 0.0f}}) {
        SCOPED_TRACE(c.maxHealth);
        stats->health = c.health;
        stats->maxHealth = c.maxHealth;
        ui->hud->UpdateHealthBar();
        EXPECT_EQ(ui->hud->healthBarWidth, c.width);
        EXPECT_EQ(Width(ui->hud->healthBar), c.width);
        EXPECT_EQ(Width(ui->hud->healthBarBorder), c.width + 4.5f);
        EXPECT_EQ(Width(ui->hud->healthBarBG), c.width);
        EXPECT_FLOAT_EQ(ui->hud->healthBarSlider->Value(), c.value);
    }
}

TEST_F(UIManagerHudTest, TheJumpRowShowsTheBudgetInTenSlots) {
    struct Case {
        int maxJumpCount;
        int jumpCount;
        int initialJumpCount;
    };
    for (const Case c : {Case{7, 3, 4}, Case{14, 12, 11}, Case{0, 0, 0}, Case{10, 10, 2}}) {
        SCOPED_TRACE(std::to_string(c.maxJumpCount) + " " + std::to_string(c.jumpCount));
        for (auto* image : ui->hud->jumpOrb) image->color = kWhite;
        stats->maxJumpCount = c.maxJumpCount;
        stats->jumpCount = c.jumpCount;
        stats->initialJumpCount = c.initialJumpCount;
        ui->hud->UpdateJumpBar();
        for (int i = 1; i <= kJumpSlotCount; ++i) {
            const auto s = static_cast<std::size_t>(i - 1);
            EXPECT_EQ(ui->hud->border[s]->color, i <= c.maxJumpCount ? kGrey : kClear) << i;
            EXPECT_EQ(ui->hud->fill[s]->color, i <= c.jumpCount ? kWhite : kClear) << i;
            EXPECT_EQ(ui->hud->permenantSlot[s]->color, i <= c.initialJumpCount ? kWhite : kClear)
                << i;
            EXPECT_EQ(ui->hud->jumpOrb[s]->color, kClear) << i;
            EXPECT_EQ(ui->hud->jumpOrbBlack[s]->color, kClear) << i;
        }
    }
    stats->decreaseJumpCountTimer = 1.25f;
    stats->decreaseJumpCountTime = 5.0f;
    ui->hud->UpdateJumpBar();
    EXPECT_FLOAT_EQ(ui->hud->jumpBarSlider->Value(), 0.25f);
}

TEST_F(UIManagerHudTest, BlinkBarAndButtonsShowTheCooldown) {
    struct Case {
        float timer;
        float value;
        bool ready;
    };
    for (const Case c : {Case{0.0f, 1.0f, true}, Case{1.0f, 0.75f, false}, Case{4.0f, 0.0f, false},
                         Case{0.001f, 0.99975f, false}}) {
        SCOPED_TRACE(c.timer);
        stats->blinkCooldown = 4.0f;
        stats->blinkCooldownTimer = c.timer;
        ui->hud->UpdateBlinkBar();
        ui->hud->UpdateBlinkButtons();
        EXPECT_FLOAT_EQ(ui->hud->blinkBarSlider->Value(), c.value);
        const engine::Color look =
            c.ready ? engine::Color{1, 1, 1, 0.4f} : engine::Color{0.4f, 0.4f, 0.4f, 0.4f};
        EXPECT_EQ(ui->hud->leftBlinkImage->color, look);
        EXPECT_EQ(ui->hud->rightBlinkImage->color, look);
        EXPECT_EQ(ui->hud->leftBlinkBlurImage->Enabled(), c.ready);
        EXPECT_EQ(ui->hud->rightBlinkBlurImage->Enabled(), c.ready);
    }
}

TEST_F(UIManagerHudTest, TheShieldBarShowsWhileTheShieldIsCarried) {
    shield->cooldown = 8.0f;
    shield->timer = 2.0f;
    for (const bool equipped : {false, true}) {
        SCOPED_TRACE(equipped);
        shieldBadge->equipped = equipped;
        ui->hud->shieldOfDeflectionSlider->SetValue(0.0f);
        ui->hud->UpdateShieldOfDeflectionBar();
        EXPECT_EQ(ui->hud->shieldOfDeflectionBar->ActiveSelf(), equipped);
        EXPECT_FLOAT_EQ(ui->hud->shieldOfDeflectionSlider->Value(), equipped ? 0.75f : 0.0f);
    }
}

TEST_F(UIManagerHudTest, TheStreakBarShrinksOverTheStreakTimeEvenWhileHidden) {
    ui->hud->streakBarFill->SetActive(false);
    struct Case {
        float timer;
        float width;
    };
    for (const Case c : {Case{3.0f, 129.0f}, Case{1.5f, 64.5f}, Case{0.0f, 0.0f}}) {
        stats->streakTime = 3.0f;
        stats->streakTimer = c.timer;
        ui->hud->UpdateStreakBar();
        EXPECT_FLOAT_EQ(ui->hud->streakBarFillWidth, c.width);
        EXPECT_FLOAT_EQ(Width(ui->hud->streakBarFill), c.width);
    }
}

TEST_F(UIManagerHudTest, ThePhysicsTickRefreshesTheHudInMenusToo) {
    ASSERT_TRUE(ui->menuOpen);
    stats->maxHealth = 20.0f;
    stats->health = 5.0f;
    stats->crystal = 4;
    Frame();
    EXPECT_EQ(ui->hud->healthBarWidth, 200.0f);
    EXPECT_EQ(ui->hud->pauseMenuCrystalText->text, "4");
}

TEST_F(UIManagerHudTest, MainMenuBalancesAndTheCoinGain) {
    struct Case {
        int energy;
        const char* text;
    };
    for (const Case c : {Case{3, "3 / 20"}, Case{55, "55 / 20"}, Case{0, "0 / 20"}}) {
        currency->energy = c.energy;
        currency->coins = 120;
        currency->crystal = 9;
        ui->CurrencyTextsUpdate();
        EXPECT_EQ(ui->hud->mainMenuEnergyText->text, c.text);
        EXPECT_EQ(ui->hud->mainMenuCoinText->text, "120");
        EXPECT_EQ(ui->hud->mainMenuCrystalText->text, "9");
    }
    ui->UpdateGainCoinText(3);
    EXPECT_EQ(ui->hud->gainCoinText->text, "+3");
}

}  // namespace
}  // namespace game
