#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>

#include "content/tower/tower_templates.h"
#include "game/inhabitants/book.h"
#include "game/inhabitants/chest.h"
#include "game/inhabitants/flame_diamond.h"
#include "game/piece_names.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/tower/region_generator.h"
#include "run_fixture.h"

namespace game {
namespace {

using PlayerContactsTest = testing::RunTest;

class PlayerContactsTableTest : public testing::RunTest {
public:
    // The same starting point for every entry: half health, no jumps left of three, nothing
    // collected, no menu, the hero at rest without gravity.
    void ResetRun() {
        stats->maxHealth = 10.0f;
        stats->health = 5.0f;
        stats->initialJumpCount = 2;
        stats->maxJumpCount = 3;
        stats->jumpCount = 0;
        stats->coin = stats->crystal = stats->book = stats->score = 0;
        stats->streakOn = false;
        ui->menuOpen = false;
        for (engine::SceneObject* s : std::initializer_list<engine::SceneObject*>{
                 ui->chestMenu, ui->merchantMenu, ui->streakMenu})
            s->SetActive(false);
        control->inAir = true;
        control->leftJumpable = control->rightJumpable = true;
        control->JumpAnimation();
        hero->SetPosition({0.0f, 0.0f});
        body->SetGravityScale(0.0f);
        body->SetVelocity({0.0f, 0.0f});
        for (engine::AudioSource* s : std::initializer_list<engine::AudioSource*>{
                 control->chestOpening, control->_coinGainFX, control->bookSound,
                 control->enterRestFloorGlassHit}) {
            s->Stop();
        }
    }
    bool AnyDoorSoundPlaying() const {
        return std::any_of(control->doorIceBreak.begin(), control->doorIceBreak.end(),
                           [](const engine::AudioSource* s) { return s->IsPlaying(); });
    }
};

struct EntryCase {
    std::string_view name;
    engine::Vec2 at;  // where the piece lies, relative to the hero at the origin
    // Adds the component that goes with the piece, before the contact; null when the piece needs
    // none.
    std::function<void(engine::SceneObject&)> prepare;
    // Gets a handle and not a reference, because the contact may already have destroyed the piece.
    // A check that needs time steps the frames itself.
    std::function<void(PlayerContactsTableTest&, const engine::ObjectHandle& piece)> check;
    // The tower's own template of the piece, where the entry needs what the template holds;
    // otherwise a bare trigger of the name.
    engine::Template content::TowerTemplates::*piece = nullptr;
};

TEST_F(PlayerContactsTableTest, EveryContactBeginEntryHasItsEffect) {
    const auto gone = [](const engine::ObjectHandle& piece) {
        EXPECT_FALSE(piece) << "the piece is removed";
    };
    const auto health = [](float expected) {
        return [expected](PlayerContactsTableTest& t, const engine::ObjectHandle&) {
            EXPECT_FLOAT_EQ(t.stats->health, expected);
        };
    };
    const std::vector<EntryCase> cases = {
        {game::pieces::kChest.Clone(),
         {3, 0},
         nullptr,
         [](PlayerContactsTableTest& t, const engine::ObjectHandle& piece) {
             EXPECT_TRUE(t.ui->menuOpen) << "frozen at once";
             EXPECT_TRUE(t.control->chestOpening->IsPlaying());
             EXPECT_FALSE(piece->Get<engine::Collider>()->Enabled()) << "cracked";
             EXPECT_FALSE(t.ui->chestMenu->ActiveSelf());
             t.Frames(24);
             EXPECT_FALSE(t.ui->chestMenu->ActiveSelf()) << "not before 0.5 s";
             t.Frames(2);
             EXPECT_TRUE(t.ui->chestMenu->ActiveSelf());
             EXPECT_TRUE(piece) << "the chest stays";
         },
         &content::TowerTemplates::chest},
        {game::pieces::kMerchant.Clone(),
         {3, 0},
         nullptr,
         [gone](PlayerContactsTableTest& t, const engine::ObjectHandle& piece) {
             EXPECT_TRUE(t.ui->merchantMenu->ActiveSelf());
             EXPECT_TRUE(t.ui->menuOpen);
             for (int price : t.merchant->cost) {
                 EXPECT_GE(price, 10);
                 EXPECT_LE(price, 30);
             }
             gone(piece);
         }},
        {"Heart",
         {3, 0},
         [this](engine::SceneObject& o) { AddFlameDiamond(o); },
         [gone](PlayerContactsTableTest& t, const engine::ObjectHandle& piece) {
             EXPECT_FLOAT_EQ(t.stats->health, 8.0f);
             EXPECT_EQ(t.stats->score, 1);
             EXPECT_EQ(t.stats->coin, 1);
             EXPECT_EQ(t.ui->hud->gainCoinText->text, "+1");
             EXPECT_TRUE(t.ui->streakMenu->ActiveSelf());
             gone(piece);
         }},
        {"Door",
         {3, 0},
         nullptr,
         [gone](PlayerContactsTableTest& t, const engine::ObjectHandle& piece) {
             EXPECT_EQ(t.characterStats->Exp(1), 1);
             EXPECT_EQ(t.store.GetInt("Character 1 Exp", -1), 1);
             EXPECT_TRUE(t.AnyDoorSoundPlaying());
             gone(piece);
         }},
        {game::pieces::kRestFloor.Clone(),
         {3, 0},
         nullptr,
         [](PlayerContactsTableTest& t, const engine::ObjectHandle& piece) {
             EXPECT_TRUE(t.stats->onRestFloor);
             EXPECT_TRUE(t.control->enterRestFloorGlassHit->IsPlaying());
             EXPECT_FALSE(t.audioManager->gamePlayMusic->IsPlaying()) << "paused";
             EXPECT_TRUE(piece) << "left only when the hero leaves it";
         }},
        {"Mantis Claw",
         {-0.3f, 0},
         nullptr,
         [](PlayerContactsTableTest& t, const engine::ObjectHandle&) {
             EXPECT_FALSE(t.control->leftJumpable);
             EXPECT_TRUE(t.control->rightJumpable);
             EXPECT_EQ(t.body->Velocity(), (engine::Vec2{2.0f, 0.0f})) << "vertical speed stopped";
             EXPECT_EQ(t.stats->jumpCount, 3);
             EXPECT_FALSE(t.control->inAir);
             EXPECT_EQ(t.HeroAnimation().CurrentState(), "Player Idle");
         }},
        {"Jump Count Restart",
         {0, -0.3f},
         nullptr,
         [](PlayerContactsTableTest& t, const engine::ObjectHandle&) {
             EXPECT_EQ(t.stats->jumpCount, 3);
             EXPECT_FALSE(t.control->inAir);
             EXPECT_TRUE(t.control->leftJumpable && t.control->rightJumpable);
             EXPECT_EQ(t.HeroAnimation().CurrentState(), "Player Idle");
         }},
        {"Amulet of True Sight Trigger",
         {3, 0},
         nullptr,
         [](PlayerContactsTableTest& t, const engine::ObjectHandle&) {
             EXPECT_EQ(t.amuletSign->Object().LocalScale(), (engine::Vec2{-1.0f, 1.0f}));
         }},
        {"Goblin Rider", {3, 0}, nullptr, health(1.0f)},
        {"Thorn", {3, 0}, nullptr, health(2.0f)},
        {"Skeleton Shield Aggression Bounds", {3, 0}, nullptr, health(5.0f)},
        {"Skeleton Shield", {3, 0}, nullptr, health(4.5f)},
        {"Attack Collider Right",
         {3, 0},
         nullptr,
         [](PlayerContactsTableTest& t, const engine::ObjectHandle&) {
             EXPECT_EQ(t.body->Velocity(), (engine::Vec2{5.0f, 6.0f}));
             EXPECT_FLOAT_EQ(t.stats->health, 3.0f);
         }},
        {"Attack Collider Left",
         {3, 0},
         nullptr,
         [](PlayerContactsTableTest& t, const engine::ObjectHandle&) {
             EXPECT_EQ(t.body->Velocity(), (engine::Vec2{-5.0f, 6.0f}));
             EXPECT_FLOAT_EQ(t.stats->health, 3.0f);
         }},
        {game::pieces::kRoomCoin.Clone(),
         {3, 0},
         nullptr,
         [gone](PlayerContactsTableTest& t, const engine::ObjectHandle& piece) {
             EXPECT_GE(t.stats->coin, 2);
             EXPECT_LE(t.stats->coin, 4);
             EXPECT_TRUE(t.control->_coinGainFX->IsPlaying());
             gone(piece);
         }},
        {"Crystal",
         {3, 0},
         nullptr,
         [gone](PlayerContactsTableTest& t, const engine::ObjectHandle& piece) {
             EXPECT_EQ(t.stats->crystal, 0);
             EXPECT_EQ(t.stats->coin, 0);
             gone(piece);
         }},
        {"Book",
         {3, 0},
         [](engine::SceneObject& o) { o.Add<Book>(); },
         [gone](PlayerContactsTableTest& t, const engine::ObjectHandle& piece) {
             EXPECT_EQ(t.stats->book, 1);
             EXPECT_TRUE(t.control->bookSound->IsPlaying());
             gone(piece);
         }},
        {game::pieces::kMaxHealthUpgrade.Clone(),
         {3, 0},
         nullptr,
         [gone](PlayerContactsTableTest& t, const engine::ObjectHandle& piece) {
             EXPECT_FLOAT_EQ(t.stats->maxHealth, 11.0f);
             EXPECT_FLOAT_EQ(t.stats->health, 5.0f);
             gone(piece);
         }},
        {game::pieces::kStompCoin.Clone(),
         {3, 0},
         nullptr,
         [gone](PlayerContactsTableTest& t, const engine::ObjectHandle& piece) {
             EXPECT_EQ(t.stats->coin, 10);
             EXPECT_FALSE(t.control->_coinGainFX->IsPlaying());
             gone(piece);
         }},
        {game::pieces::kMaxJumpCountUpgrade.Clone(),
         {3, 0},
         nullptr,
         [gone](PlayerContactsTableTest& t, const engine::ObjectHandle& piece) {
             EXPECT_EQ(t.stats->maxJumpCount, 4);
             EXPECT_EQ(t.stats->jumpCount, 4);
             gone(piece);
         }},
    };

    std::set<std::string> tableNames;
    for (const auto& entry : PlayerControl::ContactBeginTable()) tableNames.emplace(entry.name);
    std::set<std::string> caseNames;
    for (const EntryCase& c : cases) caseNames.emplace(c.name);
    EXPECT_EQ(tableNames, caseNames) << "the table answers exactly these names";

    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRun();
        audioManager->gamePlayMusic->Play();
        if (c.name == "Mantis Claw") body->SetVelocity({2.0f, -4.0f});
        engine::Collider& piece =
            c.piece ? *scene->Clone(loaded.tower.get()->*c.piece, c.at).Get<engine::Collider>()
                    : Piece(c.name, c.at);
        if (c.prepare) c.prepare(piece.Object());
        const engine::ObjectHandle handle = engine::HandleTo(&piece.Object());
        control->ContactBegin(piece);
        c.check(*this, handle);
        Frame();
        if (engine::SceneObject* left = handle.Get()) scene->Destroy(*left);
    }
}

// Names match exactly, including case and the "(Clone)" suffix: "Thorn" hurts but "Thorn(Clone)"
// does not, and "Chest(Clone)" opens but "Chest" does not.
TEST_F(PlayerContactsTableTest, OtherNamesAreIgnored) {
    // One reset serves the whole loop: no name may change anything, so an effect of one would
    // still show in the checks of the next.
    ResetRun();
    for (const char* name : {"door", "Chest", "Thorn(Clone)", "Coin", "Heart(Clone)", ""}) {
        SCOPED_TRACE(name);
        engine::Collider& piece = Piece(name, {3, 0});
        control->ContactBegin(piece);
        control->ContactEnd(piece);
        control->CollisionBegin({&piece});
        EXPECT_FLOAT_EQ(stats->health, 5.0f);
        EXPECT_EQ(stats->coin, 0);
        EXPECT_FALSE(ui->menuOpen);
        EXPECT_FALSE(piece.Object().Destroyed());
    }
}

TEST_F(PlayerContactsTest, ADeadHeroIgnoresContactBeginOnly) {
    stats->dead = true;
    stats->onRestFloor = true;
    control->ContactBegin(Piece("Thorn", {3, 0}));
    EXPECT_FLOAT_EQ(stats->health, 10.0f);

    engine::Collider& restFloor = Piece(game::pieces::kRestFloor.Clone(), {3, 0});
    control->ContactEnd(restFloor);
    EXPECT_FALSE(stats->onRestFloor);
    EXPECT_TRUE(restFloor.Object().Destroyed()) << "the rest floor that was left goes";

    control->CollisionBegin({&Piece(game::pieces::kArrow.Clone(), {3, 0})});
    EXPECT_FLOAT_EQ(stats->health, 7.5f);
}

TEST_F(PlayerContactsTest, StompNeedsBootsAFallAndMoreThanATenthAbove) {
    // A region container of its own stands in for a built tower, so only the dropped coins are
    // in it.
    auto& region = scene->CreateObject("Region");
    tower->region = engine::HandleTo(&region);
    body->SetGravityScale(0.0f);

    struct Case {
        const char* what;
        const char* part;
        float above;
        float vy;
        bool boots;
        bool stomp;
        float damage;
    };
    const Case cases[] = {
        {"exactly 0.1 above", "Goblin Rider", 0.1f, -1.0f, true, false, 4.0f},
        {"rising", "Goblin Rider", 0.3f, 1.0f, true, false, 4.0f},
        {"standing still", "Skeleton Shield", 0.3f, 0.0f, true, false, 0.5f},
        {"no boots", "Skeleton Shield", 0.3f, -1.0f, false, false, 0.5f},
        {"stomp on a rider", "Goblin Rider", 0.3f, -1.0f, true, true, 0.0f},
        {"stomp on a shield", "Skeleton Shield", 0.11f, -1.0f, true, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stats->health = 10.0f;
        Equip(badge_number::bootsOfWarrior, c.boots);
        auto& enemy = scene->CreateObject("Enemy");
        const engine::Vec2 partAt{1.0f, -2.0f};
        engine::Collider& part = Piece(c.part, partAt, &enemy);
        hero->SetPosition({1.2f, partAt.y + c.above});
        body->SetVelocity({0.5f, c.vy});
        const int coinsBefore = static_cast<int>(region.Children().size());

        control->ContactBegin(part);

        EXPECT_FLOAT_EQ(stats->health, 10.0f - c.damage);
        EXPECT_EQ(enemy.Destroyed(), c.stomp);
        if (c.stomp) {
            EXPECT_EQ(body->Velocity(), (engine::Vec2{0.0f, 5.0f})) << "stopped, then bounced up";
            ASSERT_EQ(static_cast<int>(region.Children().size()), coinsBefore + 1);
            const engine::SceneObject& coin = *region.Children().back();
            EXPECT_EQ(coin.Name(), game::pieces::kStompCoin.Clone());
            EXPECT_FLOAT_EQ(coin.Position().x, partAt.x);
            EXPECT_FLOAT_EQ(coin.Position().y, partAt.y - 0.07f);
        } else {
            EXPECT_EQ(static_cast<int>(region.Children().size()), coinsBefore);
            scene->Destroy(enemy);
        }
        Frame();
    }
}

// Every touch adds to the book count and removes the piece, but only certain floors belong to a
// story book: 10 is book 1 and 20 is book 2.
TEST_F(PlayerContactsTest, BooksCountEveryTimeButMarkTheStoryOnce) {
    const auto touchBook = [this](int floorNum) {
        engine::Collider& piece = Piece("Book", {3, 0});
        piece.Object().Add<Book>().SetFloorNum(floorNum);
        control->ContactBegin(piece);
        EXPECT_TRUE(piece.Object().Destroyed());
    };

    touchBook(10);
    EXPECT_TRUE(storyMenu->bookTaken[0]);
    EXPECT_EQ(store.GetInt("Book 1 Taken", 0), 1);
    EXPECT_TRUE(Logged("Book 1 Taken."));

    store.SetInt("Book 1 Taken", 7);  // shows whether the second touch writes
    const size_t linesBefore = log.Lines().size();
    touchBook(10);
    EXPECT_EQ(store.GetInt("Book 1 Taken", 0), 7) << "taken in an earlier run: nothing written";
    ASSERT_EQ(log.Lines().size(), linesBefore + 1);
    EXPECT_EQ(log.Lines().back(), "info: Book 1 Taken.") << "the line is written again";

    touchBook(20);
    EXPECT_TRUE(storyMenu->bookTaken[1]);
    EXPECT_EQ(store.GetInt("Book 2 Taken", 0), 1);
    // Counted after book 2 has been stored, so any key added by the next two touches would show.
    const size_t keysBefore = store.Entries().size();
    touchBook(15);  // no story book: only counted
    // A multiple of ten isn't enough to be a story book: floor 110 is only counted, like 15.
    touchBook(110);
    EXPECT_EQ(store.Entries().size(), keysBefore);
    // Floors 10, 10, 20, 15 and 110 make five touches, the repeated one included.
    EXPECT_EQ(stats->book, 5);
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "info: Book 1 Taken."), 2);
}

TEST_F(PlayerContactsTest, MantisClawSlowsTheFallAndBlocksItsSideUntilLeft) {
    engine::Collider& claw = Piece("Mantis Claw", {0.3f, 0.0f});
    control->ContactBegin(claw);
    EXPECT_TRUE(control->leftJumpable);
    EXPECT_FALSE(control->rightJumpable) << "the claw is on the right";

    struct Case {
        float vy;
        float before;
        float after;
    };
    // Falling sets the gravity scale to 0.5 and rising sets it to 4. At exactly zero vertical
    // speed it keeps whatever it had, which is why zero is tried with both values.
    for (const Case& c : {Case{-1.0f, 4.0f, 0.5f}, Case{1.0f, 0.5f, 4.0f}, Case{0.0f, 0.5f, 0.5f},
                          Case{0.0f, 4.0f, 4.0f}}) {
        SCOPED_TRACE(c.vy);
        body->SetGravityScale(c.before);
        body->SetVelocity({0.0f, c.vy});
        control->ContactStay(claw);
        EXPECT_EQ(body->GravityScale(), c.after);
    }

    // Starts from the slowed value, so that ContactEnd has to restore 4 itself.
    body->SetGravityScale(0.5f);
    control->ContactEnd(claw);
    EXPECT_EQ(body->GravityScale(), 4.0f);
    EXPECT_TRUE(control->leftJumpable && control->rightJumpable);
}

TEST_F(PlayerContactsTest, SlimePieceLosesTheExtraJumpsAndSlimesTheHero) {
    stats->initialJumpCount = 3;
    stats->maxJumpCount = 8;
    stats->jumpCount = 5;
    stats->slimedCooldownTimer = -0.5f;
    control->CollisionBegin({&Piece(game::pieces::kSlimePiece.Clone(), {3, 0})});
    EXPECT_EQ(stats->maxJumpCount, 3);
    EXPECT_EQ(stats->jumpCount, 3);
    EXPECT_TRUE(stats->slimed);
    EXPECT_EQ(stats->slimedCooldownTimer, stats->slimedCooldown);
    EXPECT_TRUE(control->isSlimeActive);
    EXPECT_TRUE(control->_slimeHitFX->IsPlaying());
    EXPECT_FLOAT_EQ(stats->health, 10.0f - 0.33f);
}

// A heart heals by 3, never above the maximum; only the golden run's hash held this.
TEST_F(PlayerContactsTest, AHeartHealsNoHigherThanTheMaximum) {
    constexpr float kHeartHealth = 3.0f;
    body->SetGravityScale(0.0f);
    for (const float below : {0.5f, kHeartHealth, kHeartHealth + 1.0f}) {
        SCOPED_TRACE(below);
        stats->health = stats->maxHealth - below;
        engine::Collider& piece = Piece("Heart", {3, 0});
        AddFlameDiamond(piece.Object());
        control->ContactBegin(piece);
        EXPECT_FLOAT_EQ(stats->health,
                        std::min(stats->maxHealth, stats->maxHealth - below + kHeartHealth));
        Frames(1);
    }
}

TEST_F(PlayerContactsTest, HeartsWithinThreeSecondsPayOneTwoThreeCoins) {
    const auto heart = [this] {
        engine::Collider& piece = Piece("Heart", {3, 0});
        AddFlameDiamond(piece.Object());
        control->ContactBegin(piece);
    };
    body->SetGravityScale(0.0f);
    int coins = 0;
    for (int expected : {1, 2, 3, 3}) {
        heart();
        coins += expected;
        EXPECT_EQ(stats->streakCount, expected);
        EXPECT_EQ(stats->coin, coins);
        Frames(100);  // 2 s: the streak goes on
    }
    EXPECT_EQ(stats->score, 4);
    Frames(51);  // 3.02 s after the last heart
    EXPECT_FALSE(stats->streakOn);
    EXPECT_FALSE(ui->streakMenu->ActiveSelf());
    heart();
    EXPECT_EQ(stats->streakCount, 1);
    EXPECT_EQ(stats->coin, coins + 1);
}

TEST_F(PlayerContactsTest, FallingOntoAFloorTriggerRefillsTheJumps) {
    stats->jumpCount = 0;
    control->inAir = true;
    // Drops the hero from one unit above the trigger, so the physics step reports the contact and
    // no handler is called by hand.
    hero->SetPosition({0.0f, 1.0f});
    auto& trigger = scene->CreateObject("Jump Count Restart");
    trigger.Add<engine::Collider>(engine::Shape::Box({3.4f, 0.12f}), true);
    Frames(30);
    EXPECT_EQ(stats->jumpCount, 2);
    EXPECT_FALSE(control->inAir);
    EXPECT_LT(hero->Position().y, 0.0f) << "a trigger does not hold the hero";
}

}  // namespace
}  // namespace game
