#include "content/hero/hero_template.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/game_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "game/inhabitants/particles/blue_particle_generator.h"
#include "game/inhabitants/particles/green_particle_generator.h"
#include "game/inhabitants/particles/red_particle_generator.h"
#include "game/inhabitants/particles/shield_of_deflection_object.h"
#include "game/progression/level_up_particle_generator.h"
#include "game/run/hero_tuning.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"

namespace content {
namespace {

// The hero as BuildHero made it inside the assembled game, in the lobby before the first run.
class PlayerHeroTemplateTest : public ::testing::Test {
protected:
    // The scene is built but not stepped, so a test sees the hero as assembled until it calls
    // Frame itself. The log is silenced first to keep the output of the build off stderr.
    PlayerHeroTemplateTest() {
        log.SetEchoToStderr(false);
        loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = 3});
        scene = loaded.scene.get();
        heroObject = scene->Find("Player");
        hero.playerControl = heroObject->Get<game::PlayerControl>();
        hero.playerStats = heroObject->Get<game::PlayerStats>();
        hero.body = heroObject->Get<engine::RigidBody>();
        hero.collider = heroObject->Get<engine::Collider>();
        hero.greenParticleGenerator = hero.playerControl->greenParticleGenerator;
        hero.blueParticleGenerator = hero.playerControl->blueParticleGenerator;
        hero.redParticleGenerator = hero.playerStats->redParticleGenerator;
        // This generator is looked up by its object's name, while the other three come from fields
        // of the hero's two components. Renaming the object breaks the fixture.
        hero.levelUpParticleGenerator =
            scene->Find("Level Up Particle Generator")->Get<game::LevelUpParticleGenerator>();
        hero.shieldOfDeflectionObject = hero.playerStats->shieldOfDeflectionObject;
        hero.slimedText = hero.playerControl->_slimedTxt;
    }

    void Frame() { scene->Step(engine::Scene::kPhysicsStep); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // The log and the store are declared before the loaded scene because the scene is given their
    // addresses. Members are destroyed in reverse order, so both outlive it.
    engine::Log log;
    engine::MemoryStore store;
    LoadedScene loaded;
    engine::Scene* scene = nullptr;
    engine::SceneObject* heroObject = nullptr;
    Hero hero;
};

// Reads the parts without stepping, so the values compared are those set while the scene was
// built.
TEST_F(PlayerHeroTemplateTest, BodyAndColliderAreTheHeros) {
    namespace tuning = game::hero_tuning;
    ASSERT_NE(hero.body, nullptr);
    EXPECT_EQ(hero.body->Type(), engine::BodyType::Dynamic);
    EXPECT_EQ(hero.body->Mass(), tuning::kMass);
    EXPECT_TRUE(hero.body->FixedRotation());
    EXPECT_EQ(hero.body->GravityScale(), tuning::kLobbyGravity) << "weightless in the lobby";
    ASSERT_NE(hero.collider, nullptr);
    EXPECT_FALSE(hero.collider->IsTrigger());
    EXPECT_EQ(hero.collider->GetShape().size, tuning::kColliderSize);
    EXPECT_EQ(hero.collider->Friction(), tuning::kFriction);
    // The two components point at each other, and both directions are checked because each is a
    // separate field.
    EXPECT_EQ(hero.playerControl->playerStats, hero.playerStats);
    EXPECT_EQ(hero.playerStats->playerControl, hero.playerControl);
    EXPECT_EQ(hero.shieldOfDeflectionObject->Object().Parent(), heroObject);
    EXPECT_EQ(hero.redParticleGenerator->Object().Parent(), heroObject);
    EXPECT_EQ(hero.greenParticleGenerator->Object().Parent(), heroObject);
    EXPECT_EQ(hero.blueParticleGenerator->Object().Parent(), heroObject);
    EXPECT_EQ(hero.levelUpParticleGenerator->Object().Parent(), heroObject);
}

// The first half tries all 36 pairs of chosen and inspected character. The second half plays the
// three states on each sprite in turn.
TEST_F(PlayerHeroTemplateTest, EachCharacterSpriteHasItsThreeStatesAndOnlyTheChosenOneShows) {
    game::PlayerControl& control = *hero.playerControl;
    for (int chosen = 1; chosen <= 6; ++chosen) {
        SelectCharacterSprite(control, chosen);
        for (int c = 1; c <= 6; ++c) {
            // Characters are numbered from 1 and the array from 0, so character 3 is at index 2.
            EXPECT_EQ(control.characterSprite[c - 1]->ActiveSelf(), c == chosen)
                << chosen << " " << c;
        }
    }
    SelectCharacterSprite(control, 1);

    for (size_t i = 0; i < control.characterSprite.size(); ++i) {
        SCOPED_TRACE(i + 1);
        engine::SceneObject& sprite = *control.characterSprite[i];
        // Choosing character 1 left the other sprites inactive, so each is switched on for its own
        // turn. The end of the loop switches it off again, except the first, which keeps the
        // selection as it was.
        sprite.SetActive(true);
        auto& animation = *sprite.Get<engine::AnimationPlayer>();
        // The same index picks the sprite and its state names, so both tables must list the
        // characters in the same order.
        const game::CharacterAnimationNames& names = game::kCharacterAnimations[i];

        animation.Play(names.preJump);
        ASSERT_EQ(animation.CurrentState(), names.preJump);
        EXPECT_NE(sprite.Get<engine::SpriteRenderer>()->sprite, nullptr)
            << "the art has the frames";
        // Twenty steps must outlast the pre-jump. The fifty after them check that idle does not
        // run out or move on to another state.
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
    // Eight single sources are listed here and the three groups are appended below, so a new sound
    // field is checked only once it is added to this list.
    std::vector<const engine::AudioSource*> all = {
        c._jumpSoundFX, c._slimedJumpSoundFX,     c._blinkSoundFX, c.chestOpening,
        c.bookSound,    c.enterRestFloorGlassHit, c._coinGainFX,   c._slimeHitFX};
    all.insert(all.end(), c.doorIceBreak.begin(), c.doorIceBreak.end());
    all.insert(all.end(), s.hit.begin(), s.hit.end());
    all.insert(all.end(), s.glassBreak.begin(), s.glassBreak.end());
    for (const engine::AudioSource* source : all) {
        // A null source ends the test here, because the next line reads through the pointer.
        ASSERT_NE(source, nullptr);
        EXPECT_NE(source->clip, nullptr) << source->Object().Name();
    }
}

TEST_F(PlayerHeroTemplateTest, ParticlesSlimedNoticeAndShieldWork) {
    Frame();
    hero.greenParticleGenerator->Explode();
    hero.redParticleGenerator->Explode();
    // The alpha is read before another step can begin the fade. The comparison is exact, and the
    // literal is the float nearest to one third.
    EXPECT_EQ(scene->Find("Green Particle(Clone)")->Get<engine::SpriteRenderer>()->color.a,
              0.33333334f);
    EXPECT_NE(scene->Find("Red Particle(Clone)")->Get<engine::SpriteRenderer>()->sprite, nullptr);
    Frames(40);
    EXPECT_EQ(scene->Find("Green Particle(Clone)"), nullptr) << "faded out and gone";
    EXPECT_EQ(scene->Find("Red Particle(Clone)"), nullptr);
    hero.levelUpParticleGenerator->Explode();
    // The level-up particle is looked for after three steps, whereas the green and red ones are
    // expected as soon as Explode returns.
    Frames(3);
    EXPECT_NE(scene->Find("Level Up Particle(Clone)"), nullptr);

    ASSERT_NE(hero.slimedText, nullptr);
    EXPECT_FALSE(hero.slimedText->Enabled());
    // Setting the flag does not show the notice by itself; the text is enabled during the next
    // step.
    hero.playerControl->isSlimeActive = true;
    Frame();
    EXPECT_TRUE(hero.slimedText->Enabled());

    auto& shieldAnimation = *hero.shieldOfDeflectionObject->Object().Get<engine::AnimationPlayer>();
    hero.shieldOfDeflectionObject->cooldown = 10.0f;
    // Discharge changes the animation state at once, so the state is read with no step between.
    // The alpha reaches zero only as the fade plays, within the twenty steps that follow.
    hero.shieldOfDeflectionObject->Discharge();
    EXPECT_EQ(shieldAnimation.CurrentState(), game::ShieldOfDeflectionObject::kFadeOutState);
    Frames(20);
    EXPECT_EQ(hero.shieldOfDeflectionObject->Object().Get<engine::SpriteRenderer>()->color.a, 0.0f);
}

}  // namespace
}  // namespace content
