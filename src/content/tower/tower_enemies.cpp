// The enemies' templates: slime (also what every slime slot of a bottom wall is made of), slime
// piece, skeleton archer and its arrow, goblin rider, skeleton shield.
//
//   Skeleton Archer     SkeletonArcher, a sound; no collider at all
//     Sprite            SpriteRenderer, AnimationPlayer (idle, attack), SkeletonArcherSprite
//     Wisp              the green light it hovers on
//   Goblin Rider        GoblinRiderMovementStopper, AnimationPlayer (the patrol), kinematic body
//     Goblin Rider      the moving part: GoblinRider, the solid wolf, the stomp trigger
//       Sprite          SpriteRenderer, AnimationPlayer (idle, sprite change)
//   Skeleton Shield     SkeletonShield
//     Skeleton Shield Aggression Bounds   a trigger over the whole room
//     Skeleton Shield   the moving part: kinematic body, the stomp trigger
//       Sprite          SpriteRenderer, AnimationPlayer (idle, run, attack), the attack flag
//       Attack Collider Right, Attack Collider Left   triggers, off until the blow
//
// A moving part is named as the hero's contact handler knows it and is a direct child of the
// root, so a stomp on it removes the whole enemy.
#include "content/tower/template_kit.h"
#include "content/tower/tower_layout.h"
#include "content/tower/tower_parts.h"
#include "content/tower/tower_sprites.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/inhabitants/enemies/arrow.h"
#include "game/inhabitants/enemies/goblin_rider.h"
#include "game/inhabitants/enemies/goblin_rider_movement_stopper.h"
#include "game/inhabitants/enemies/skeleton_archer.h"
#include "game/inhabitants/enemies/skeleton_archer_sprite.h"
#include "game/inhabitants/enemies/skeleton_shield.h"
#include "game/inhabitants/enemies/skeleton_shield_attack_started.h"
#include "game/inhabitants/enemies/slime.h"
#include "game/inhabitants/enemies/slime_piece.h"
#include "game/piece_names.h"

namespace content::parts {

namespace L = tower_layout;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr engine::Color kArrowGlow{1.0f, 0.45f, 0.25f, 0.55f};
constexpr engine::Color kWispLight{0.45f, 1.0f, 0.55f, 0.35f};
// The blow of the shield's attack: from the third frame, for its length.
constexpr float kStrikeFrom = 0.25f;
constexpr float kStrikeUntil = 0.4f;
constexpr float kEnemyVolume = 0.6f;

// On the root's "Sound" child: a new one, or the one a slime slot holds from the start.
engine::AudioSource* AddSound(SceneObject& root, const engine::Sound* clip,
                              SceneObject* holder = nullptr) {
    if (!clip) return nullptr;
    if (!holder) holder = &kit::Child(root, "Sound");
    auto& source = holder->Add<engine::AudioSource>();
    source.clip = clip;
    source.volume = kEnemyVolume;
    return &source;
}

const engine::Sprite* FirstFrame(const engine::AnimationState& state) {
    return state.frames.empty() ? nullptr : state.frames.front().sprite;
}

engine::AnimationPlayer& Animations(SceneObject& object,
                                    std::initializer_list<engine::AnimationState> states) {
    auto& player = object.Add<engine::AnimationPlayer>();
    for (const engine::AnimationState& state : states) player.AddState(state);
    player.Play(states.begin()->name);
    return player;
}

void BuildArcher(SceneObject& root, const TowerSprites& art, const engine::Template& arrow,
                 const EnemySounds& sounds) {
    auto& archer = root.Add<game::SkeletonArcher>();
    archer.arrowPrefab = arrow;
    archer.bowSound = AddSound(root, sounds.bow);
    SceneObject& wisp = kit::Child(root, "Wisp", {0.0f, L::kWispY});
    kit::AddSprite(wisp, FirstFrame(art.archerWisp), L::kWispSize, L::order::kFigure);
    kit::Loop(wisp, art.archerWisp);
    SceneObject& light = kit::Child(root, "Light", {0.0f, L::kWispY});
    kit::AddSprite(light, art.glow, {0.9f, 0.9f}, L::order::kLight, kWispLight);
    SceneObject& sprite = kit::Child(root, "Sprite");
    kit::AddSprite(sprite, FirstFrame(art.archerIdle), L::kArcherSize, L::order::kEnemy);
    Animations(sprite, {art.archerIdle, art.archerAttack});
    sprite.Add<game::SkeletonArcherSprite>().skeletonArcher = &root;
}

void BuildArrow(SceneObject& root, const TowerSprites& art, const EnemySounds& sounds) {
    auto& arrow = root.Add<game::Arrow>();
    auto& body = root.Add<engine::RigidBody>(engine::BodyType::Dynamic);
    body.SetMass(L::kArrowMass);
    body.SetGravityScale(0.0f);  // it flies straight at where the hero was
    kit::Box(root, L::kArrowCollider).SetBounciness(0.0f);
    kit::AddSprite(root, art.arrow, L::kArrowSize, L::order::kMissile);
    SceneObject& glow = kit::Child(root, "Back Glow");
    kit::AddSprite(glow, art.glow, {L::kArrowGlowSize, L::kArrowGlowSize}, L::order::kEnemy,
                   kArrowGlow);
    arrow.backGlow = engine::HandleTo(&glow);
    arrow.hitSound = AddSound(root, sounds.arrowHit);
}

void BuildRider(SceneObject& root, const TowerSprites& art) {
    auto& stopper = root.Add<game::GoblinRiderMovementStopper>();
    // The patrol: centre, right end, left end, centre, moving the rider on a straight line.
    engine::AnimationState patrol;
    patrol.name = "Goblin Rider Patrol";
    const float quarter = L::kRiderPatrolSeconds / 4.0f;
    patrol.motion.push_back({game::pieces::kGoblinRiderBody,
                             {{0.0f, {0.0f, 0.0f}},
                              {quarter, {L::kRiderPatrolReach, 0.0f}},
                              {3.0f * quarter, {-L::kRiderPatrolReach, 0.0f}},
                              {L::kRiderPatrolSeconds, {0.0f, 0.0f}}}});
    kit::Loop(root, patrol);
    root.Add<engine::RigidBody>(engine::BodyType::Kinematic);

    SceneObject& rider = kit::Child(root, game::pieces::kGoblinRiderBody);
    auto& turning = rider.Add<game::GoblinRider>();
    kit::Box(rider, L::kRiderBody, {0.0f, L::kRiderBodyY});
    kit::Box(rider, L::kRiderTrigger, {0.0f, L::kRiderTriggerY}, true);
    SceneObject& sprite = kit::Child(rider, "Sprite", {0.0f, L::kRiderSpriteY});
    turning.goblinRiderSprite =
        &kit::AddSprite(sprite, FirstFrame(art.riderPatrolIdle), L::kRiderSize, L::order::kEnemy);
    Animations(sprite, {art.riderPatrolIdle, art.riderRide});
    stopper.spriteObject = &sprite;
}

SceneObject& StrikeCollider(SceneObject& moving, const char* name, float side) {
    SceneObject& strike = kit::Child(moving, name, {side * L::kShieldStrikeX, L::kShieldStrikeY});
    kit::Box(strike, L::kShieldStrike, {}, true);
    return strike;
}

void BuildShield(SceneObject& root, const TowerSprites& art, const EnemySounds& sounds) {
    auto& shield = root.Add<game::SkeletonShield>();
    SceneObject& bounds =
        kit::Child(root, game::pieces::kShieldAggressionBounds, {0.0f, L::kShieldBoundsY});
    kit::Box(bounds, L::kShieldBounds, {}, true);
    shield.aggressionBounds = &bounds;

    SceneObject& moving = kit::Child(root, game::pieces::kSkeletonShieldBody);
    moving.Add<engine::RigidBody>(engine::BodyType::Kinematic);
    kit::Box(moving, L::kShieldTrigger, {0.0f, L::kShieldTriggerY}, true);
    shield.skeletonShieldMovement = &moving;
    SceneObject& sprite = kit::Child(moving, "Sprite", {0.0f, L::kShieldSpriteY});
    auto& renderer =
        kit::AddSprite(sprite, FirstFrame(art.shieldIdle), L::kShieldSize, L::order::kEnemy);
    auto& flag = sprite.Add<game::SkeletonShieldAttackStarted>();
    shield.skeletonShieldSprite = &sprite;
    SceneObject& right = StrikeCollider(moving, game::pieces::kAttackColliderRight, 1.0f);
    SceneObject& left = StrikeCollider(moving, game::pieces::kAttackColliderLeft, -1.0f);
    shield.attackColliderRight = &right;
    shield.attackColliderLeft = &left;
    engine::AudioSource* strikeSound = AddSound(moving, sounds.strike);

    // The attack holds the flag while it plays and opens the collider on the facing side for
    // the blow. Idle and run end any strike they cut short: the flag drops and both colliders
    // close, so an interrupted attack never leaves the shield unable to strike again.
    auto endStrike = [&flag, &right, &left] {
        flag.attackStarted = false;
        right.SetActive(false);
        left.SetActive(false);
    };
    engine::AnimationState attack = art.shieldAttack;
    attack.events = {
        {0.0f, [&flag] { flag.attackStarted = true; }},
        {kStrikeFrom,
         [&renderer, &right, &left, strikeSound] {
             (renderer.flipX ? left : right).SetActive(true);
             if (strikeSound) strikeSound->Play();
         }},
        {kStrikeUntil,
         [&right, &left] {
             right.SetActive(false);
             left.SetActive(false);
         }},
    };
    engine::AnimationState idle = art.shieldIdle;
    idle.events = {{0.0f, endStrike}};
    engine::AnimationState run = art.shieldRun;
    run.events = {{0.0f, endStrike}};
    Animations(sprite, {idle, run, attack});
}

void BuildSlime(SceneObject& slot, const TowerSprites& art, const engine::Template& piece,
                const EnemySounds& sounds) {
    auto& slime = slot.Add<game::Slime>();
    slime.slimePiecePrefab = piece;
    slime.dripSound = AddSound(slot, sounds.drip, slot.FindChild("Sound"));
    kit::AddSprite(slot, FirstFrame(art.slimeWobble), L::kSlimeSize, L::order::kHazard);
    kit::Loop(slot, art.slimeWobble);
}

}  // namespace

void AddSlime(SceneObject& slot, const Sprites& sprites, const engine::Template& piece,
              const EnemySounds& sounds) {
    BuildSlime(slot, *sprites, piece, sounds);
}

engine::Template Slime(const Sprites& sprites, const engine::Template& piece,
                       const EnemySounds& sounds) {
    return {game::pieces::kSlime, [sprites, piece, sounds](SceneObject& root) {
                BuildSlime(root, *sprites, piece, sounds);
            }};
}

engine::Template SlimePiece(const Sprites& sprites) {
    return {std::string(game::pieces::kSlimePiece.Template()), [sprites](SceneObject& root) {
                root.Add<game::SlimePiece>();
                auto& body = root.Add<engine::RigidBody>(engine::BodyType::Dynamic);
                body.SetMass(L::kSlimePieceMass);
                body.SetGravityScale(L::kSlimePieceGravityScale);
                root.Add<engine::Collider>(engine::Shape::Circle(L::kSlimePieceRadius))
                    .SetBounciness(0.0f);
                kit::AddSprite(root, sprites->slimePiece, {L::kSlimePieceSize, L::kSlimePieceSize},
                               L::order::kMissile);
            }};
}

engine::Template Arrow(const Sprites& sprites, const EnemySounds& sounds) {
    return {std::string(game::pieces::kArrow.Template()),
            [sprites, sounds](SceneObject& root) { BuildArrow(root, *sprites, sounds); }};
}

engine::Template SkeletonArcher(const Sprites& sprites, const engine::Template& arrow,
                                const EnemySounds& sounds) {
    return {std::string(game::pieces::kSkeletonArcher.Template()),
            [sprites, arrow, sounds](SceneObject& root) {
                BuildArcher(root, *sprites, arrow, sounds);
            }};
}

engine::Template GoblinRider(const Sprites& sprites) {
    return {std::string(game::pieces::kGoblinRider.Template()),
            [sprites](SceneObject& root) { BuildRider(root, *sprites); }};
}

engine::Template SkeletonShield(const Sprites& sprites, const EnemySounds& sounds) {
    return {std::string(game::pieces::kSkeletonShield.Template()),
            [sprites, sounds](SceneObject& root) { BuildShield(root, *sprites, sounds); }};
}

}  // namespace content::parts
