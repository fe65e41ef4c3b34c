// Builds the hero. The object tree:
//   <hero>                     RigidBody, Collider (solid box), PlayerControl, PlayerStats
//     playerSprite … playerSpritePurple   SpriteRenderer + AnimationPlayer, one active
//     Shield of Deflection     SpriteRenderer + AnimationPlayer + ShieldOfDeflectionObject
//     Green/Blue/Red/Level Up Particle Generator
//     Sounds                   one child per AudioSource
// None of the children has a collider, so the box stays the body's only fixture.
//
// The slimed notice is a UIText on the HUD canvas rather than a world-space text (the engine
// draws text only on canvases): the camera keeps the hero at the centre of the view, so the
// notice sits just above the canvas centre, over the hero's head.
#include "content/hero/hero_template.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/audio/sound_bank.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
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

namespace tuning = game::hero_tuning;

// The drawn size of all six looks. Collisions use tuning::kColliderSize instead, so a change here
// alters only the picture.
constexpr engine::Vec2 kSpriteSize{0.5f, 0.6f};
constexpr int kHeroSortingOrder = 10;
// Frames asks the art for every number from 0 to count − 1, for each of the six characters, so
// raising a count needs a new sprite per character.
constexpr int kIdleFrames = 4;
constexpr int kPreJumpFrames = 3;
constexpr int kDieFrames = 6;
// One idle round lasts 4 × 0.15 = 0.6 s, the pre-jump 3 × 0.08 = 0.24 s and the death 6 × 0.12 =
// 0.72 s.
constexpr float kIdleFrameSeconds = 0.15f;
constexpr float kPreJumpFrameSeconds = 0.08f;
constexpr float kDieFrameSeconds = 0.12f;

// The object names of the six sprite objects, by character number − 1.
constexpr std::array<const char*, game::kCharacterSpriteCount> kSpriteObjectNames{
    "playerSprite",         "playerSpriteGreen", "playerSpriteBlue",
    "playerSpriteMerchant", "playerSpriteRed",   "playerSpritePurple",
};

// Falls back to character 1 rather than to the nearest number: 0 and 7 both give 1. This keeps
// character − 1 a valid index into the six-entry arrays.
int ValidCharacter(int character) {
    return character >= 1 && character <= game::kCharacterSpriteCount ? character : 1;
}

// Sprite names count from 0: character 2 with kind "idle" and count 4 gives hero2_idle_0 …
// hero2_idle_3. Each frame is shown equally long.
std::vector<engine::AnimationFrame> Frames(const Art& art, int character, const char* kind,
                                           int count, float seconds) {
    std::vector<engine::AnimationFrame> frames;
    const std::string prefix = "hero" + std::to_string(character) + "_" + kind + "_";
    for (int i = 0; i < count; ++i)
        frames.push_back({art.Get(prefix + std::to_string(i)), seconds});
    return frames;
}

// Makes one look as a child of the hero. The character must already be 1 … 6, because it indexes
// the name tables unchecked. The renderer gets no sprite here; the sprites come with the animation
// frames.
engine::SceneObject& AddCharacterSprite(engine::SceneObject& hero, const Art& art, int character) {
    const auto index = static_cast<std::size_t>(character - 1);
    const game::CharacterAnimationNames& names = game::kCharacterAnimations[index];
    engine::SceneObject& object = hero.GetScene().CreateObject(kSpriteObjectNames[index], &hero);
    auto& renderer = object.Add<engine::SpriteRenderer>();
    renderer.size = kSpriteSize;
    renderer.sortingOrder = kHeroSortingOrder;
    auto& animation = object.Add<engine::AnimationPlayer>();
    animation.AddState({std::string(names.idle),
                        Frames(art, character, "idle", kIdleFrames, kIdleFrameSeconds),
                        true,
                        {},
                        {}});
    // The pre-jump plays once and names idle as the state to follow, so nobody has to switch the
    // hero back after a jump.
    animation.AddState({std::string(names.preJump),
                        Frames(art, character, "prejump", kPreJumpFrames, kPreJumpFrameSeconds),
                        false,
                        {},
                        std::string(names.idle)});
    // Names no following state, so unlike the pre-jump the death does not lead back to idle by
    // itself.
    animation.AddState({std::string(names.die),
                        Frames(art, character, "die", kDieFrames, kDieFrameSeconds),
                        false,
                        {},
                        {}});
    animation.Play(names.idle);
    return object;
}

// The clip name serves as the child's object name too. The returned pointer is for wiring only;
// the source belongs to its scene object.
engine::AudioSource* AddSound(engine::SceneObject& sounds, const SoundBank& bank,
                              const std::string& clip) {
    engine::SceneObject& object = sounds.GetScene().CreateObject(clip, &sounds);
    auto& source = object.Add<engine::AudioSource>();
    source.clip = bank.Get(clip);
    return &source;
}

// The array's own size decides how many clips are fetched, and the clip numbers start at 1: an
// array of three with the stem "hit_" takes hit_1, hit_2 and hit_3. Enlarging such an array
// therefore needs more clips in the sound bank.
template <std::size_t N>
void AddNumberedSounds(std::array<engine::AudioSource*, N>& into, engine::SceneObject& sounds,
                       const SoundBank& bank, const std::string& stem) {
    for (std::size_t i = 0; i < N; ++i)
        into[i] = AddSound(sounds, bank, stem + std::to_string(i + 1));
}

// The charged shield is a pale ring of light round the hero; the fade-out dims it to nothing
// over 0.3 s and holds it hidden until the recharge brings the idle state back.
game::ShieldOfDeflectionObject& AddShield(engine::SceneObject& hero, const Art& art) {
    engine::SceneObject& object = hero.GetScene().CreateObject("Shield of Deflection", &hero);
    auto& renderer = object.Add<engine::SpriteRenderer>();
    renderer.sprite = art.Get("glow");
    renderer.size = {0.9f, 0.9f};
    renderer.color = palette::kShieldRing;
    renderer.sortingOrder = kHeroSortingOrder + 1;
    renderer.SetEnabled(false);  // shown while the badge is carried
    auto& animation = object.Add<engine::AnimationPlayer>();
    const engine::Sprite* glow = art.Get("glow");
    engine::SpriteRenderer* tint = &renderer;
    // Makes the callbacks that set the ring's alpha. They run long after this function has
    // returned, so they hold copies of the pointer and the value, not references to locals. The
    // renderer they point at sits on the same object as the animation.
    const auto alphaAt = [tint](float alpha) { return [tint, alpha] { tint->color.a = alpha; }; };
    // The event at time 0 restores the alpha to 0.45; without it a recharged shield would stay at
    // the 0 the fade-out left behind.
    animation.AddState({game::ShieldOfDeflectionObject::kIdleState,
                        {{glow, 1.0f}},
                        true,
                        {{0.0f, alphaAt(0.45f)}},
                        {}});
    // The three frames show the same sprite and serve only to give the state its 0.3 s. The
    // dimming comes from the events, in steps of 0.3, 0.15, 0.05 and 0, the last one exactly at
    // the end of the third frame; change frame lengths and event times together.
    animation.AddState({game::ShieldOfDeflectionObject::kFadeOutState,
                        {{glow, 0.1f}, {glow, 0.1f}, {glow, 0.1f}},
                        false,
                        {{0.0f, alphaAt(0.3f)},
                         {0.1f, alphaAt(0.15f)},
                         {0.2f, alphaAt(0.05f)},
                         {0.3f, alphaAt(0.0f)}},
                        {}});
    animation.Play(game::ShieldOfDeflectionObject::kIdleState);
    return object.Add<game::ShieldOfDeflectionObject>();
}

engine::UIText* AddSlimedNotice(engine::SceneObject& canvas) {
    engine::SceneObject& object = canvas.GetScene().CreateObject("Slimed Text", &canvas);
    auto& rect = object.Add<engine::UIRect>();
    // Both anchors sit at the middle of the canvas, so the position below is an offset from its
    // centre.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.anchoredPosition = {0.0f, 120.0f};
    rect.sizeDelta = {400.0f, 64.0f};
    auto& text = object.Add<engine::UIText>();
    text.text = "SLIMED!";
    text.color = palette::kSlimedText;
    text.fontSize = 44.0f;
    text.bold = true;
    // Starts hidden by switching off the text component, not the object, so showing the notice
    // means enabling the component.
    text.SetEnabled(false);
    return &text;
}

// The position is relative to the hero, so the generator travels with it. The component type is
// named by the caller, which gets it back to fill in its templates.
template <class Generator>
Generator& AddGenerator(engine::SceneObject& hero, const char* name, engine::Vec2 localPosition) {
    engine::SceneObject& object = hero.GetScene().CreateObject(name, &hero);
    object.SetLocalPosition(localPosition);
    return object.Add<Generator>();
}

}  // namespace

Hero BuildHero(engine::SceneObject& hero, const Art& art, const SoundBank& sounds,
               engine::SceneObject* hudCanvas, int character) {
    engine::Scene& scene = hero.GetScene();
    Hero built;

    // AddHeroBody adds the collider as well but returns only the body, so the collider is looked
    // up on the object afterwards.
    built.body = &AddHeroBody(hero);
    built.collider = hero.Get<engine::Collider>();

    // Both components have to exist before either can be pointed at the other.
    auto& control = hero.Add<game::PlayerControl>();
    auto& stats = hero.Add<game::PlayerStats>();
    built.playerControl = &control;
    built.playerStats = &stats;
    control.playerStats = &stats;
    stats.playerControl = &control;

    // Character c goes into slot c − 1, the same mapping SelectCharacterSprite reads.
    for (int c = 1; c <= game::kCharacterSpriteCount; ++c) {
        control.characterSprite[static_cast<std::size_t>(c - 1)] =
            &AddCharacterSprite(hero, art, c);
    }
    // Has to follow the loop, since it switches only the objects it finds in the slots. From here
    // on one look is active.
    SelectCharacterSprite(control, ValidCharacter(character));

    built.shieldOfDeflectionObject = &AddShield(hero, art);
    stats.shieldOfDeflectionObject = built.shieldOfDeflectionObject;

    // The jump puff starts at the hero's feet; the others at its centre.
    built.greenParticleGenerator = &AddGenerator<game::GreenParticleGenerator>(
        hero, "Green Particle Generator", {0.0f, -0.25f});
    built.blueParticleGenerator =
        &AddGenerator<game::BlueParticleGenerator>(hero, "Blue Particle Generator", {});
    built.redParticleGenerator =
        &AddGenerator<game::RedParticleGenerator>(hero, "Red Particle Generator", {});
    built.levelUpParticleGenerator =
        &AddGenerator<game::LevelUpParticleGenerator>(hero, "Level Up Particle Generator", {});
    // Variant v fills slot v − 1. Size grows with every variant, from 0.06 to 0.115, while the
    // shade runs from 1.0 down to 0.85 and starts again at variant 7.
    for (int v = 1; v <= 12; ++v) {
        const auto i = static_cast<std::size_t>(v - 1);
        built.greenParticleGenerator->greenParticle[i] = GreenParticleTemplate(art, v);
        // The blue generator takes the purple templates, which in turn draw the sprite
        // "particle_blue".
        built.blueParticleGenerator->purpleParticle[i] = PurpleParticleTemplate(art, v);
        built.redParticleGenerator->redParticle[i] = RedParticleTemplate(art, v);
    }
    built.levelUpParticleGenerator->levelUpParticle = LevelUpParticleTemplate(art);
    // The level-up generator is handed to neither component; it leaves only through the returned
    // Hero.
    control.greenParticleGenerator = built.greenParticleGenerator;
    control.blueParticleGenerator = built.blueParticleGenerator;
    stats.redParticleGenerator = built.redParticleGenerator;

    engine::SceneObject& soundRoot = scene.CreateObject("Sounds", &hero);
    control._jumpSoundFX = AddSound(soundRoot, sounds, "jump");
    control._slimedJumpSoundFX = AddSound(soundRoot, sounds, "jump_slimed");
    control._blinkSoundFX = AddSound(soundRoot, sounds, "blink");
    // The numbered door_break_ clips are separate from the single "door_break" clip that
    // _doorBreakFX gets below.
    AddNumberedSounds(control.doorIceBreak, soundRoot, sounds, "door_break_");
    control.chestOpening = AddSound(soundRoot, sounds, "chest_open");
    control.bookSound = AddSound(soundRoot, sounds, "book");
    control.enterRestFloorGlassHit = AddSound(soundRoot, sounds, "rest_glass");
    control._coinGainFX = AddSound(soundRoot, sounds, "coin_gain");
    control._slimeHitFX = AddSound(soundRoot, sounds, "slime_hit");
    control._doorBreakFX = AddSound(soundRoot, sounds, "door_break");
    control._goblinHitFX = AddSound(soundRoot, sounds, "goblin_hit");
    AddNumberedSounds(stats.hit, soundRoot, sounds, "hit_");
    AddNumberedSounds(stats.glassBreak, soundRoot, sounds, "glass_break_");

    // Without a canvas slimedText stays null, and the player control is given that null too.
    if (hudCanvas) built.slimedText = AddSlimedNotice(*hudCanvas);
    control._slimedTxt = built.slimedText;
    return built;
}

engine::RigidBody& AddHeroBody(engine::SceneObject& hero) {
    // Weightless until the first run start gives it its gravity, so it waits in the lobby.
    auto& body = hero.Add<engine::RigidBody>(engine::BodyType::Dynamic);
    body.SetMass(tuning::kMass);
    // Without this, a dynamic box could be tipped over by an off-centre contact, and the sprites,
    // being its children, would tilt with it.
    body.SetFixedRotation(true);
    body.SetGravityScale(tuning::kLobbyGravity);
    body.SetLinearDrag(tuning::kNormalDrag);
    // Size, friction and bounce come from the tuning values, independent of the sprite, so every
    // look moves alike.
    auto& collider = hero.Add<engine::Collider>(engine::Shape::Box(tuning::kColliderSize));
    collider.SetFriction(tuning::kFriction);
    collider.SetBounciness(tuning::kBounciness);
    return body;
}

// Sets all six objects instead of swapping two, so the outcome does not depend on which was active
// before. With 9, slot 0 becomes active and slots 1 … 5 inactive. Empty slots are skipped.
void SelectCharacterSprite(game::PlayerControl& playerControl, int character) {
    const int chosen = ValidCharacter(character);
    for (int c = 1; c <= game::kCharacterSpriteCount; ++c) {
        if (engine::SceneObject* sprite =
                playerControl.characterSprite[static_cast<std::size_t>(c - 1)]) {
            sprite->SetActive(c == chosen);
        }
    }
}

}  // namespace content
