#include "game/run/player_stats.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge.h"
#include "game/badges/badge_upgrade.h"
#include "game/badges/badges_menu.h"
#include "game/inhabitants/particles/red_particle_generator.h"
#include "game/inhabitants/particles/shield_of_deflection_object.h"
#include "game/ports/screens.h"
#include "game/progression/character_menu.h"
#include "game/progression/character_stats.h"
#include "game/progression/save_manager.h"
#include "game/run/player_control.h"
#include "game/run/random_sound.h"

namespace game {

namespace {
using badge_balance::BadgeStat;
}  // namespace

void PlayerStats::PhysicsTick(float dt) {
    if (dead) return;
    REQUIRE_REF(uiManager);
    REQUIRE_REF(playerControl);
    if (uiManager->menuOpen) return;
    if (playerControl->inLobby) return;
    tally.FloorReached(playerControl->currentFloor);

    if (health < 0.0f) {
        health = 0.0f;
        EndGame();
    } else if (!onRestFloor) {
        health -= dt * healthDecrament;
    }

    if (maxJumpCount <= initialJumpCount || onRestFloor) {
        decreaseJumpCountTimer = decreaseJumpCountTime;
    } else if (decreaseJumpCountTimer >= 0.0f) {
        decreaseJumpCountTimer -= dt;
    } else {
        decreaseJumpCountTimer = decreaseJumpCountTime;
        DecreaseMaxJumpCount();
    }

    // The blink tests for exactly 0, so the run-out timer is set to it, never left below.
    if (blinkCooldownTimer > 0.0f) {
        blinkCooldownTimer -= dt;
    } else {
        blinkCooldownTimer = 0.0f;
    }

    if (streakOn) {
        streakTimer -= dt;
        if (streakTimer <= 0.0f) {
            streakOn = false;
            uiManager->CloseStreakMenu();
        }
    }

    if (slimed) {
        if (slimedCooldownTimer >= 0.0f) {
            slimedCooldownTimer -= dt;
        } else {
            slimedCooldownTimer = slimedCooldown;
            slimed = false;
        }
    }
}

void PlayerStats::TakeDamage(float damage, std::string_view source) {
    REQUIRE_REF(badgesMenu);
    REQUIRE_REF(shieldOfDeflectionObject);
    REQUIRE_REF(redParticleGenerator);
    engine::Scene& scene = GetScene();
    const auto equipped = [this](int badgeNumber) { return badgesMenu->IsEquipped(badgeNumber); };

    if (equipped(badge_number::shieldOfDeflection) && shieldOfDeflectionObject->activated) {
        shieldOfDeflectionObject->Discharge();
        PlayOneOf(scene.Random().cosmetic, glassBreak);
        return;
    }

    // Drawn on every hit that reaches this step, carried or not, so that carrying the badge
    // never shifts the later gameplay draws.
    const float u = scene.Random().gameplay.Range(0.0f, 1.0f);
    if (equipped(badge_number::shieldOfEvasion) &&
        u <= BadgeValue(badge_number::shieldOfEvasion, BadgeStat::evasionChance)) {
        scene.GetLog().Info("Evasion");
        return;
    }

    if (equipped(badge_number::shieldOfReduction)) {
        scene.GetLog().Info("Reduction");
        damage = (1.0f - BadgeValue(badge_number::shieldOfReduction, BadgeStat::damageReduction)) *
                 damage;
    }

    health -= damage;
    hits.Count(source, health);
    tally.Hurt();
    redParticleGenerator->Explode();
    PlayOneOf(scene.Random().cosmetic, hit);
}

void PlayerStats::IncreaseHealth(int inputHealth) {
    health = std::min(maxHealth, health + static_cast<float>(inputHealth));
}

// A heal stops at maxHealth: at 9 of 10, an amount of 3 gives 10.
void PlayerStats::IncreaseHealthBy(float amount) { health = std::min(maxHealth, health + amount); }

// Raises the ceiling alone; current health stays where it is until something heals it.
void PlayerStats::IncreaseMaxHealth() { maxHealth += 1.0f; }

void PlayerStats::IncreaseMaxJumpCount() {
    if (maxJumpCount <= kJumpCountCap - 1) maxJumpCount += 1;
    jumpCount = maxJumpCount;
    decreaseJumpCountTimer = decreaseJumpCountTime;
}

void PlayerStats::DecreaseMaxJumpCount() {
    REQUIRE_REF(playerControl);
    if (initialJumpCount >= maxJumpCount) return;
    maxJumpCount -= 1;
    if (!playerControl->inAir) jumpCount = maxJumpCount;
}

void PlayerStats::GainCoin(int amount) {
    coin += amount;
    REQUIRE_REF(uiManager);
    uiManager->UpdateGainCoinText(amount);
}

void PlayerStats::GainCrystal(int amount) { crystal += amount; }

void PlayerStats::LoseSilverCoin(int amount) { coin -= amount; }

void PlayerStats::DecreaseBlinkCooldown() { blinkCooldown -= kMerchantBlinkStep; }

// Gains in quick succession count 1, 2, 3 and then stay at 3; each one restarts the full streak
// time, so the streak ends only after a whole interval without a gain.
void PlayerStats::UpdateStreak() {
    if (streakOn) {
        streakCount = std::min(streakCount + 1, kMaxStreakCount);
    } else {
        streakOn = true;
        streakCount = 1;
    }
    streakTimer = streakTime;
}

void PlayerStats::EndGame() {
    REQUIRE_REF(amuletOfTrueSightSignGlow);
    REQUIRE_REF(uiManager);
    REQUIRE_REF(playerControl);
    REQUIRE_REF(gamePlayMusic);
    REQUIRE_REF(characterStats);
    REQUIRE_REF(saveManager);
    dead = true;
    amuletOfTrueSightSignGlow->SetActive(false);
    uiManager->HideRunControls();
    playerControl->DieAnimation();
    gamePlayMusic->Stop();
    CallLater(kEndGameMenuDelay, [this] { DelayOpenEndGameMenu(); });

    engine::PreferenceStore& store = GetScene().Store();
    const engine::PreferenceStore::Batch batch(store);
    for (int character = 1; character <= kCharacterCount; ++character) {
        store.SetInt(saveManager->characterExp(character), characterStats->Exp(character));
    }
}

void PlayerStats::DelayOpenEndGameMenu() {
    REQUIRE_REF(uiManager);
    uiManager->OpenEndGameMenu();
}

void PlayerStats::Restart() {
    REQUIRE_REF(characterStats);
    REQUIRE_REF(badgesMenu);
    characterStats->InitialUpdate();
    badgesMenu->BadgesMenuStart();
    badgesMenu->BadgesMenuUpdate();
    badgesMenu->BadgesContributionUpdate();
    // Must come last: it reads the base values and badge contributions, which the calls above have
    // to bring up to date first.
    FillRunValues({}, true);
}

void PlayerStats::RestartStoneOfLifeBlink() {
    REQUIRE_REF(characterMenu);
    engine::Log& log = GetScene().GetLog();
    log.Info("Base Blink Cooldown: " + engine::FormatNumber(characterMenu->baseBlinkCooldown));
    log.Info("Orb of Blink: " +
             engine::FormatNumber(BadgeValue(badge_number::orbOfBlink, BadgeStat::blinkCooldown)));
    log.Info("Stone of Life Blink: " + engine::FormatNumber(BadgeValue(badge_number::stoneOfLife3,
                                                                       BadgeStat::blinkCooldown)));
    Revive(badge_number::stoneOfLife3);
}

void PlayerStats::Revive(int stone) {
    Bonus bonus;
    bonus.health = BadgeValue(stone, BadgeStat::health);
    bonus.jumps = static_cast<int>(BadgeValue(stone, BadgeStat::jumps));
    bonus.blinkCooldown = BadgeValue(stone, BadgeStat::blinkCooldown);
    ++tally.revives;
    FillRunValues(bonus, false);
}

float PlayerStats::BadgeValue(int badgeNumber, BadgeStat stat) const {
    REQUIRE_REF_OR(badgesMenu, 0.0f);
    const BadgeUpgrade* badge = badgesMenu->UpgradeOfNumber(badgeNumber);
    return badge ? badge->ValueOf(stat) : 0.0f;
}

// In number order; a stone's values act only in its own revive.
float PlayerStats::CarriedSum(BadgeStat stat) const {
    float sum = 0.0f;
    for (const badge_balance::BadgeDefinition& row : badge_balance::kBadges) {
        if (!row.revive && badgesMenu->IsEquipped(row.number)) sum += BadgeValue(row.number, stat);
    }
    return sum;
}

void PlayerStats::FillRunValues(Bonus bonus, bool newRun) {
    REQUIRE_REF(badgesMenu);
    REQUIRE_REF(shieldOfDeflectionObject);
    REQUIRE_REF(amuletOfTrueSightSignGlow);
    REQUIRE_REF(characterMenu);
    REQUIRE_REF(uiManager);
    REQUIRE_REF(gamePlayMusic);
    const auto equipped = [this](int badgeNumber) { return badgesMenu->IsEquipped(badgeNumber); };

    // The recharge time is the shield's whether or not the badge is carried.
    shieldOfDeflectionObject->cooldown =
        BadgeValue(badge_number::shieldOfDeflection, BadgeStat::shieldRecharge);
    amuletOfTrueSightSignGlow->SetActive(equipped(badge_number::amuletOfTrueSight));

    const float h = characterMenu->baseHealth + CarriedSum(BadgeStat::health) + bonus.health;
    maxHealth = h;
    health = h;
    healthDecrament = kHealthDecrament;

    const int j =
        characterMenu->baseJumpCount + static_cast<int>(CarriedSum(BadgeStat::jumps)) + bonus.jumps;
    initialJumpCount = j;
    maxJumpCount = j;
    jumpCount = j;
    decreaseJumpCountTimer = 0.0f;
    decreaseJumpCountTime = kDecreaseJumpCountTime;

    blinkCooldown = characterMenu->baseBlinkCooldown + CarriedSum(BadgeStat::blinkCooldown) +
                    bonus.blinkCooldown;
    blinkCooldownTimer = 0.0f;
    blinkDistance = kBlinkDistance;

    streakCount = 1;
    streakOn = false;
    streakTime = kStreakTime;
    uiManager->CloseStreakMenu();

    slimedCooldown = kSlimedCooldown;
    slimedCooldownTimer = kSlimedCooldown;
    dead = false;
    onRestFloor = false;
    slimed = false;

    if (newRun) {
        score = 0;
        coin = 0;
        crystal = 0;
        book = 0;
        hits.Clear();
        tally = RunTally{};
    }

    uiManager->ResumeRun();
    gamePlayMusic->Play();
}

}  // namespace game
