#pragma once
// The state of one run on the hero: health and its steady drain, the jump budget and its decay,
// the blink cooldown, the slimed state, the heart streak, and what the run has collected.
//
// The physics tick advances every timer and ends the run on the first tick that finds health
// below 0 (so health exactly 0 is still alive); it stands still while the hero is dead, a menu is
// open or the hero is in the lobby. All damage goes through TakeDamage, where the three shield
// badges act in the order deflection, evasion, reduction.
//
// Restart fills the run values from the selected character and the carried badges; the three
// stone-of-life revives do the same with the stone's bonus, keeping the badge state as it stands
// and what the run has collected.
#include <array>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/badges/badge.h"
#include "game/badges/badge_balance.h"
#include "game/progression/run_tally.h"
#include "game/run/hit_record.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game {

class PlayerControl;
class RedParticleGenerator;
class CharacterMenu;
class CharacterStats;
class BadgesMenu;
class SaveManager;
class ShieldOfDeflectionObject;
class Screens;

class PlayerStats final : public engine::Component {
public:
    static constexpr float kHealthDecrament = 0.65f;
    static constexpr float kDecreaseJumpCountTime = 5.0f;
    static constexpr float kBlinkDistance = 1.4f;
    static constexpr float kSlimedCooldown = 2.0f;
    static constexpr float kStreakTime = 3.0f;
    static constexpr int kMaxStreakCount = 3;
    static constexpr int kJumpCountCap = 10;
    static constexpr float kMerchantBlinkStep = 0.5f;  // what the merchant's offer takes off
    static constexpr float kEndGameMenuDelay = 1.3f;

    // Run values.
    float maxHealth = 0.0f;
    float health = 0.0f;
    float healthDecrament = kHealthDecrament;
    bool dead = false;
    int initialJumpCount = 0;
    int maxJumpCount = 0;
    int jumpCount = 0;
    float decreaseJumpCountTimer = 0.0f;
    float decreaseJumpCountTime = kDecreaseJumpCountTime;
    float blinkCooldownTimer = 0.0f;
    float blinkCooldown = 0.0f;
    float blinkDistance = kBlinkDistance;
    bool onRestFloor = false;
    bool slimed = false;
    float slimedCooldown = kSlimedCooldown;
    float slimedCooldownTimer = kSlimedCooldown;
    // The run's score, the hearts taken. The end-of-run and pause menus label it "floor"; the
    // floor the hero is in is PlayerControl::currentFloor.
    int score = 0;
    int coin = 0;
    int crystal = 0;
    int book = 0;
    float streakTime = kStreakTime;
    float streakTimer = 0.0f;
    int streakCount = 1;
    bool streakOn = false;
    int coinGainAmount = 0;
    int highScore = 0;
    // The hits of this run by what dealt them; cleared by a new run, kept by a revive.
    HitRecord hits;
    // What the run did that the feats count; cleared by a new run, kept by a revive.
    RunTally tally;

    // Scene references.
    engine::Required<Screens*> uiManager{this, "uiManager"};
    engine::Required<PlayerControl*> playerControl{this, "playerControl"};
    engine::Required<RedParticleGenerator*> redParticleGenerator{this, "redParticleGenerator"};
    engine::Required<CharacterMenu*> characterMenu{this, "characterMenu"};
    engine::Required<CharacterStats*> characterStats{this, "characterStats"};
    engine::Required<BadgesMenu*> badgesMenu{this, "badgesMenu"};
    engine::Required<SaveManager*> saveManager{this, "saveManager"};
    // The run's music, stopped by the end of a run and started by a new one.
    engine::Required<engine::AudioSource*> gamePlayMusic{this, "gamePlayMusic"};
    engine::Required<ShieldOfDeflectionObject*> shieldOfDeflectionObject{
        this, "shieldOfDeflectionObject"};
    engine::Required<engine::SceneObject*> amuletOfTrueSightSignGlow{this,
                                                                     "amuletOfTrueSightSignGlow"};
    // glassBreak1 … glassBreak3
    engine::Required<std::array<engine::AudioSource*, 3>> glassBreak{this, "glassBreak"};
    engine::Required<std::array<engine::AudioSource*, 2>> hit{this, "hit"};  // hit1, hit2

    void PhysicsTick(float dt) override;

    // `source` names what hit the hero, as the hazard or enemy is named in the tower.
    void TakeDamage(float damage, std::string_view source);
    void IncreaseHealth(int inputHealth);
    void IncreaseHealthBy(float amount);
    void IncreaseMaxHealth();
    void IncreaseMaxJumpCount();
    void DecreaseMaxJumpCount();
    void GainCoin(int amount);
    void GainCrystal(int amount);
    void LoseSilverCoin(int amount);
    void DecreaseBlinkCooldown();
    void UpdateStreak();
    void EndGame();
    void DelayOpenEndGameMenu();

    void Restart();
    void RestartStoneOfLifeHealth() { Revive(badge_number::stoneOfLife1); }
    void RestartStoneOfLifeJump() { Revive(badge_number::stoneOfLife2); }
    void RestartStoneOfLifeBlink();

private:
    // What a revive stone adds on top of the character and the orbs.
    struct Bonus {
        float health = 0.0f;
        int jumps = 0;
        float blinkCooldown = 0.0f;
    };
    // A revive through stone of life `stone`, its values on top of the character and the orbs.
    void Revive(int stone);
    // The current contribution of badge `badgeNumber` to `stat`, carried or not (0 for none).
    float BadgeValue(int badgeNumber, badge_balance::BadgeStat stat) const;
    // The carried badges' contributions to `stat` at run start and every revive.
    float CarriedSum(badge_balance::BadgeStat stat) const;
    // Every run value but the collected counts, which a new run (and only a new run) clears.
    void FillRunValues(Bonus bonus, bool newRun);
};

}  // namespace game
