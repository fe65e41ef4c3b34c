#include <algorithm>
#include <string>

#include "game/badges/badge_balance.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "run_fixture.h"

namespace game {
namespace {

using PlayerStatsTest = testing::RunTest;

TEST_F(PlayerStatsTest, HealthExactlyZeroIsAliveAndDeathComesTheTickAfterItGoesNegative) {
    // A tick tests for death before it drains. The first sees 0, which is not negative, and drains
    // 0.65 * 0.02 = 0.013. The second sees -0.013, ends the run and puts health back to 0.
    stats->health = 0.0f;
    Frame();
    EXPECT_FALSE(stats->dead) << "0 is still alive";
    EXPECT_LT(stats->health, 0.0f) << "and drains on";
    Frame();
    EXPECT_TRUE(stats->dead);
    EXPECT_EQ(stats->health, 0.0f);
    Frame();
    EXPECT_EQ(stats->health, 0.0f) << "the dead hero's statistics stand still";
}

TEST_F(PlayerStatsTest, EndGameStoresEveryCharactersExpAndOpensTheEndMenuLater) {
    characterStats->characterExp = {3, 0, 7, 1, 0, 12};
    audioManager->gamePlayMusic->Play();
    stats->health = -0.1f;
    Frame();
    ASSERT_TRUE(stats->dead);
    for (int c = 1; c <= 6; ++c) {
        // The default of -1 tells a missing key from a stored 0, which characters 2 and 5 have.
        // Keys count from 1.
        EXPECT_EQ(store.GetInt("Character " + std::to_string(c) + " Exp", -1),
                  characterStats->Exp(c))
            << c;
    }
    EXPECT_FALSE(ui->gameUI->ActiveSelf());
    EXPECT_FALSE(ui->gameButtons->ActiveSelf());
    EXPECT_FALSE(amuletSignGlow->ActiveSelf());
    EXPECT_FALSE(audioManager->gamePlayMusic->IsPlaying());
    EXPECT_EQ(HeroAnimation().CurrentState(), "Player Die");
    EXPECT_FALSE(ui->menuOpen);

    // Closed by hand so that its opening can be seen. It must come between 63 and 66 frames after
    // the death, that is 1.26 s to 1.32 s.
    ui->endGameMenu->SetActive(false);
    Frames(63);  // 1.26 s after the death
    EXPECT_FALSE(ui->endGameMenu->ActiveSelf());
    Frames(3);
    EXPECT_TRUE(ui->endGameMenu->ActiveSelf());
    EXPECT_TRUE(ui->menuOpen);
}

TEST_F(PlayerStatsTest, OpenMenuOrLobbyFreezesEveryTimer) {
    struct Case {
        bool menuOpen;
        bool inLobby;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.menuOpen ? "menu" : "lobby");
        ui->menuOpen = c.menuOpen;
        control->inLobby = c.inLobby;
        // Each value would change within ten free ticks: negative health would end the run, and 4
        // jumps over a permanent 2 give the decay clock something to count.
        stats->health = -1.0f;
        stats->blinkCooldownTimer = 1.0f;
        stats->maxJumpCount = 4;
        stats->decreaseJumpCountTimer = 2.0f;
        stats->slimed = true;
        stats->slimedCooldownTimer = 1.0f;
        Frames(10);
        EXPECT_FALSE(stats->dead) << "the run cannot end";
        EXPECT_EQ(stats->health, -1.0f);
        EXPECT_EQ(stats->blinkCooldownTimer, 1.0f);
        EXPECT_EQ(stats->decreaseJumpCountTimer, 2.0f);
        EXPECT_EQ(stats->slimedCooldownTimer, 1.0f);
    }
    ui->menuOpen = false;
    control->inLobby = false;
    Frame();
    EXPECT_TRUE(stats->dead) << "the next free tick ends the run";
}

TEST_F(PlayerStatsTest, RestFloorHoldsTheDrainAndTheDecayClock) {
    stats->onRestFloor = true;
    stats->maxJumpCount = 4;
    stats->decreaseJumpCountTimer = 1.0f;
    // 300 frames are 6 s, longer than the 5 s decay period, so a running clock would have cost a
    // jump. Instead it is put back to its full 5 s.
    Frames(300);
    EXPECT_EQ(stats->health, 10.0f);
    EXPECT_EQ(stats->decreaseJumpCountTimer, 5.0f);
    EXPECT_EQ(stats->maxJumpCount, 4);
    stats->onRestFloor = false;
    Frames(50);
    EXPECT_NEAR(stats->health, 10.0f - 0.65f, 1e-3f) << "0.65 per second off the rest floor";
}

TEST_F(PlayerStatsTest, ExtraJumpsDecayOneAboutEveryFiveSeconds) {
    stats->initialJumpCount = 2;
    stats->maxJumpCount = 4;
    stats->jumpCount = 4;
    stats->decreaseJumpCountTimer = 0.0f;
    // Enough health to outlast the test: its 557 frames drain about 7.2.
    stats->maxHealth = stats->health = 100.0f;
    control->inAir = false;
    Frames(2);
    EXPECT_EQ(stats->maxJumpCount, 3) << "the clock had run out";
    EXPECT_EQ(stats->jumpCount, 3) << "on the ground the budget follows";
    // 245 frames are 4.9 s, just short of the next decay, and the 10 after them bring it to 5.1 s.
    // The margins absorb rounding in the summed time.
    Frames(245);
    EXPECT_EQ(stats->maxJumpCount, 3);
    Frames(10);
    EXPECT_EQ(stats->maxJumpCount, 2);
    Frames(300);
    EXPECT_EQ(stats->maxJumpCount, 2) << "never below the permanent budget";
    EXPECT_EQ(stats->decreaseJumpCountTimer, 5.0f);
}

TEST_F(PlayerStatsTest, BlinkCooldownRunsOutToExactlyZero) {
    // Two ticks take 0.03 to 0.01 and then -0.01. The third finds it negative and sets it to 0.
    stats->blinkCooldownTimer = 0.03f;
    Frames(2);
    EXPECT_LT(stats->blinkCooldownTimer, 0.0f);
    Frame();
    EXPECT_EQ(stats->blinkCooldownTimer, 0.0f);
}

TEST_F(PlayerStatsTest, SlimedStateLastsItsCooldown) {
    stats->slimed = true;
    stats->slimedCooldownTimer = stats->slimedCooldown;
    Frames(100);
    EXPECT_TRUE(stats->slimed);
    Frames(3);
    EXPECT_FALSE(stats->slimed);
    EXPECT_EQ(stats->slimedCooldownTimer, 2.0f);
}

TEST_F(PlayerStatsTest, ChargedDeflectionAbsorbsOneHitThenEvasionAndReductionAct) {
    Equip(badge_number::shieldOfDeflection);
    Equip(badge_number::shieldOfReduction);
    ValuesOf(badge_number::shieldOfReduction)[0] = 0.2f;
    shield->activated = true;
    shield->cooldown = 15.0f;
    engine::Random untouched = scene->Random().gameplay;

    stats->TakeDamage(50.0f, "Thorn");
    EXPECT_EQ(stats->health, 10.0f);
    EXPECT_FALSE(shield->activated);
    EXPECT_EQ(shield->timer, 15.0f);
    EXPECT_EQ(shield->Object().Get<engine::AnimationPlayer>()->CurrentState(),
              "Shield of Deflection Fade Out");
    EXPECT_TRUE(std::any_of(stats->glassBreak.begin(), stats->glassBreak.end(),
                            [](const engine::AudioSource* s) { return s->IsPlaying(); }));
    EXPECT_EQ(scene->Random().gameplay.NextU32(), untouched.NextU32())
        << "an absorbed hit draws nothing";
    EXPECT_EQ(CountNamed("Red Particle(Clone)"), 0);
    EXPECT_EQ(stats->hits.CountOf("Thorn"), 0) << "an absorbed hit is not counted";

    stats->TakeDamage(3.0f, "Thorn");  // a thorn, with the shield recharging
    EXPECT_FLOAT_EQ(stats->health, 10.0f - 2.4f);
    EXPECT_EQ(stats->hits.CountOf("Thorn"), 1);
    EXPECT_EQ(stats->hits.LastSource(), "Thorn");
    EXPECT_FLOAT_EQ(stats->hits.HealthAfterLast(), 10.0f - 2.4f);
    EXPECT_TRUE(Logged("Reduction"));
    EXPECT_EQ(CountNamed("Red Particle(Clone)"), 10);
    EXPECT_TRUE(std::any_of(stats->hit.begin(), stats->hit.end(),
                            [](const engine::AudioSource* s) { return s->IsPlaying(); }));

    Equip(badge_number::shieldOfEvasion);
    ValuesOf(badge_number::shieldOfEvasion)[0] = 1.0f;
    for (auto* s : stats->hit) s->Stop();
    stats->TakeDamage(3.0f, "Thorn");
    EXPECT_FLOAT_EQ(stats->health, 10.0f - 2.4f) << "evaded";
    EXPECT_TRUE(Logged("Evasion"));
    EXPECT_EQ(stats->hits.CountOf("Thorn"), 1) << "an evaded hit is not counted";
    EXPECT_EQ(CountNamed("Red Particle(Clone)"), 10) << "no particles for an evaded hit";
    EXPECT_TRUE(std::none_of(stats->hit.begin(), stats->hit.end(),
                             [](const engine::AudioSource* s) { return s->IsPlaying(); }));
}

TEST_F(PlayerStatsTest, EvasionIsDrawnOnEveryHitCarriedOrNot) {
    engine::Random expected = scene->Random().gameplay;
    // The copy is moved on by one draw. Matching the scene's next number afterwards means the hit
    // took exactly that one, so the rest of the hit must not draw from this stream.
    expected.Range(0.0f, 1.0f);
    stats->TakeDamage(1.0f, "Thorn");
    EXPECT_EQ(stats->health, 9.0f);
    EXPECT_EQ(scene->Random().gameplay.NextU32(), expected.NextU32());
    EXPECT_FALSE(Logged("Reduction"));
}

TEST_F(PlayerStatsTest, UnequippedShieldOfDeflectionAbsorbsNothing) {
    shield->activated = true;
    stats->TakeDamage(2.0f, "Thorn");
    EXPECT_EQ(stats->health, 8.0f);
    EXPECT_TRUE(shield->activated);
}

TEST_F(PlayerStatsTest, JumpBudgetUpgradesAndDecays) {
    struct Case {
        const char* what;
        int max;
        int jumps;
        bool inAir;
        bool increase;
        int expectedMax;
        int expectedJumps;
    };
    // The cap is 10 and the permanent budget 2. An increase refills the jumps to the new maximum
    // even at the cap. A decrease lowers the jumps only on the ground, so a hero in the air may
    // hold 5 with a maximum of 4.
    const Case cases[] = {
        {"increase below the cap", 9, 4, true, true, 10, 10},
        {"increase at the cap still refills", 10, 4, true, true, 10, 10},
        {"decrease in the air keeps the jumps", 5, 5, true, false, 4, 5},
        {"decrease on the ground follows", 5, 5, false, false, 4, 4},
        {"decrease at the permanent budget", 2, 1, false, false, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stats->initialJumpCount = 2;
        stats->maxJumpCount = c.max;
        stats->jumpCount = c.jumps;
        // Set away from 5 so that the restart of the clock can be seen.
        stats->decreaseJumpCountTimer = 1.0f;
        control->inAir = c.inAir;
        c.increase ? stats->IncreaseMaxJumpCount() : stats->DecreaseMaxJumpCount();
        EXPECT_EQ(stats->maxJumpCount, c.expectedMax);
        EXPECT_EQ(stats->jumpCount, c.expectedJumps);
        if (c.increase) {
            EXPECT_EQ(stats->decreaseJumpCountTimer, 5.0f) << "the decay clock restarts";
        }
    }
}

TEST_F(PlayerStatsTest, SmallOperationsChangeTheirValueOnly) {
    stats->health = 8.5f;
    stats->IncreaseHealth(3);
    EXPECT_EQ(stats->health, 10.0f);
    stats->health = 4.0f;
    stats->IncreaseHealthBy(2.5f);
    EXPECT_EQ(stats->health, 6.5f);
    stats->IncreaseMaxHealth();
    EXPECT_EQ(stats->maxHealth, 11.0f);
    EXPECT_EQ(stats->health, 6.5f);
    stats->blinkCooldown = 0.25f;
    stats->DecreaseBlinkCooldown();
    EXPECT_EQ(stats->blinkCooldown, -0.25f) << "no lower bound";
    stats->coin = 5;
    stats->LoseSilverCoin(7);
    EXPECT_EQ(stats->coin, -2);
    stats->GainCrystal(3);
    EXPECT_EQ(stats->crystal, 3);
    stats->GainCoin(3);
    EXPECT_EQ(stats->coin, 1);
    EXPECT_EQ(ui->hud->gainCoinText->text, "+3");
}

}  // namespace
}  // namespace game
