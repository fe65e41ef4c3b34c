#include <functional>
#include <string>

#include "game/run/run_fixture.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"

namespace game {
namespace {

using UIManagerTest = testing::RunTest;

TEST_F(UIManagerTest, KeysReachTheirMovesOnlyWhileNoMenuIsOpen) {
    int sparks = 0;
    levelUp->levelUpParticle = {
        "Level Up Particle",
        [&sparks, spark = levelUp->levelUpParticle.build](engine::SceneObject& root) {
            spark(root);
            ++sparks;
        }};
    control->leftBoundaryX = -100.0f;
    control->rightBoundaryX = 100.0f;
    body->SetGravityScale(0.0f);
    struct Case {
        engine::Key key;
        std::function<void()> arrange;
        std::function<bool()> acted;
    };
    const auto jumped = [this](bool right) {
        return [this, right] { return stats->jumpCount == 1 && control->directionRight == right; };
    };
    const auto blinked = [this](bool right) {
        return [this, right] {
            return hero->Position().x == (right ? 1.4f : -1.4f) && control->directionRight == right;
        };
    };
    const Case cases[] = {
        {engine::Key::RightArrow, [this] { control->directionRight = false; }, jumped(true)},
        {engine::Key::D, [this] { control->directionRight = false; }, jumped(true)},
        {engine::Key::LeftArrow, [this] { control->directionRight = true; }, jumped(false)},
        {engine::Key::A, [this] { control->directionRight = true; }, jumped(false)},
        {engine::Key::X, [this] { control->directionRight = false; }, blinked(true)},
        {engine::Key::Z, [this] { control->directionRight = true; }, blinked(false)},
        {engine::Key::Escape, [this] { audioManager->gamePlayMusic->Play(); },
         [this] {
             return ui->pauseMenu->ActiveSelf() && !ui->gameUI->ActiveSelf() &&
                    !audioManager->gamePlayMusic->IsPlaying();
         }},
        {engine::Key::P, [&sparks] { sparks = 0; },
         [this, &sparks] {
             Frames(51);  // one spark every 0.05 s for a second
             return sparks == 20;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        for (const bool menuOpen : {true, false}) {
            stats->jumpCount = 2;
            stats->blinkCooldownTimer = 0.0f;
            hero->SetPosition({0.0f, 0.0f});
            body->SetVelocity({0.0f, 0.0f});
            ui->pauseMenu->SetActive(false);
            ui->gameUI->SetActive(true);
            if (c.arrange) c.arrange();
            ui->menuOpen = menuOpen;
            scene->GetInput().PressKey(c.key);
            Frame();
            scene->GetInput().ReleaseKey(c.key);
            stats->blinkCooldownTimer = 0.0f;
            EXPECT_EQ(c.acted(), !menuOpen) << (menuOpen ? "menu open" : "no menu");
        }
    }
}

TEST_F(UIManagerTest, AHeldKeyActsOnceAndAnOpenMenuStopsEvenTheFacing) {
    ui->menuOpen = false;  // the start call opened the main menu
    body->SetGravityScale(0.0f);
    // Five frames with the key held take one jump, from 3 to 2, not one per frame.
    stats->jumpCount = 3;
    scene->GetInput().PressKey(engine::Key::D);
    Frames(5);
    EXPECT_EQ(stats->jumpCount, 2) << "a key counts in the frame it goes down";

    ui->menuOpen = true;
    control->directionRight = true;
    // The on-screen buttons are called directly, without a key. Turning left would clear
    // directionRight even if no jump followed, so the facing is checked as well as the count.
    ui->LeftJumpButtonDown();
    ui->LeftBlinkButtonDown();
    EXPECT_TRUE(control->directionRight);
    EXPECT_EQ(stats->jumpCount, 2);
}

// Every way to pause (a lost focus, Escape, the pause button) pauses a run in play, never a
// menu, the lobby, a run still loading or a dying hero.
TEST_F(UIManagerTest, EveryWayToPausePausesOnlyARunInPlay) {
    struct State {
        const char* name;
        bool menuOpen;
        bool inLobby;
        bool loading;
        bool dead;
        bool pauses;
    };
    // Each refused state differs from the one in play by a single flag, so every flag is shown to
    // block the pause on its own.
    const State states[] = {
        {"in play", false, false, false, false, true},
        {"in a menu", true, false, false, false, false},
        {"in the lobby", false, true, false, false, false},
        {"loading", false, false, true, false, false},
        {"dead", false, false, false, true, false},
    };
    struct Way {
        const char* name;
        std::function<void()> pause;
    };
    const Way ways[] = {
        {"focus lost", [this] { scene->GetInput().SignalFocusLost(); }},
        {"Escape", [this] { scene->GetInput().PressKey(engine::Key::Escape); }},
        {"pause button", [this] { ui->OpenPauseMenu(); }},
    };
    for (const Way& way : ways) {
        for (const State& c : states) {
            SCOPED_TRACE(std::string(way.name) + ", " + c.name);
            ui->pauseMenu->SetActive(false);
            ui->gameUI->SetActive(true);
            ui->loadingScreen->SetActive(c.loading);
            audioManager->gamePlayMusic->Play();
            ui->menuOpen = c.menuOpen;
            control->inLobby = c.inLobby;
            stats->dead = c.dead;
            way.pause();
            // The key and the lost focus are handled during this frame, whereas the button acts at
            // once; after it, one set of checks fits all three.
            Frame();
            // Released whichever way was used, so that the next Escape counts as a new press.
            scene->GetInput().ReleaseKey(engine::Key::Escape);
            EXPECT_EQ(ui->pauseMenu->ActiveSelf(), c.pauses);
            EXPECT_EQ(ui->gameUI->ActiveSelf(), !c.pauses);
            EXPECT_EQ(ui->menuOpen, c.menuOpen || c.pauses);
            EXPECT_EQ(audioManager->gamePlayMusic->IsPlaying(), !c.pauses);
            // Nothing signals in the second frame: a pause must last, and a refused one must not
            // take effect late.
            Frame();
            EXPECT_EQ(ui->pauseMenu->ActiveSelf(), c.pauses) << "the signal lasts one frame";
        }
    }
}

TEST_F(UIManagerTest, RunTextsShowTheStatistics) {
    stats->maxHealth = 12.0f;
    stats->score = 3;
    stats->coin = 41;
    stats->streakCount = 2;
    struct Case {
        float health;
        float blinkCooldown;
        const char* healthText;
        const char* blinkText;
    };
    for (const Case& c :
         {Case{7.9f, 2.5f, "7 / 12", "2.5 s"}, Case{-0.01f, 1.0f, "-1 / 12", "1 s"}}) {
        stats->health = c.health;
        stats->blinkCooldown = c.blinkCooldown;
        ui->hud->UpdateTexts();
        EXPECT_EQ(ui->hud->pauseMenuHealthText->text, c.healthText);
        EXPECT_EQ(ui->hud->pauseMenuBlinkText->text, c.blinkText);
    }
    EXPECT_EQ(ui->hud->pauseMenuFloorText->text, "Floor: 3");
    EXPECT_EQ(ui->hud->endGameMenuFloorText->text, "SCORE: 3");
    EXPECT_EQ(ui->hud->gameUICoinText->text, "41");
    EXPECT_EQ(ui->hud->streakCountText->text, "2");
}

}  // namespace
}  // namespace game
