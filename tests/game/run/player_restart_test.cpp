#include <tuple>

#include "game/badges/badge_balance.h"
#include "game/tower/region_generator.h"
#include "run_fixture.h"

namespace game {
namespace {

class PlayerRestartTest : public testing::RunTest {
protected:
    // The fixture has already run its first frame, so start calls cannot overwrite these. Health
    // 15 and cooldown 14 differ from the fixture's 10 and 3, so values kept from before a restart
    // would show.
    PlayerRestartTest() {
        characterMenu->baseHealth = 15.0f;
        characterMenu->baseJumpCount = 2;
        characterMenu->baseBlinkCooldown = 14.0f;
    }

    // A run in full swing that has just ended.
    void MessUp() {
        stats->dead = true;
        stats->onRestFloor = true;
        stats->slimed = true;
        stats->slimedCooldownTimer = 0.3f;
        stats->streakOn = true;
        stats->streakCount = 3;
        stats->maxJumpCount = 7;
        stats->jumpCount = 1;
        stats->blinkCooldownTimer = 2.0f;
        stats->decreaseJumpCountTimer = 3.0f;
        stats->health = -0.5f;
        stats->score = 4;
        stats->coin = 7;
        stats->crystal = 2;
        stats->book = 1;
        ui->menuOpen = true;
        ui->loadingScreen->SetActive(true);
        ui->streakMenu->SetActive(true);
        control->leftJumpable = false;
        control->inAir = false;
        control->inLobby = true;
        body->SetGravityScale(0.5f);
        body->SetLinearDrag(0.0f);
        hero->SetPosition({2.0f, -40.0f});
        control->DieAnimation();
    }

    auto RunValues() const {
        const PlayerStats& s = *stats;
        return std::tuple(s.maxHealth, s.health, s.healthDecrament, s.dead, s.initialJumpCount,
                          s.maxJumpCount, s.jumpCount, s.decreaseJumpCountTimer,
                          s.decreaseJumpCountTime, s.blinkCooldown, s.blinkCooldownTimer,
                          s.blinkDistance, s.onRestFloor, s.slimed, s.slimedCooldown,
                          s.slimedCooldownTimer, s.streakCount, s.streakOn, s.streakTime, s.score,
                          s.coin, s.crystal, s.book);
    }
};

TEST_F(PlayerRestartTest, RestartStartsARunFromTheCharacterAndTheCarriedBadges) {
    BadgeOf(badge_number::orbOfHealth).level = 2;
    BadgeOf(badge_number::orbOfJump).level = 1;
    BadgeOf(badge_number::orbOfBlink).level = 3;
    BadgeOf(badge_number::shieldOfDeflection).level = 1;
    for (int n : {badge_number::orbOfHealth, badge_number::orbOfJump, badge_number::orbOfBlink,
                  badge_number::amuletOfTrueSight}) {
        Equip(n);
    }
    amuletSignGlow->SetActive(false);
    MessUp();

    control->Restart();

    EXPECT_EQ(hero->Position(), (engine::Vec2{0.0f, 7.0f}));
    EXPECT_TRUE(tower->region) << "the tower is rebuilt";
    EXPECT_EQ(body->GravityScale(), 4.0f);
    EXPECT_EQ(body->LinearDrag(), 3.0f);
    EXPECT_EQ(control->normalGravity, 4.0f);
    EXPECT_EQ(control->normalDrag, 3.0f);
    EXPECT_EQ(control->mantisClawGravity, 0.5f);
    EXPECT_TRUE(control->leftJumpable && control->rightJumpable && control->inAir);
    EXPECT_FALSE(control->inLobby);

    const float health = 15.0f + badge_balance::kOrbOfHealthContribution[2];
    const int jumps = 2 + static_cast<int>(badge_balance::kOrbOfJumpExtraJumpCount[1]);
    const float blink = 14.0f + badge_balance::kOrbOfBlinkCooldownContribution[3];
    EXPECT_EQ(RunValues(),
              std::tuple(health, health, 0.65f, false, jumps, jumps, jumps, 0.0f, 5.0f, blink, 0.0f,
                         1.4f, false, false, 2.0f, 2.0f, 1, false, 3.0f, 0, 0, 0, 0));
    EXPECT_EQ(shield->cooldown, badge_balance::kShieldOfDeflectionCooldown[1])
        << "set though not carried";
    EXPECT_TRUE(amuletSignGlow->ActiveSelf());
    EXPECT_FALSE(ui->menuOpen);
    EXPECT_FALSE(ui->streakMenu->ActiveSelf());
    EXPECT_TRUE(audioManager->gamePlayMusic->IsPlaying());
    EXPECT_TRUE(ui->loadingScreen->ActiveSelf()) << "until the hero is placed";

    Frames(24);
    EXPECT_TRUE(ui->loadingScreen->ActiveSelf());
    EXPECT_LT(hero->Position().y, 7.0f) << "the hero fell meanwhile";
    for (int frame = 0; frame < 3 && ui->loadingScreen->ActiveSelf(); ++frame) Frame();
    EXPECT_FALSE(ui->loadingScreen->ActiveSelf()) << "0.5 s after the restart";
    EXPECT_EQ(hero->Position(), (engine::Vec2{0.0f, 7.0f})) << "placed again at rest";
    EXPECT_EQ(body->Velocity(), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(HeroAnimation().CurrentState(), "Player Pre-Jump");
}

// A carried stone's values wait for its own revive: a run starts from the character and the
// other carried badges alone, and the revive adds the stone's values to theirs.
TEST_F(PlayerRestartTest, CarriedStonesActOnlyInTheirOwnRevive) {
    for (int n : {badge_number::orbOfJump, badge_number::stoneOfLife1, badge_number::stoneOfLife2,
                  badge_number::stoneOfLife3}) {
        BadgeOf(n).level = n == badge_number::orbOfJump ? 1 : 8;
        Equip(n);
    }
    control->Restart();
    EXPECT_EQ(stats->maxHealth, 15.0f);
    EXPECT_EQ(stats->maxJumpCount, 3) << "2 and the orb's 1";
    EXPECT_EQ(stats->blinkCooldown, 14.0f);

    control->RestartStoneOfLifeJump();
    EXPECT_EQ(stats->maxHealth, 15.0f + badge_balance::kStoneOfLife23HealthContribution[8]);
    EXPECT_EQ(stats->maxJumpCount, 3 + 4) << "the stone's 4 on top of the orb";
    EXPECT_EQ(stats->blinkCooldown, 14.0f);
}

TEST_F(PlayerRestartTest, TwoRunsInARowStartAlike) {
    Equip(badge_number::orbOfHealth);
    BadgeOf(badge_number::orbOfHealth).level = 4;
    control->Restart();
    // 30 frames are 0.6 s, past the delayed placing of the hero. Both runs are sampled after
    // equally many frames, so values that change with time must match too.
    Frames(30);
    const auto first = RunValues();
    MessUp();
    control->Restart();
    Frames(30);
    EXPECT_EQ(RunValues(), first);
}

TEST_F(PlayerRestartTest, StonesReviveInPlaceWithTheirBonusKeepingWhatWasCollected) {
    ValuesOf(badge_number::stoneOfLife1)[0] = -4.0f;        // health
    ValuesOf(badge_number::stoneOfLife2) = {-5.0f, 3.0f};   // health, jumps
    ValuesOf(badge_number::stoneOfLife3) = {-6.0f, -1.5f};  // health, blink cooldown
    ValuesOf(badge_number::orbOfBlink)[0] = -2.0f;          // not carried: logged, not added

    struct Case {
        const char* stone;
        void (*revive)(PlayerControl&);
        float health;
        int jumps;
        float blink;
    };
    const Case cases[] = {
        {"health", [](PlayerControl& p) { p.RestartStoneOfLifeHealth(); }, 11.0f, 2, 14.0f},
        {"jump", [](PlayerControl& p) { p.RestartStoneOfLifeJump(); }, 10.0f, 5, 14.0f},
        {"blink", [](PlayerControl& p) { p.RestartStoneOfLifeBlink(); }, 9.0f, 2, 12.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stone);
        MessUp();
        control->inLobby = false;
        body->SetGravityScale(0.0f);
        body->SetVelocity({0.0f, 0.0f});

        c.revive(*control);

        EXPECT_EQ(RunValues(), std::tuple(c.health, c.health, 0.65f, false, c.jumps, c.jumps,
                                          c.jumps, 0.0f, 5.0f, c.blink, 0.0f, 1.4f, false, false,
                                          2.0f, 2.0f, 1, false, 3.0f, 4, 7, 2, 1));
        EXPECT_EQ(hero->Position(), (engine::Vec2{2.0f, -40.0f})) << "where it died";
        EXPECT_EQ(body->GravityScale(), 0.0f) << "the physics values are left alone";
        EXPECT_FALSE(ui->menuOpen);
        EXPECT_EQ(HeroAnimation().CurrentState(), "Player Die");
        Frames(26);
        EXPECT_EQ(HeroAnimation().CurrentState(), "Player Idle");
    }
    EXPECT_TRUE(Logged("Base Blink Cooldown: 14"));
    EXPECT_TRUE(Logged("Orb of Blink: -2"));
    EXPECT_TRUE(Logged("Stone of Life Blink: -1.5"));
}

}  // namespace
}  // namespace game
