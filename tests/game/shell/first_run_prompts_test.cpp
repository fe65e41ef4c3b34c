// The first runs' lessons on the assembled game (seed 7): a player who presses PLAY and then
// nothing sees the moves as the hero lands on floor 1, the doors once the hero has stood on floor 1
// for a while, and the health drain once health has fallen below its share; each once, never over
// the hero, and never again in a later run or a later start on the same store.
#include "game/shell/first_run_prompts.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"
#include "support/assembled_game.h"
#include "support/canvas_rects.h"

namespace game {
namespace {

constexpr float kTick = engine::Scene::kPhysicsStep;
constexpr std::array<const char*, kFirstRunPromptCount> kBannerNames{"movesPrompt", "doorsPrompt",
                                                                     "healthPrompt"};
constexpr int kAllShown = 0b111;

// One showing of a banner, in seconds since PLAY.
struct Appearance {
    float from = 0.0f;
    float to = 0.0f;
    float healthShareAtStart = 0.0f;
};

struct Timeline {
    std::array<std::vector<Appearance>, kFirstRunPromptCount> shown{};
    std::optional<float> landed;  // first standing on a floor
    int frozenTicksWithBanner = 0;
    int overlapsWithHero = 0;
};

class FirstRunPromptsTest : public ::testing::Test {
protected:
    void Start() {
        game.reset();
        game = std::make_unique<testing_support::AssembledGame>(store);
        Step();
        ui = game->Find<UIManager>("UIManager");
        stats = game->Find<PlayerStats>("Player");
        control = game->Find<PlayerControl>("Player");
        for (std::size_t i = 0; i < kFirstRunPromptCount; ++i)
            banner[i] = game->Scene().Find(kBannerNames[i]);
    }
    void Step() { game->Scene().Step(kTick); }
    std::optional<std::size_t> Showing() const {
        for (std::size_t i = 0; i < kFirstRunPromptCount; ++i) {
            if (banner[i]->ActiveInHierarchy()) return i;
        }
        return std::nullopt;
    }
    // Plays from a press of `start` until the end-of-run menu opens; `act` runs before every
    // tick with the seconds since the press.
    template <class Act>
    Timeline Play(const std::function<void()>& start, Act act) {
        Timeline line;
        start();
        float t = 0.0f;
        std::optional<std::size_t> before;
        for (int tick = 0; tick < 3000 && !ui->endGameMenu->ActiveSelf(); ++tick, t += kTick) {
            act(t);
            Step();
            if (!line.landed && ui->InPlay() && !control->inAir) line.landed = t;
            const std::optional<std::size_t> now = Showing();
            if (now && now != before) {
                line.shown[*now].push_back({t, t, stats->health / stats->maxHealth});
            }
            if (now) {
                line.shown[*now].back().to = t;
                if (ui->menuOpen) ++line.frozenTicksWithBanner;
                const engine::Rect hero = testing_support::HeroCanvasRect(game->Scene());
                if (testing_support::Overlap(hero, testing_support::CanvasRectOf(*banner[*now])))
                    ++line.overlapsWithHero;
            }
            before = now;
        }
        EXPECT_TRUE(ui->endGameMenu->ActiveSelf()) << "the run did not end";
        return line;
    }
    Timeline PlayIdle(const std::function<void()>& start) {
        return Play(start, [](float) {});
    }
    Timeline PlayIdle() {
        return PlayIdle([this] { ui->RestartButton(); });
    }

    engine::MemoryStore store;
    std::unique_ptr<testing_support::AssembledGame> game;
    UIManager* ui = nullptr;
    PlayerStats* stats = nullptr;
    PlayerControl* control = nullptr;
    std::array<engine::SceneObject*, kFirstRunPromptCount> banner{};
};

TEST_F(FirstRunPromptsTest, EachLessonShowsOnceAtItsMomentAndNeverAgain) {
    // A new player, and one whose store is older than the lessons: progress, but no such key.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> stored;
    };
    const Case cases[] = {
        {"an empty store", {}},
        {"a store from before the lessons", {{"High Score", 12}, {"Currency Coin", 340}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store = engine::MemoryStore();
        for (const auto& [key, value] : c.stored) store.SetInt(key, value);
        Start();
        const Timeline first = PlayIdle();

        for (const auto& shown : first.shown) ASSERT_EQ(shown.size(), 1u);
        const Appearance& moves = first.shown[0][0];
        const Appearance& doors = first.shown[1][0];
        const Appearance& health = first.shown[2][0];
        // The moves as soon as the hero has landed on floor 1.
        ASSERT_TRUE(first.landed);
        EXPECT_NEAR(moves.from, *first.landed, kTick);
        // Untouched, each banner stays its longest time, and the next waits for the quiet gap.
        EXPECT_NEAR(moves.to - moves.from, kFirstRunPromptTimings[0].maxSeconds, 2 * kTick);
        EXPECT_NEAR(doors.to - doors.from, kFirstRunPromptTimings[1].maxSeconds, 2 * kTick);
        EXPECT_GE(doors.from - moves.to, FirstRunPrompts::kGapSeconds - kTick);
        EXPECT_GE(doors.from - *first.landed, FirstRunPrompts::kDoorHintSeconds - kTick);
        EXPECT_GE(health.from - doors.to, FirstRunPrompts::kGapSeconds - kTick);
        EXPECT_LT(health.healthShareAtStart, FirstRunPrompts::kHealthShare);
        EXPECT_EQ(first.overlapsWithHero, 0);
        EXPECT_EQ(first.frozenTicksWithBanner, 0);
        EXPECT_EQ(store.GetInt(FirstRunPrompts::kShownKey, 0), kAllShown);

        // The next run, from the end-of-run menu, and a new start of the game on the same store.
        const Timeline second = PlayIdle([this] { ui->runSession->EndGameMenuRestartButton(); });
        for (const auto& shown : second.shown) EXPECT_TRUE(shown.empty());
        Start();
        const Timeline afterRestart = PlayIdle();
        for (const auto& shown : afterRestart.shown) EXPECT_TRUE(shown.empty());
        for (const auto& [key, value] : c.stored) EXPECT_EQ(store.GetInt(key, -1), value) << key;
    }
}

TEST_F(FirstRunPromptsTest, OnlyTheLessonsNotYetStoredShow) {
    struct Case {
        int stored;
        std::array<std::size_t, kFirstRunPromptCount> appearances;
    };
    const auto bit = [](FirstRunPrompt p) { return FirstRunPrompts::Bit(p); };
    const Case cases[] = {
        {bit(FirstRunPrompt::moves), {0, 1, 1}},
        {bit(FirstRunPrompt::moves) | bit(FirstRunPrompt::health), {0, 1, 0}},
        {bit(FirstRunPrompt::doors), {1, 0, 1}},
        // Bits of lessons this build does not know are kept, and count as nothing.
        {bit(FirstRunPrompt::health) | 0x100, {1, 1, 0}},
        // A damaged value with every bit set shows nothing rather than everything.
        {-1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store = engine::MemoryStore();
        store.SetInt(FirstRunPrompts::kShownKey, c.stored);
        Start();
        const Timeline line = PlayIdle();
        for (std::size_t i = 0; i < kFirstRunPromptCount; ++i)
            EXPECT_EQ(line.shown[i].size(), c.appearances[i]) << kBannerNames[i];
        EXPECT_EQ(store.GetInt(FirstRunPrompts::kShownKey, 0), c.stored | kAllShown);
    }
}

TEST_F(FirstRunPromptsTest, AMoveEndsTheMovesBannerOnceItHasBeenUpItsShortestTime) {
    const FirstRunPromptTiming timing = kFirstRunPromptTimings[0];
    struct Case {
        const char* name;
        float moveAfter;  // seconds after the banner appeared
        float shownFor;
    };
    const Case cases[] = {
        {"a move before the shortest time", 1.0f, timing.minSeconds},
        {"a move after it", 4.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store = engine::MemoryStore();
        Start();
        std::optional<float> appeared;
        bool moved = false;
        const Timeline line = Play([this] { ui->RestartButton(); },
                                   [&](float t) {
                                       if (!appeared && Showing() == std::size_t{0}) appeared = t;
                                       if (appeared && !moved && t - *appeared >= c.moveAfter) {
                                           ui->LeftBlinkButtonDown();
                                           moved = true;
                                       }
                                   });
        ASSERT_EQ(line.shown[0].size(), 1u);
        EXPECT_NEAR(line.shown[0][0].to - line.shown[0][0].from, c.shownFor, 2 * kTick);
    }
}

TEST_F(FirstRunPromptsTest, AMenuHidesTheBannerAndStopsItsClock) {
    Start();
    constexpr float kPauseAt = 2.0f;
    constexpr float kPausedFor = 3.0f;
    int hiddenUnderTheMenu = 0;
    const Timeline line = Play([this] { ui->RestartButton(); },
                               [&](float t) {
                                   if (std::abs(t - kPauseAt) < kTick / 2) ui->OpenPauseMenu();
                                   if (ui->pauseMenu->ActiveSelf()) {
                                       if (!Showing()) ++hiddenUnderTheMenu;
                                       if (t >= kPauseAt + kPausedFor) ui->ContinueButton();
                                   }
                               });
    EXPECT_GT(hiddenUnderTheMenu, static_cast<int>(kPausedFor / kTick) - 2);
    // Shown before the pause and again after it, for its longest time in all.
    ASSERT_EQ(line.shown[0].size(), 2u);
    const float total = (line.shown[0][0].to - line.shown[0][0].from) +
                        (line.shown[0][1].to - line.shown[0][1].from);
    EXPECT_NEAR(total, kFirstRunPromptTimings[0].maxSeconds, 3 * kTick);
}

}  // namespace
}  // namespace game
