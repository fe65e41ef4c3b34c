// Thorns, coins, chests, flame diamonds and the merchant's prices, on the real templates.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "content/tower/tower_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_text.h"
#include "game/inhabitants/chest.h"
#include "game/inhabitants/coin.h"
#include "game/inhabitants/flame_diamond.h"
#include "game/inhabitants/thorn.h"
#include "game/piece_names.h"
#include "game/progression/cost_manager.h"
#include "game/run/player_stats.h"
#include "game/shop/merchant.h"
#include "game/tower/bottom_wall.h"

namespace game {
namespace {

using content::testing::MakeProbeHero;
using content::testing::ProbeHero;
using engine::SceneObject;
using engine::Vec2;

class InhabitantsTest : public content::testing::TowerTest {
protected:
    // A probe hanging still (no gravity) at a place, to be touched by what appears there.
    ProbeHero& StillProbe(Vec2 at) {
        ProbeHero& probe = MakeProbeHero(*scene, at);
        probe.Body().SetGravityScale(0.0f);
        return probe;
    }
    int Begun(const ProbeHero& probe, std::string_view name) const {
        return static_cast<int>(std::count(probe.begun.begin(), probe.begun.end(), name));
    }
    static int ShownRenderers(const SceneObject& o) {
        int shown = 0;
        for (const auto& c : o.Components()) {
            if (auto* r = dynamic_cast<engine::SpriteRenderer*>(c.get()); r && r->Enabled())
                ++shown;
        }
        return shown;
    }
};

TEST_F(InhabitantsTest, ThornShowsOneOfItsFourLooks) {
    std::set<const engine::Sprite*> looks;
    for (int i = 0; i < 40; ++i) {
        BottomWall& wall =
            *CloneAt(Templates().bottomWall[0], {0.0f, 10.0f * static_cast<float>(i)})
                 .Get<BottomWall>();
        // The index cycles through all seven slots of the wall, so the looks are gathered from
        // each position.
        SceneObject& slot = *wall.thorn[static_cast<size_t>(i % 7)];
        slot.SetActive(true);
        // The slot has to be active before this frame, which lets its thorn start and choose a
        // look.
        Frame();
        ASSERT_EQ(ShownRenderers(slot), 1);
        for (const auto& r : slot.Get<Thorn>()->sr) {
            if (r->Enabled()) looks.insert(r->sprite);
        }
    }
    // Forty thorns make a missing look very unlikely: with equal chances, one given look stays
    // away with a probability of 0.75 to the 40th, about 0.00001.
    EXPECT_EQ(looks.size(), 4u);
}

TEST_F(InhabitantsTest, CoinCannotBeTakenInItsFirstFifthOfASecond) {
    ProbeHero& probe = StillProbe({0.0f, 0.0f});
    Frame();
    SceneObject& coin = CloneAt(Templates().roomCoin, {0.0f, 0.0f});
    EXPECT_EQ(coin.Name(), game::pieces::kRoomCoin.Clone());
    EXPECT_FALSE(coin.Get<engine::Collider>()->Enabled());
    Frames(9);  // 0.18 s
    EXPECT_EQ(Begun(probe, game::pieces::kRoomCoin.Clone()), 0);
    Frames(3);
    EXPECT_EQ(Begun(probe, game::pieces::kRoomCoin.Clone()), 1);
    EXPECT_EQ(CloneAt(Templates().stompCoin, {5.0f, 5.0f}).Name(),
              game::pieces::kStompCoin.Clone());
}

TEST_F(InhabitantsTest, ChestShowsExactlyOneFacing) {
    std::set<std::string> facings;
    for (int i = 0; i < 30; ++i) {
        SceneObject& chest = CloneAt(Templates().chest, {10.0f * static_cast<float>(i), 0.0f});
        Frame();
        const Chest& c = *chest.Get<Chest>();
        const bool left = c.leftSprite->Get<engine::SpriteRenderer>()->Enabled();
        const bool right = c.rightSprite->Get<engine::SpriteRenderer>()->Enabled();
        // Unequal flags mean one side is drawn and the other is not; neither both nor none passes.
        ASSERT_NE(left, right);
        facings.insert(left ? "left" : "right");
    }
    // Thirty chests are enough to see both facings, barring a run of thirty equal draws.
    EXPECT_EQ(facings.size(), 2u);
}

TEST_F(InhabitantsTest, ChestOpensOnceAndStaysOpen) {
    SceneObject& chest = CloneAt(Templates().chest, {0.0f, 0.0f});
    EXPECT_EQ(chest.Name(), game::pieces::kChest.Clone());
    ProbeHero& probe = StillProbe({0.0f, 0.2f});
    Frames(2);
    ASSERT_EQ(Begun(probe, game::pieces::kChest.Clone()), 1);
    Chest& c = *chest.Get<Chest>();
    c.CrackChest();
    EXPECT_TRUE(c.leftSprite->Get<engine::AnimationPlayer>()->IsPlaying(Chest::kOpenLeftState));
    EXPECT_TRUE(c.rightSprite->Get<engine::AnimationPlayer>()->IsPlaying(Chest::kOpenRightState));
    EXPECT_FALSE(c.glow[0]->ActiveSelf());
    EXPECT_FALSE(c.glow[1]->ActiveSelf());
    // Leave and come back: an open chest is not met again.
    probe.Object().SetPosition({3.0f, 0.2f});
    Frames(2);
    probe.Object().SetPosition({0.0f, 0.2f});
    Frames(2);
    EXPECT_EQ(Begun(probe, game::pieces::kChest.Clone()), 1);
    Frames(20);
    EXPECT_TRUE(c.leftSprite->Get<engine::AnimationPlayer>()->Finished());
    EXPECT_FALSE(chest.Destroyed());
}

TEST_F(InhabitantsTest, FlameDiamondBurstsIntoFadingParticles) {
    SceneObject& wall = CloneAt(Templates().bottomWall[3], {0.0f, 0.0f});
    SceneObject* heart = wall.FindChild("Heart");
    ASSERT_NE(heart, nullptr);
    Frame();
    FlameDiamond& diamond = *heart->Get<FlameDiamond>();
    EXPECT_EQ(diamond.particleCount, 10);
    // New root objects are appended, so all from this index onward are the particles of the burst.
    const size_t before = scene->Roots().size();
    diamond.Explode();
    std::vector<SceneObject*> particles;
    for (size_t i = before; i < scene->Roots().size(); ++i)
        particles.push_back(scene->Roots()[i].get());
    ASSERT_EQ(particles.size(), 10u);
    for (SceneObject* p : particles) {
        // No step has run since the burst, so the particles still sit on the heart although they
        // already carry their speed.
        EXPECT_EQ(p->Position(), heart->Position());
        const Vec2 v = p->Get<engine::RigidBody>()->Velocity();
        EXPECT_LE(std::abs(v.x), 5.0f + 1e-3f);
        EXPECT_LE(std::abs(v.y), 5.0f + 1e-3f);
    }
    Frames(5);
    // At 0.1 s the particles still exist and the pointers may be used; after the next wait they
    // may not, which is why the scene's roots are searched by name instead.
    EXPECT_NE(particles[0]->Position(), heart->Position());
    Frames(30);  // 0.7 s: every particle has faded out and gone
    for (size_t i = before; i < scene->Roots().size(); ++i) {
        // rfind with position 0 can match only at the very start of the name, so npos means that
        // it does not begin this way.
        EXPECT_EQ(scene->Roots()[i]->Name().rfind("Flame Particle", 0), std::string::npos);
    }
}

class InhabitantsMerchantTest : public InhabitantsTest {
protected:
    // Wires a merchant by hand with the parts it reads and writes: price range, run statistics and
    // text widgets. The texts array holds the same widgets as the merchant, so the tests can read
    // what it wrote.
    InhabitantsMerchantTest() {
        SceneObject& menu = scene->CreateObject("Merchant Menu");
        merchant = &menu.Add<Merchant>();
        costs = &menu.Add<CostManager>();
        stats = &scene->CreateObject("Player").Add<PlayerStats>();
        merchant->costManager = costs;
        merchant->playerStats = stats;
        for (size_t i = 0; i < texts.size(); ++i) {
            texts[i] = &scene->CreateObject("Cost Text").Add<engine::UIText>();
            merchant->costText[i] = texts[i];
        }
        merchant->blinkCooldownText = &scene->CreateObject("Blink Text").Add<engine::UIText>();
    }
    Merchant* merchant = nullptr;
    CostManager* costs = nullptr;
    PlayerStats* stats = nullptr;
    std::array<engine::UIText*, 3> texts{};
};

TEST_F(InhabitantsMerchantTest, EqualEndsGiveThatPriceColouredByTheRunCoins) {
    const engine::Color white{1, 1, 1, 1};
    const engine::Color red{1, 0, 0, 1};
    struct Case {
        int price;
        int coins;
        engine::Color colour;
    };
    for (const Case& c :
         {Case{20, 20, white}, Case{20, 19, red}, Case{40, 41, white}, Case{6, 0, red}}) {
        // With both ends equal the random price has one possible value, so the expected text and
        // colour are exact. Having just enough is affordable: 20 coins for 20 is white, 19 is red.
        costs->lowestMerchantCost = costs->highestMerchantCost = c.price;
        stats->coin = c.coins;
        merchant->GenerateCosts();
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(merchant->cost[i], c.price);
            EXPECT_EQ(texts[i]->text, "-" + std::to_string(c.price));
            EXPECT_EQ(texts[i]->color, c.colour) << "price " << c.price << ", coins " << c.coins;
        }
    }
}

TEST_F(InhabitantsMerchantTest, PricesSpanTheRangeAndTheBlinkOfferShowsTheCooldown) {
    costs->ActivateCheaperPrices();
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        merchant->GenerateCosts();
        seen.insert(merchant->cost.begin(), merchant->cost.end());
    }
    EXPECT_EQ(*seen.begin(), 6);
    EXPECT_EQ(*seen.rbegin(), 24);
    EXPECT_EQ(seen.size(), 19u);
    // The cooldown now and after the purchase, in the one number format.
    const struct {
        float cooldown;
        const char* text;
    } offers[] = {
        {14.0f, "14 s \u2192 13.5 s"}, {13.5f, "13.5 s \u2192 13 s"}, {2.5f, "2.5 s \u2192 2 s"}};
    for (const auto& offer : offers) {
        stats->blinkCooldown = offer.cooldown;
        merchant->GenerateCosts();
        EXPECT_EQ(merchant->blinkCooldownText->text, offer.text);
    }
}

}  // namespace
}  // namespace game
