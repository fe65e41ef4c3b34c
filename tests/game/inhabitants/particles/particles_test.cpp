#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_fixture.h"
#include "game/badges/badge.h"
#include "game/badges/badge_balance.h"
#include "game/badges/badge_upgrade.h"
#include "game/inhabitants/particles/blue_particle_generator.h"
#include "game/inhabitants/particles/green_particle_generator.h"
#include "game/inhabitants/particles/particle_fade.h"
#include "game/inhabitants/particles/red_particle_generator.h"
#include "game/inhabitants/particles/shield_of_deflection_object.h"
#include "game/progression/level_up_particle_generator.h"

namespace game {
namespace {

class ParticleTest : public engine::testing::SceneTest {
protected:
    // Every clone of the templates below, in creation order.
    std::vector<engine::ObjectHandle> made;

    // Fills each variant slot with a named template and a function that builds the clone. The
    // flags choose whether it gets a body and which fading component it carries.
    ParticleVariants Variants(bool withBody, bool green) {
        ParticleVariants variants;
        for (size_t i = 0; i < variants.size(); ++i) {
            variants[i] = {"Particle " + std::to_string(i + 1),
                           [this, withBody, green](engine::SceneObject& root) {
                               root.Add<engine::SpriteRenderer>();
                               // Starts without gravity, so any pull found later was set by the
                               // generator.
                               if (withBody) root.Add<engine::RigidBody>().SetGravityScale(0.0f);
                               if (green) {
                                   root.Add<GreenParticle>();
                               } else {
                                   root.Add<FlameParticle>();
                               }
                               // Handles rather than pointers, because particles destroy
                               // themselves and Alive must be able to ask about them afterwards.
                               made.push_back(engine::HandleTo(&root));
                           }};
        }
        return variants;
    }
    template <class Generator>
    Generator& GeneratorAt(engine::Vec2 at) {
        auto& object = scene->CreateObject("Generator");
        object.SetPosition(at);
        return object.Add<Generator>();
    }
    int Alive() const {
        int n = 0;
        for (const auto& h : made) n += static_cast<bool>(h);
        return n;
    }
};

TEST_F(ParticleTest, GreenPuffScattersFaintParticlesThatFadeForSixTenths) {
    auto& generator = GeneratorAt<GreenParticleGenerator>({1.0f, 2.0f});
    generator.greenParticle = Variants(true, true);
    Frame();  // start calls
    // Copies the random streams as they were before the burst.
    const engine::RandomStreams before = scene->Random();
    generator.Explode();
    // Draws the next number from the live stream and from a copy of the snapshot. They agree only
    // if the burst left the gameplay stream where it was; a single draw would shift it.
    EXPECT_EQ(scene->Random().gameplay.NextU32(), engine::RandomStreams(before).gameplay.NextU32())
        << "a burst draws only on the cosmetic stream";
    ASSERT_EQ(made.size(), 10u);
    for (const auto& h : made) {
        EXPECT_LE(std::fabs(h->Position().x - 1.0f), 0.2f + 1e-6f);
        EXPECT_LE(std::fabs(h->Position().y - 2.0f), 0.07f + 1e-6f);
        const float gravity = h->Get<engine::RigidBody>()->GravityScale();
        EXPECT_GE(gravity, 0.2f);
        EXPECT_LE(gravity, 0.6f);
        // Read before any frame, so this is the starting opacity that the fade below may not
        // exceed.
        EXPECT_FLOAT_EQ(h->Get<engine::SpriteRenderer>()->color.a, 1.0f / 3.0f);
    }
    // Thirty ticks are 0.6 s. The handles can be followed without a check because the particles
    // live through all of them.
    for (int tick = 0; tick < 30; ++tick) {
        Frame();
        for (const auto& h : made) {
            const float alpha = h->Get<engine::SpriteRenderer>()->color.a;
            EXPECT_LE(alpha, 0.33333334f);
            EXPECT_GE(alpha, 0.0f);
        }
    }
    EXPECT_EQ(Alive(), 10) << "still there after 0.6 s";
    Frames(2);
    EXPECT_EQ(Alive(), 0) << "gone on the first tick that finds the timer below 0";
}

TEST_F(ParticleTest, BlueTrailLiesAlongTheBlinkPath) {
    auto& generator = GeneratorAt<BlueParticleGenerator>({0.5f, -1.0f});
    generator.purpleParticle = Variants(false, false);
    Frame();
    struct Case {
        float blinkX;
    };
    // The generator stands at x 0.5, so the three cases are a blink of no length, one to the left
    // and one to the right.
    for (const Case& c : {Case{0.5f}, Case{-1.0f}, Case{2.0f}}) {
        SCOPED_TRACE(c.blinkX);
        // Drops the handles of the previous case, whose particles may still exist, so that the
        // count covers this burst alone.
        made.clear();
        generator.Explode(c.blinkX);
        ASSERT_EQ(made.size(), 20u);
        for (const auto& h : made) {
            // The smaller and larger end are picked per case: a blink to -1.0 gives the range -1.0
            // to 0.5, one to 2.0 gives 0.5 to 2.0.
            EXPECT_GE(h->Position().x, std::fmin(0.5f, c.blinkX));
            EXPECT_LE(h->Position().x, std::fmax(0.5f, c.blinkX));
            EXPECT_LE(std::fabs(h->Position().y + 1.0f), 0.12f + 1e-6f);
        }
    }
}

TEST_F(ParticleTest, RedBurstThrowsEachParticleWithinFiveEachWay) {
    auto& generator = GeneratorAt<RedParticleGenerator>({0.0f, 0.0f});
    generator.redParticle = Variants(true, false);
    Frame();
    generator.Explode();
    ASSERT_EQ(made.size(), 10u);
    bool anyMoving = false;
    for (const auto& h : made) {
        const engine::Vec2 v = h->Get<engine::RigidBody>()->Velocity();  // mass 1
        EXPECT_LE(std::fabs(v.x), 5.0f);
        EXPECT_LE(std::fabs(v.y), 5.0f);
        anyMoving = anyMoving || v.Length() > 0.0f;
        EXPECT_EQ(h->Position(), (engine::Vec2{0.0f, 0.0f}));
    }
    // The limits above would also accept particles at rest, so at least one has to move.
    EXPECT_TRUE(anyMoving);
}

TEST_F(ParticleTest, LevelUpSparksComeOnePerTwentiethOfASecond) {
    auto& generator = GeneratorAt<LevelUpParticleGenerator>({0.0f, 0.0f});
    int sparks = 0;
    // The counter goes up in the builder itself, so it counts sparks created, whether or not they
    // still exist.
    generator.levelUpParticle = {"Spark", [&sparks](engine::SceneObject& root) {
                                     root.Add<engine::RigidBody>().SetGravityScale(0.0f);
                                     ++sparks;
                                 }};
    Frame();
    generator.Explode();
    Frames(26);  // 0.52 s
    EXPECT_EQ(sparks, 10);
    generator.Explode();  // a second burst joins the schedule
    Frames(26);
    // A burst is 20 sparks over about a second. After 0.52 s the first has given 10; in the next
    // 0.52 s it gives its other 10 and the second burst its first 10, making 30. The last 10
    // follow.
    EXPECT_EQ(sparks, 30);
    Frames(26);
    EXPECT_EQ(sparks, 40);
}

TEST_F(ParticleTest, DeflectionShieldRechargesAfterItsCooldown) {
    // Asleep: the badge's screen widgets and panel are not part of this test.
    auto& badgeObject = scene->CreateObject("Shield of Deflection Badge");
    badgeObject.SetActive(false);
    auto& badge = badgeObject.Add<Badge>();
    auto& shieldBadge = badgeObject.Add<BadgeUpgrade>(
        *badge_balance::DefinitionOf(badge_number::shieldOfDeflection));
    shieldBadge.badge = &badge;
    auto& object = scene->CreateObject("Shield");
    auto& renderer = object.Add<engine::SpriteRenderer>();
    object.Add<engine::AnimationPlayer>();
    auto& shield = object.Add<ShieldOfDeflectionObject>();
    shield.shieldOfDeflectionBadge = &badgeObject;
    Frame();
    EXPECT_TRUE(shield.activated);
    EXPECT_EQ(shield.cooldown, shieldBadge.value[0]);
    EXPECT_FALSE(renderer.Enabled()) << "drawn only while carried";
    badge.equipped = true;
    Frame();
    EXPECT_TRUE(renderer.Enabled());

    struct Case {
        float cooldown;
        int ticksRecharging;
        int ticksUntilCharged;
    };
    for (const Case& c : {Case{0.0f, 0, 1}, Case{0.5f, 25, 2}}) {
        SCOPED_TRACE(c.cooldown);
        shield.cooldown = c.cooldown;
        shield.Discharge();
        EXPECT_FALSE(shield.activated);
        EXPECT_EQ(shield.timer, c.cooldown);
        Frames(c.ticksRecharging);
        EXPECT_FALSE(shield.activated) << "still recharging";
        Frames(c.ticksUntilCharged);
        EXPECT_TRUE(shield.activated);
        EXPECT_EQ(shield.timer, 0.0f);
    }
}

}  // namespace
}  // namespace game
