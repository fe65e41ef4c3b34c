#include "game/run/player_control.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge.h"
#include "game/badges/healer_dust_of_blink.h"
#include "game/inhabitants/particles/blue_particle_generator.h"
#include "game/inhabitants/particles/green_particle_generator.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"
#include "game/tower/region_generator.h"

namespace game {

engine::RigidBody* PlayerControl::Body() const { return Object().Get<engine::RigidBody>(); }

void PlayerControl::Start() {
    xForce = 5.0f;
    yForce = 7.0f;
}

void PlayerControl::PhysicsTick(float) {
    for (engine::SceneObject* sprite : characterSprite) {
        if (!sprite) continue;
        if (auto* renderer = sprite->Get<engine::SpriteRenderer>())
            renderer->flipX = !directionRight;
    }
    CalculateCurrentFloor();
    CalculateLeftRightBoundaries();
}

// The slimed notice counts frame time, not physics time.
void PlayerControl::FrameTick(float dt) {
    if (isSlimeActive) timer += dt;
    if (timer >= kSlimedNoticeSeconds) {
        isSlimeActive = false;
        timer = 0.0f;
    }
    if (_slimedTxt) _slimedTxt->SetEnabled(isSlimeActive);
}

void PlayerControl::Jump(bool right) {
    if (!playerStats || playerStats->dead) return;
    const bool jumpable = right ? rightJumpable : leftJumpable;
    if (jumpable && playerStats->jumpCount >= 1) {
        JumpAnimation();
        engine::AudioSource* sound = playerStats->slimed ? _slimedJumpSoundFX : _jumpSoundFX;
        if (sound) sound->Play();
        if (engine::RigidBody* body = Body()) {
            body->SetVelocity({0.0f, 0.0f});
            const float factor = playerStats->slimed ? 0.5f : 1.0f;
            body->AddImpulse({(right ? xForce : -xForce) * factor, yForce * factor});
        }
        playerStats->jumpCount -= 1;
        if (greenParticleGenerator) greenParticleGenerator->Explode();
    }
    inAir = true;
}

void PlayerControl::Blink(bool right) {
    if (!playerStats || playerStats->blinkCooldownTimer != 0.0f) return;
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
    if (blueParticleGenerator) blueParticleGenerator->Explode(target);
    MoveTo(target, here.y);
    if (_blinkSoundFX) _blinkSoundFX->Play();
    playerStats->blinkCooldownTimer = playerStats->blinkCooldown;

    if (!healerDustOfBlink) return;
    const auto* badge = healerDustOfBlink->Get<Badge>();
    const auto* dust = healerDustOfBlink->Get<HealerDustOfBlink>();
    if (badge && badge->equipped && dust) {
        playerStats->health = std::min(playerStats->maxHealth,
                                       playerStats->health + dust->healerDustOfBlinkContribution);
    }
}

void PlayerControl::PlayOnActiveSprites(std::string_view CharacterAnimationNames::*state) {
    for (std::size_t i = 0; i < characterSprite.size(); ++i) {
        engine::SceneObject* sprite = characterSprite[i];
        if (!sprite || !sprite->ActiveInHierarchy()) continue;
        if (auto* animation = sprite->Get<engine::AnimationPlayer>())
            animation->Play(kCharacterAnimations[i].*state);
    }
}

void PlayerControl::IdleAnimation() { PlayOnActiveSprites(&CharacterAnimationNames::idle); }
void PlayerControl::JumpAnimation() { PlayOnActiveSprites(&CharacterAnimationNames::preJump); }
void PlayerControl::DieAnimation() { PlayOnActiveSprites(&CharacterAnimationNames::die); }

void PlayerControl::CalculateCurrentFloor() {
    currentFloor = static_cast<int>(std::floor(std::fabs(Object().Position().y) / kRoomHeight));
}

void PlayerControl::CalculateLeftRightBoundaries() {
    if (!regionGenerator) return;
    leftBoundaryX = regionGenerator->CalculateLeftBoundary(currentFloor);
    rightBoundaryX = regionGenerator->CalculateRightBoundary(currentFloor);
}

void PlayerControl::MoveTo(float x, float y) { Object().SetPosition({x, y}); }

void PlayerControl::Restart() {
    MoveTo(0.0f, 7.0f);
    if (regionGenerator) regionGenerator->Restart();
    if (playerStats) playerStats->Restart();
    mantisClawGravity = 0.5f;
    normalGravity = 4.0f;
    normalDrag = 3.0f;
    if (engine::RigidBody* body = Body()) {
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
    MoveTo(0.0f, 7.0f);
    if (engine::RigidBody* body = Body()) body->SetVelocity({0.0f, 0.0f});
    JumpAnimation();
    if (uiManager) uiManager->CloseLoadingScreen();
}

void PlayerControl::RestartStoneOfLifeHealth() {
    if (playerStats) playerStats->RestartStoneOfLifeHealth();
    CallLater(kPlaceDelay, [this] { DelayedRestartStoneOfLifeHealth(); });
}

void PlayerControl::RestartStoneOfLifeJump() {
    if (playerStats) playerStats->RestartStoneOfLifeJump();
    CallLater(kPlaceDelay, [this] { DelayedRestartStoneOfLifeJump(); });
}

void PlayerControl::RestartStoneOfLifeBlink() {
    if (playerStats) playerStats->RestartStoneOfLifeBlink();
    CallLater(kPlaceDelay, [this] { DelayedRestartStoneOfLifeBlink(); });
}

}  // namespace game
