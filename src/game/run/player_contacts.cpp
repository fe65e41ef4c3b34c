// The hero's contact handlers. Each kind of event has a table of (object name, operation)
// entries; the other object's name is compared exactly, "(Clone)" suffix included, with each
// entry in order. Names are distinct, so an object meets at most one entry. Objects with other
// names are ignored. Contact begin is ignored once the hero is dead; stay, end and collision
// begin are not.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_image.h"
#include "game/badges/badge.h"
#include "game/inhabitants/book.h"
#include "game/inhabitants/chest.h"
#include "game/inhabitants/enemies/skeleton_shield.h"
#include "game/inhabitants/flame_diamond.h"
#include "game/piece_names.h"
#include "game/ports/screens.h"
#include "game/progression/character_stats.h"
#include "game/progression/save_manager.h"
#include "game/progression/story_menu.h"
#include "game/run/door_drop.h"
#include "game/run/hero_tuning.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/run/random_sound.h"
#include "game/tower/region_generator.h"

namespace game {

namespace {

constexpr float kHeartHealth = 3.0f;
constexpr int kCoinReward = 10;
constexpr int kFloorsPerBook = 10;  // story books lie on the rest floors 10, 20, … 100
constexpr float kStompBounce = 5.0f;
constexpr float kDroppedCoinBelow = 0.07f;

// Damage of each hazard and enemy part.
constexpr float kGoblinRiderDamage = 4.0f;
constexpr float kThornDamage = 3.0f;
constexpr float kSkeletonShieldDamage = 0.5f;
constexpr float kShieldAttackDamage = 2.0f;
constexpr float kArrowDamage = 2.5f;
constexpr float kSlimePieceDamage = 0.33f;
// The push of the right-hand attack collider; the left-hand one negates x and keeps the upward
// part.
constexpr engine::Vec2 kShieldAttackPush{5.0f, 6.0f};

// Destroys the whole scene object, not just its collider, so a handler must finish with the
// object's components and position before calling this.
void Remove(engine::SceneObject& object) { object.GetScene().Destroy(object); }

}  // namespace

const std::array<PlayerControl::ContactEntry, 20>& PlayerControl::ContactBeginTable() {
    static const std::array<ContactEntry, 20> table{{
        {pieces::kChest.Clone(), &PlayerControl::TouchChest},
        {pieces::kMerchant.Clone(), &PlayerControl::TouchMerchant},
        {pieces::kHeart, &PlayerControl::TouchHeart},
        {pieces::kDoor, &PlayerControl::TouchDoor},
        {pieces::kRestFloor.Clone(), &PlayerControl::EnterRestFloor},
        {pieces::kMantisClaw, &PlayerControl::GrabMantisClaw},
        {pieces::kJumpCountRestart, &PlayerControl::TouchJumpCountRestart},
        {pieces::kAmuletTrigger, &PlayerControl::TurnAmuletSign},
        {pieces::kGoblinRiderBody, &PlayerControl::TouchGoblinRider},
        {pieces::kThorn, &PlayerControl::TouchThorn},
        {pieces::kShieldAggressionBounds, &PlayerControl::EnterSkeletonShieldBounds},
        {pieces::kSkeletonShieldBody, &PlayerControl::TouchSkeletonShield},
        {pieces::kAttackColliderRight, &PlayerControl::TouchAttackColliderRight},
        {pieces::kAttackColliderLeft, &PlayerControl::TouchAttackColliderLeft},
        {pieces::kRoomCoin.Clone(), &PlayerControl::TouchSmallCoin},
        {pieces::kCrystal, &PlayerControl::TouchCrystal},
        {pieces::kBook, &PlayerControl::TouchBook},
        {pieces::kMaxHealthUpgrade.Clone(), &PlayerControl::TouchMaxHealthUpgrade},
        {pieces::kStompCoin.Clone(), &PlayerControl::TouchCoin},
        {pieces::kMaxJumpCountUpgrade.Clone(), &PlayerControl::TouchMaxJumpCountUpgrade},
    }};
    return table;
}

const std::array<PlayerControl::ContactEntry, 2>& PlayerControl::ContactStayTable() {
    static const std::array<ContactEntry, 2> table{{
        {pieces::kMantisClaw, &PlayerControl::SlideOnMantisClaw},
        {pieces::kAmuletTrigger, &PlayerControl::TurnAmuletSign},
    }};
    return table;
}

const std::array<PlayerControl::ContactEntry, 3>& PlayerControl::ContactEndTable() {
    static const std::array<ContactEntry, 3> table{{
        {pieces::kMantisClaw, &PlayerControl::LeaveMantisClaw},
        {pieces::kRestFloor.Clone(), &PlayerControl::LeaveRestFloor},
        {pieces::kShieldAggressionBounds, &PlayerControl::LeaveSkeletonShieldBounds},
    }};
    return table;
}

const std::array<PlayerControl::ContactEntry, 2>& PlayerControl::CollisionBeginTable() {
    static const std::array<ContactEntry, 2> table{{
        {pieces::kArrow.Clone(), &PlayerControl::HitByArrow},
        {pieces::kSlimePiece.Clone(), &PlayerControl::HitBySlimePiece},
    }};
    return table;
}

// playerStats is checked here once for all four tables, which is why the handlers use it without a
// check of their own. A new handler that is called from elsewhere would need one.
void PlayerControl::Dispatch(std::string_view name, engine::Collider& other,
                             const ContactEntry* first, std::size_t count) {
    REQUIRE_REF(playerStats);
    for (const ContactEntry* entry = first; entry != first + count; ++entry) {
        if (entry->name == name) {
            (this->*(entry->handler))(other);
            return;
        }
    }
}

void PlayerControl::ContactBegin(engine::Collider& other) {
    // Checked ahead of Dispatch because the next line already reads it.
    REQUIRE_REF(playerStats);
    if (playerStats->dead) return;
    const auto& table = ContactBeginTable();
    Dispatch(other.Object().Name(), other, table.data(), table.size());
}

void PlayerControl::ContactStay(engine::Collider& other) {
    const auto& table = ContactStayTable();
    Dispatch(other.Object().Name(), other, table.data(), table.size());
}

// Running this for a dead hero as well means that gravity, the jump flags and the music are still
// restored when a contact ends after death.
void PlayerControl::ContactEnd(engine::Collider& other) {
    const auto& table = ContactEndTable();
    Dispatch(other.Object().Name(), other, table.data(), table.size());
}

void PlayerControl::CollisionBegin(const engine::Collision& collision) {
    // A collision can come without a collider on the other side; there is then no name to look up.
    if (!collision.other) return;
    const auto& table = CollisionBeginTable();
    Dispatch(collision.other->Object().Name(), *collision.other, table.data(), table.size());
}

// Called through CallLater, some time after TouchChest has returned, so it checks uiManager again.
void PlayerControl::OpenChestMenuDelay() {
    REQUIRE_REF(uiManager);
    uiManager->OpenChestMenu();
}

// --- contact begin ---

void PlayerControl::TouchChest(engine::Collider& other) {
    REQUIRE_REF(uiManager);
    REQUIRE_REF(chestOpening);
    uiManager->FreezeRun();
    chestOpening->Play();
    if (auto* chest = other.Object().Get<Chest>()) chest->CrackChest();
    REQUIRE_REF(playerStats);
    ++playerStats->tally.chests;
    CallLater(kChestMenuDelay, [this] { OpenChestMenuDelay(); });
}

void PlayerControl::TouchMerchant(engine::Collider& other) {
    REQUIRE_REF(uiManager);
    REQUIRE_REF(playerStats);
    ++playerStats->tally.merchants;
    uiManager->OpenMerchantMenu();
    Remove(other.Object());
}

void PlayerControl::TouchHeart(engine::Collider& other) {
    REQUIRE_REF(uiManager);
    uiManager->OpenStreakMenu();
    playerStats->UpdateStreak();
    playerStats->IncreaseHealthBy(kHeartHealth);
    playerStats->GainCoin(playerStats->streakCount);
    playerStats->score += 1;
    if (auto* diamond = other.Object().Get<FlameDiamond>()) diamond->Explode();
    Remove(other.Object());
}

void PlayerControl::TouchDoor(engine::Collider& other) {
    REQUIRE_REF(characterStats);
    REQUIRE_REF(_doorBreakFX);
    // The door's trigger spans its gap exactly: the hole the hero falls through.
    if (engine::RigidBody* body = Body()) {
        const engine::Shape& gap = other.GetShape();
        const float gapX = other.Object().Position().x + gap.offset.x;
        const engine::Vec2 at = Object().Position();
        const door_drop::Drop drop =
            door_drop::IntoTheHole(at.x, body->Velocity(), hero_tuning::kColliderSize.x / 2.0f,
                                   gapX - gap.size.x / 2.0f, gapX + gap.size.x / 2.0f);
        Object().SetPosition({drop.x, at.y});
        body->SetVelocity(drop.velocity);
    }
    Remove(other.Object());
    PlayOneOf(GetScene().Random().cosmetic, doorIceBreak);
    _doorBreakFX->Play();
    characterStats->IncreaseEXP();
}

void PlayerControl::EnterRestFloor(engine::Collider&) {
    REQUIRE_REF(regionGenerator);
    REQUIRE_REF(enterRestFloorGlassHit);
    REQUIRE_REF(gamePlayMusic);
    playerStats->onRestFloor = true;
    // The hero is still in the upper half of the rest floor, one above its number.
    regionGenerator->GenerateSubRegion(currentFloor + 1);
    enterRestFloorGlassHit->Play();
    gamePlayMusic->Pause();
}

void PlayerControl::GrabMantisClaw(engine::Collider& other) {
    // Only the vertical speed is stopped, so the hero hangs for a moment but keeps his sideways
    // motion; SlideOnMantisClaw then sets the gravity as he starts to move again.
    if (engine::RigidBody* body = Body()) body->SetVelocity({body->Velocity().x, 0.0f});
    const float clawX = other.Object().Position().x;
    const float heroX = Object().Position().x;
    // The side the claw is on is closed to jumps, so the hero can only leap away from it. With the
    // claw at x = -2 and the hero at -1.5, the left jump is blocked until LeaveMantisClaw; at
    // equal x neither side is.
    if (clawX < heroX) leftJumpable = false;
    if (clawX > heroX) rightJumpable = false;
    TouchJumpCountRestart(other);
}

void PlayerControl::TouchJumpCountRestart(engine::Collider&) {
    // jumpCount holds the jumps still left, so landing sets it to the maximum and not to zero.
    playerStats->jumpCount = playerStats->maxJumpCount;
    inAir = false;
    IdleAnimation();
}

// Listed for both begin and stay, so the sign flips as soon as the hero passes the trigger. A
// trigger to his right mirrors the sign with x scale -1; equal x counts as left.
void PlayerControl::TurnAmuletSign(engine::Collider& other) {
    REQUIRE_REF(amuletOfTrueSightSign);
    const bool triggerRight = other.Object().Position().x > Object().Position().x;
    amuletOfTrueSightSign->Object().SetLocalScale(triggerRight ? engine::Vec2{-1.0f, 1.0f}
                                                               : engine::Vec2{1.0f, 1.0f});
}

void PlayerControl::TouchGoblinRider(engine::Collider& other) {
    REQUIRE_REF(_goblinHitFX);
    // The stomp is tried first because it replaces the hit: when it succeeds, the hero takes no
    // damage and no hit sound plays.
    if (Stomp(other)) return;
    playerStats->TakeDamage(kGoblinRiderDamage, "Goblin Rider");
    _goblinHitFX->Play();
}

void PlayerControl::TouchThorn(engine::Collider&) {
    playerStats->TakeDamage(kThornDamage, "Thorn");
}

void PlayerControl::EnterSkeletonShieldBounds(engine::Collider& other) {
    SetShieldAggroed(other, true);
}

void PlayerControl::TouchSkeletonShield(engine::Collider& other) {
    if (!Stomp(other)) playerStats->TakeDamage(kSkeletonShieldDamage, "Skeleton Shield");
}

void PlayerControl::TouchAttackColliderRight(engine::Collider&) {
    // The impulse adds to the speed the hero already has, unlike a jump or a stomp, which zero it
    // first.
    if (engine::RigidBody* body = Body()) body->AddImpulse(kShieldAttackPush);
    // The same source name is given as for touching the shield's body, so the two kinds of hit
    // cannot be told apart by name.
    playerStats->TakeDamage(kShieldAttackDamage, "Skeleton Shield");
}

void PlayerControl::TouchAttackColliderLeft(engine::Collider&) {
    if (engine::RigidBody* body = Body())
        body->AddImpulse({-kShieldAttackPush.x, kShieldAttackPush.y});
    playerStats->TakeDamage(kShieldAttackDamage, "Skeleton Shield");
}

void PlayerControl::TouchSmallCoin(engine::Collider& other) {
    REQUIRE_REF(_coinGainFX);
    playerStats->GainCoin(GetScene().Random().gameplay.Range(2, 5));
    _coinGainFX->Play();
    Remove(other.Object());
}

// Crystal is gained only through the chest menu: the pickup just disappears.
void PlayerControl::TouchCrystal(engine::Collider& other) { Remove(other.Object()); }

// The book of floor 10·N is story book N; only its first taking, in any run, is written.
void PlayerControl::TouchBook(engine::Collider& other) {
    REQUIRE_REF(storyMenu);
    REQUIRE_REF(bookSound);
    if (const auto* found = other.Object().Get<Book>()) {
        const int floorNum = found->bookFloorNum;
        if (floorNum % kFloorsPerBook == 0) storyMenu->MarkBookTaken(floorNum / kFloorsPerBook);
        if (floorNum == kFloorsPerBook) GetScene().GetLog().Info("Book 1 Taken.");
    }
    playerStats->book += 1;
    bookSound->Play();
    Remove(other.Object());
}

void PlayerControl::TouchMaxHealthUpgrade(engine::Collider& other) {
    playerStats->IncreaseMaxHealth();
    Remove(other.Object());
}

void PlayerControl::TouchCoin(engine::Collider& other) {
    playerStats->GainCoin(kCoinReward);
    Remove(other.Object());
}

void PlayerControl::TouchMaxJumpCountUpgrade(engine::Collider& other) {
    playerStats->IncreaseMaxJumpCount();
    Remove(other.Object());
}

bool PlayerControl::Stomp(engine::Collider& enemyPart) {
    REQUIRE_REF_OR(bootsOfWarrior, false);
    REQUIRE_REF_OR(coinPrefab.build, false);
    REQUIRE_REF_OR(regionGenerator, false);
    REQUIRE_REF_OR(playerStats, false);
    engine::RigidBody* body = Body();
    const engine::Vec2 part = enemyPart.Object().Position();
    const bool above = Object().Position().y > part.y + kStompHeight;
    const bool falling = body && body->Velocity().y < 0.0f;
    const Badge* boots = bootsOfWarrior->Get<Badge>();
    if (!above || !falling || !boots || !boots->equipped) return false;

    // The part belongs to an enemy object; a part without one is the whole enemy.
    engine::SceneObject* enemy = enemyPart.Object().Parent();
    Remove(enemy ? *enemy : enemyPart.Object());
    body->SetVelocity({0.0f, 0.0f});
    body->AddImpulse({0.0f, kStompBounce});
    ++playerStats->tally.stomps;
    // A child of the region, so that it goes with the tower at the next run start.
    GetScene().Clone(coinPrefab, {part.x, part.y - kDroppedCoinBelow},
                     regionGenerator->region.Get());
    return true;
}

// --- contact stay and end ---

void PlayerControl::SlideOnMantisClaw(engine::Collider&) {
    engine::RigidBody* body = Body();
    if (!body) return;
    const float vy = body->Velocity().y;
    // Falling uses the claw's own gravity and rising the normal one. At exactly zero, as just
    // after the grab, the scale is left as it was.
    if (vy < 0.0f) body->SetGravityScale(mantisClawGravity);
    if (vy > 0.0f) body->SetGravityScale(normalGravity);
}

// Undoes both the blocked side from GrabMantisClaw and the gravity from SlideOnMantisClaw,
// whichever side the claw was on.
void PlayerControl::LeaveMantisClaw(engine::Collider&) {
    if (engine::RigidBody* body = Body()) body->SetGravityScale(normalGravity);
    leftJumpable = true;
    rightJumpable = true;
}

void PlayerControl::LeaveRestFloor(engine::Collider& other) {
    REQUIRE_REF(gamePlayMusic);
    playerStats->onRestFloor = false;
    Remove(other.Object());
    gamePlayMusic->UnPause();
}

void PlayerControl::LeaveSkeletonShieldBounds(engine::Collider& other) {
    SetShieldAggroed(other, false);
}

// The bounds are a direct child of the shield's root.
void PlayerControl::SetShieldAggroed(engine::Collider& bounds, bool aggroed) {
    // Bounds without a parent, or whose parent has no SkeletonShield, are ignored.
    engine::SceneObject* root = bounds.Object().Parent();
    if (auto* shield = root ? root->Get<SkeletonShield>() : nullptr) shield->aggroed = aggroed;
}

// --- collision begin ---

void PlayerControl::HitByArrow(engine::Collider&) {
    playerStats->TakeDamage(kArrowDamage, "Arrow");
}

void PlayerControl::HitBySlimePiece(engine::Collider&) {
    REQUIRE_REF(_slimeHitFX);
    // This drives only the on-screen notice, which FrameTick hides again; slimed below is the
    // state that weakens jumps. The two run on separate timers.
    isSlimeActive = true;
    playerStats->TakeDamage(kSlimePieceDamage, "Slime");
    playerStats->slimed = true;
    _slimeHitFX->Play();
    // Set to the full cooldown at every hit, so repeated hits renew the time and do not add up.
    playerStats->slimedCooldownTimer = playerStats->slimedCooldown;
    // Every extra jump is lost and the budget refilled to its permanent size.
    playerStats->maxJumpCount = playerStats->initialJumpCount;
    // With an initial count of 2 and a maximum raised to 4, both values end at 2, so a hero with
    // no jumps left gets two back.
    playerStats->jumpCount = playerStats->initialJumpCount;
}

}  // namespace game
