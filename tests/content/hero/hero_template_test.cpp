#include "content/hero/hero_template.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/art/art.h"
#include "content/audio/sound_bank.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "game/inhabitants/particles/green_particle_generator.h"
#include "game/inhabitants/particles/level_up_particle_generator.h"
#include "game/inhabitants/particles/red_particle_generator.h"
#include "game/inhabitants/particles/shield_of_deflection_object.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"

namespace content {
namespace {

class PlayerHeroTemplateTest : public engine::testing::SceneTest {
protected:
    PlayerHeroTemplateTest() : art(library) {
        auto& canvas = scene->CreateObject("HUD");
        canvas.Add<engine::Canvas>();
        heroObject = &scene->CreateObject("Hero");
        hero = BuildHero(*heroObject, art, sounds, &canvas);
    }

    engine::SpriteLibrary library;
    Art art;
    SoundBank sounds;
    engine::SceneObject* heroObject = nullptr;
    Hero hero;
};

TEST_F(PlayerHeroTemplateTest, BodyAndColliderAreTheHeros) {
    ASSERT_NE(hero.body, nullptr);
    EXPECT_EQ(hero.body->Type(), engine::BodyType::Dynamic);
    EXPECT_EQ(hero.body->Mass(), 1.0f);
    EXPECT_TRUE(hero.body->FixedRotation());
    ASSERT_NE(hero.collider, nullptr);
    EXPECT_FALSE(hero.collider->IsTrigger());
    EXPECT_EQ(hero.collider->GetShape().size, (engine::Vec2{0.4f, 0.5f}));
    EXPECT_EQ(hero.collider->Friction(), 0.0f);
    EXPECT_EQ(heroObject->Get<game::PlayerControl>(), hero.playerControl);
    EXPECT_EQ(hero.playerControl->playerStats, hero.playerStats);
    EXPECT_EQ(hero.playerStats->playerControl, hero.playerControl);
    EXPECT_EQ(hero.playerStats->shieldOfDeflectionObject, hero.shieldOfDeflectionObject);
    EXPECT_EQ(hero.playerStats->redParticleGenerator, hero.redParticleGenerator);
    EXPECT_EQ(hero.playerControl->greenParticleGenerator, hero.greenParticleGenerator);
}

TEST_F(PlayerHeroTemplateTest, EachCharacterSpriteHasItsThreeStatesAndOnlyTheChosenOneShows) {
    game::PlayerControl& control = *hero.playerControl;
    for (int chosen = 1; chosen <= 6; ++chosen) {
        SelectCharacterSprite(control, chosen);
        for (int c = 1; c <= 6; ++c) {
            EXPECT_EQ(control.characterSprite[c - 1]->ActiveSelf(), c == chosen)
                << chosen << " " << c;
        }
    }
    SelectCharacterSprite(control, 1);

    for (size_t i = 0; i < control.characterSprite.size(); ++i) {
        SCOPED_TRACE(i + 1);
        engine::SceneObject& sprite = *control.characterSprite[i];
        sprite.SetActive(true);
        auto& animation = *sprite.Get<engine::AnimationPlayer>();
        const game::CharacterAnimationNames& names = game::kCharacterAnimations[i];

        animation.Play(names.preJump);
        ASSERT_EQ(animation.CurrentState(), names.preJump);
        EXPECT_NE(sprite.Get<engine::SpriteRenderer>()->sprite, nullptr)
            << "the art has the frames";
        Frames(20);
        EXPECT_EQ(animation.CurrentState(), names.idle) << "the pre-jump ends in idle";
        Frames(50);
        EXPECT_EQ(animation.CurrentState(), names.idle) << "idle loops";
        animation.Play(names.die);
        ASSERT_EQ(animation.CurrentState(), names.die);
        Frames(50);
        EXPECT_TRUE(animation.Finished()) << "the death holds its last frame";
        sprite.SetActive(i == 0);
    }
}

TEST_F(PlayerHeroTemplateTest, EverySoundHasItsClip) {
    const game::PlayerControl& c = *hero.playerControl;
    const game::PlayerStats& s = *hero.playerStats;
    std::vector<const engine::AudioSource*> all = {
        c._jumpSoundFX, c._slimedJumpSoundFX,     c._blinkSoundFX, c.chestOpening,
        c.bookSound,    c.enterRestFloorGlassHit, c._coinGainFX,   c._slimeHitFX};
    all.insert(all.end(), c.doorIceBreak.begin(), c.doorIceBreak.end());
    all.insert(all.end(), s.hit.begin(), s.hit.end());
    all.insert(all.end(), s.glassBreak.begin(), s.glassBreak.end());
    for (const engine::AudioSource* source : all) {
        ASSERT_NE(source, nullptr);
        EXPECT_NE(source->clip, nullptr) << source->Object().Name();
    }
}

TEST_F(PlayerHeroTemplateTest, ParticlesSlimedNoticeAndShieldWork) {
    Frame();
    hero.greenParticleGenerator->Explode();
    hero.redParticleGenerator->Explode();
    EXPECT_EQ(scene->Find("Green Particle(Clone)")->Get<engine::SpriteRenderer>()->color.a,
              0.33333334f);
    EXPECT_NE(scene->Find("Red Particle(Clone)")->Get<engine::SpriteRenderer>()->sprite, nullptr);
    Frames(40);
    EXPECT_EQ(scene->Find("Green Particle(Clone)"), nullptr) << "faded out and gone";
    EXPECT_EQ(scene->Find("Red Particle(Clone)"), nullptr);
    hero.levelUpParticleGenerator->Explode();
    Frames(3);
    EXPECT_NE(scene->Find("Level Up Particle(Clone)"), nullptr);

    ASSERT_NE(hero.slimedText, nullptr);
    EXPECT_FALSE(hero.slimedText->Enabled());
    hero.playerControl->isSlimeActive = true;
    Frame();
    EXPECT_TRUE(hero.slimedText->Enabled());

    auto& shieldAnimation = *hero.shieldOfDeflectionObject->Object().Get<engine::AnimationPlayer>();
    hero.shieldOfDeflectionObject->cooldown = 10.0f;
    hero.shieldOfDeflectionObject->Discharge();
    EXPECT_EQ(shieldAnimation.CurrentState(), game::ShieldOfDeflectionObject::kFadeOutState);
    Frames(20);
    EXPECT_EQ(hero.shieldOfDeflectionObject->Object().Get<engine::SpriteRenderer>()->color.a, 0.0f);
}

}  // namespace
}  // namespace content
