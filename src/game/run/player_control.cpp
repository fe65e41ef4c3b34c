#include "game/run/player_control.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"
#include "game/inhabitants/particles/blue_particle_generator.h"
#include "game/inhabitants/particles/green_particle_generator.h"
#include "game/ports/screens.h"
#include "game/run/player_stats.h"
#include "game/tower/region_generator.h"

namespace game {

// Looked up at each call and possibly null, so callers test the result before using it.
engine::RigidBody* PlayerControl::Body() const { return Object().Get<engine::RigidBody>(); }

void PlayerControl::Start() {
    // Overwrites whatever the fields were set to before Start; Restart leaves both forces alone.
    xForce = hero_tuning::kXForce;
    yForce = hero_tuning::kYForce;
}

void PlayerControl::PhysicsTick(float) {
    for (engine::SceneObject* sprite : characterSprite) {
        REQUIRE_REF(sprite);
        if (auto* renderer = sprite->Require<engine::SpriteRenderer>())
            renderer->flipX = !directionRight;
    }
    CalculateCurrentFloor();
    CalculateLeftRightBoundaries();
}

// The slimed notice counts frame time, not physics time.
void PlayerControl::FrameTick(float dt) {
    if (isSlimeActive) timer += dt;
    // The timer goes back to zero here so that the next slime hit gets its full two seconds.
    if (timer >= kSlimedNoticeSeconds) {
        isSlimeActive = false;
        timer = 0.0f;
    }
    REQUIRE_REF(_slimedTxt);
    _slimedTxt->SetEnabled(isSlimeActive);
}

void PlayerControl::Jump(bool right) {
    REQUIRE_REF(playerStats);
    REQUIRE_REF(_jumpSoundFX);
    REQUIRE_REF(_slimedJumpSoundFX);
    REQUIRE_REF(greenParticleGenerator);
    if (playerStats->dead) return;
    const bool jumpable = right ? rightJumpable : leftJumpable;
    if (jumpable && playerStats->jumpCount >= 1) {
        JumpAnimation();
        (playerStats->slimed ? _slimedJumpSoundFX : _jumpSoundFX)->Play();
        if (engine::RigidBody* body = Body()) {
            // Old motion is cleared so that every jump has the same strength, whether the hero was
            // rising or falling.
            body->SetVelocity({0.0f, 0.0f});
            // One factor scales both directions, so a slimed jump is weaker but keeps its angle.
            const float factor = playerStats->slimed ? hero_tuning::kSlimedJumpFactor : 1.0f;
            body->AddImpulse({(right ? xForce : -xForce) * factor, yForce * factor});
        }
        playerStats->jumpCount -= 1;
        greenParticleGenerator->Explode();
    }
    inAir = true;
}

void PlayerControl::Blink(bool right) {
    REQUIRE_REF(playerStats);
    REQUIRE_REF(blueParticleGenerator);
    REQUIRE_REF(_blinkSoundFX);
    REQUIRE_REF(healerDustOfBlink);
    if (playerStats->blinkCooldownTimer != 0.0f) return;
    if (engine::RigidBody* body = Body()) body->SetVelocity({0.0f, 0.0f});
    const engine::Vec2 here = Object().Position();
    float target;
    if (right) {
        target = here.x + playerStats->blinkDistance;
        if (target > rightBoundaryX - kBlinkWallMargin) target = rightBoundaryX - kBlinkWallMargin;
    } else {
        target = here.x - playerStats->blinkDistance;
        if (target < leftBoundaryX + kBlinkWallMargin) target = leftBoundaryX + kBlinkWallMargin;
    }
    blueParticleGenerator->Explode(target);
    MoveTo(target, here.y);
    _blinkSoundFX->Play();
    playerStats->blinkCooldownTimer = playerStats->blinkCooldown;

    const auto* badge = healerDustOfBlink->Get<Badge>();
    const auto* dust = healerDustOfBlink->Get<BadgeUpgrade>();
    if (badge && badge->equipped && dust) {
        playerStats->health =
            std::min(playerStats->maxHealth,
                     playerStats->health + dust->ValueOf(badge_balance::BadgeStat::healthPerBlink));
    }
}

void PlayerControl::PlayOnActiveSprites(std::string_view CharacterAnimationNames::*state) {
    for (std::size_t i = 0; i < characterSprite.size(); ++i) {
        engine::SceneObject* sprite = characterSprite[i];
        REQUIRE_REF(sprite);
        if (!sprite->ActiveInHierarchy()) continue;
        if (auto* animation = sprite->Require<engine::AnimationPlayer>())
            animation->Play(kCharacterAnimations[i].*state);
    }
}

void PlayerControl::IdleAnimation() { PlayOnActiveSprites(&CharacterAnimationNames::idle); }
void PlayerControl::JumpAnimation() { PlayOnActiveSprites(&CharacterAnimationNames::preJump); }
void PlayerControl::DieAnimation() { PlayOnActiveSprites(&CharacterAnimationNames::die); }

void PlayerControl::CalculateCurrentFloor() {
    // Distance from y = 0 in either direction counts: y = -7 gives 7 / 3.3 = 2.12, so floor 2.
    currentFloor = static_cast<int>(std::floor(std::fabs(Object().Position().y) / kRoomHeight));
}

int FloorAtHeight(float y) {
    return static_cast<int>(std::lround(-y / PlayerControl::kRoomHeight));
}

void PlayerControl::CalculateLeftRightBoundaries() {
    REQUIRE_REF(regionGenerator);
    leftBoundaryX = regionGenerator->CalculateLeftBoundary(currentFloor);
    rightBoundaryX = regionGenerator->CalculateRightBoundary(currentFloor);
}

void PlayerControl::MoveTo(float x, float y) { Object().SetPosition({x, y}); }

void PlayerControl::Restart() {
    REQUIRE_REF(regionGenerator);
    REQUIRE_REF(playerStats);
    MoveTo(hero_tuning::kStartPosition.x, hero_tuning::kStartPosition.y);
    regionGenerator->Restart();
    playerStats->Restart();
    mantisClawGravity = hero_tuning::kMantisClawGravity;
    normalGravity = hero_tuning::kNormalGravity;
    normalDrag = hero_tuning::kNormalDrag;
    if (engine::RigidBody* body = Body()) {
        // The last run may have ended on a mantis claw, with its gravity still on the body and one
        // side blocked, so both are reset here.
        body->SetGravityScale(normalGravity);
        body->SetLinearDrag(normalDrag);
    }
    leftJumpable = true;
    rightJumpable = true;
    inAir = true;
    inLobby = false;
    CallLater(kPlaceDelay, [this] { DelayedRestart(); });
}

void PlayerControl::DelayedRestart() {
    REQUIRE_REF(uiManager);
    // The hero is placed a second time because he may have fallen or drifted during the delay. The
    // loading screen closes last, once he is back in position.
    MoveTo(hero_tuning::kStartPosition.x, hero_tuning::kStartPosition.y);
    if (engine::RigidBody* body = Body()) body->SetVelocity({0.0f, 0.0f});
    JumpAnimation();
    uiManager->CloseLoadingScreen();
}

// Unlike Restart, this leaves the hero and the tower where they are: playerStats does its part at
// once, and the idle animation follows after the delay. The jump and blink versions differ only in
// the playerStats call.
void PlayerControl::RestartStoneOfLifeHealth() {
    REQUIRE_REF(playerStats);
    playerStats->RestartStoneOfLifeHealth();
    CallLater(kPlaceDelay, [this] { DelayedRestartStoneOfLifeHealth(); });
}

void PlayerControl::RestartStoneOfLifeJump() {
    REQUIRE_REF(playerStats);
    playerStats->RestartStoneOfLifeJump();
    CallLater(kPlaceDelay, [this] { DelayedRestartStoneOfLifeJump(); });
}

void PlayerControl::RestartStoneOfLifeBlink() {
    REQUIRE_REF(playerStats);
    playerStats->RestartStoneOfLifeBlink();
    CallLater(kPlaceDelay, [this] { DelayedRestartStoneOfLifeBlink(); });
}

}  // namespace game
