#pragma once
// The hero's controller: the four moves (a diagonal jump and a sideways blink to either side),
// the animation operations of the six characters, the slimed notice, the contact handlers, and
// the run restarts.
//
// Every physics tick it turns the six character sprites toward the last chosen direction, works
// out the floor the hero is on and asks the tower for that floor's outer walls, which bound the
// blinks. The contact handlers recognise the other object by its exact name; each handler set is
// a table of (name, operation) entries, tested in order (player_contacts.cpp).
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "engine/scene/template.h"
#include "game/run/hero_tuning.h"

namespace engine {
class AudioSource;
class Collider;
class RigidBody;
class SceneObject;
class UIImage;
class UIText;
struct Collision;
}  // namespace engine

namespace game {

class RegionGenerator;
class PlayerStats;
class Screens;
class GreenParticleGenerator;
class BlueParticleGenerator;
class StoryMenu;
class SaveManager;
class CharacterStats;

inline constexpr int kCharacterSpriteCount = 6;

// The animation states of one character's sprite object.
struct CharacterAnimationNames {
    std::string_view idle;
    std::string_view preJump;
    std::string_view die;
};

// By character number − 1: playerSprite, playerSpriteGreen, playerSpriteBlue, playerSpriteMerchant,
// playerSpriteRed, playerSpritePurple.
inline constexpr std::array<CharacterAnimationNames, kCharacterSpriteCount> kCharacterAnimations{{
    {"Player Idle", "Player Pre-Jump", "Player Die"},
    {"Green Player Idle", "Green Player Pre-Jump", "Green Player Die"},
    {"Blue Player Idle", "Blue Player Pre-Jump", "Blue Player Die"},
    {"Yellow Idle", "Yellow Pre-Jump", "Yellow Die"},
    {"Red Idle", "Red Pre-Jump", "Red Die"},
    {"Purple Idle", "Purple Pre-Jump", "Pruple Die"},
}};

class PlayerControl : public engine::Component {
public:
    static constexpr float kRoomHeight = 3.3f;
    static constexpr float kBlinkWallMargin = 0.2575f;
    static constexpr float kSlimedNoticeSeconds = 2.0f;
    static constexpr float kChestMenuDelay = 0.5f;
    static constexpr float kPlaceDelay = 0.5f;
    static constexpr float kStompHeight = 0.1f;

    // Movement references.
    engine::Required<RegionGenerator*> regionGenerator{this, "regionGenerator"};
    engine::Required<PlayerStats*> playerStats{this, "playerStats"};
    engine::Required<Screens*> uiManager{this, "uiManager"};
    // playerSprite … playerSpritePurple, by character number − 1; the hero's children.
    engine::Required<std::array<engine::SceneObject*, kCharacterSpriteCount>> characterSprite{
        this, "characterSprite"};
    engine::Required<GreenParticleGenerator*> greenParticleGenerator{this,
                                                                     "greenParticleGenerator"};
    engine::Required<BlueParticleGenerator*> blueParticleGenerator{this, "blueParticleGenerator"};
    // The Healer Dust of Blink badge object (Badge and BadgeUpgrade).
    engine::Required<engine::SceneObject*> healerDustOfBlink{this, "healerDustOfBlink"};

    float xForce = hero_tuning::kXForce;
    float yForce = hero_tuning::kYForce;
    float normalGravity = hero_tuning::kNormalGravity;
    float normalDrag = hero_tuning::kNormalDrag;
    float mantisClawGravity = hero_tuning::kMantisClawGravity;
    bool leftJumpable = true;
    bool rightJumpable = true;
    bool inAir = false;
    bool directionRight = true;
    bool inLobby = true;  // before the first run
    float leftBoundaryX = 0.0f;
    float rightBoundaryX = 0.0f;
    int currentFloor = 0;
    engine::Required<engine::AudioSource*> _jumpSoundFX{this, "_jumpSoundFX"};
    engine::Required<engine::AudioSource*> _slimedJumpSoundFX{this, "_slimedJumpSoundFX"};
    engine::Required<engine::AudioSource*> _blinkSoundFX{this, "_blinkSoundFX"};
    engine::Required<engine::UIText*> _slimedTxt{this, "_slimedTxt"};
    bool isSlimeActive = false;
    float timer = 0.0f;  // seconds the slimed notice has shown

    // Contact references.
    engine::Required<engine::UIImage*> amuletOfTrueSightSign{this, "amuletOfTrueSightSign"};
    engine::Required<StoryMenu*> storyMenu{this, "storyMenu"};
    engine::Required<SaveManager*> saveManager{this, "saveManager"};
    engine::Required<CharacterStats*> characterStats{this, "characterStats"};
    // Paused on a rest floor, going on as the hero leaves it.
    engine::Required<engine::AudioSource*> gamePlayMusic{this, "gamePlayMusic"};
    engine::Required<engine::AudioSource*> chestOpening{this, "chestOpening"};
    engine::Required<engine::AudioSource*> bookSound{this, "bookSound"};
    engine::Required<engine::AudioSource*> enterRestFloorGlassHit{this, "enterRestFloorGlassHit"};
    engine::Required<engine::AudioSource*> _coinGainFX{this, "_coinGainFX"};
    engine::Required<engine::AudioSource*> _slimeHitFX{this, "_slimeHitFX"};
    // The door giving way, under the ice shatter
    engine::Required<engine::AudioSource*> _doorBreakFX{this, "_doorBreakFX"};
    // A goblin rider running into the hero
    engine::Required<engine::AudioSource*> _goblinHitFX{this, "_goblinHitFX"};
    // doorIceBreak1 … doorIceBreak6
    engine::Required<std::array<engine::AudioSource*, 6>> doorIceBreak{this, "doorIceBreak"};
    engine::Required<engine::Template> coinPrefab{this, "coinPrefab"};
    // The Boots of Warrior badge object (Badge).
    engine::Required<engine::SceneObject*> bootsOfWarrior{this, "bootsOfWarrior"};

    engine::SceneObject*& playerSprite() { return characterSprite[0]; }
    engine::SceneObject*& playerSpriteGreen() { return characterSprite[1]; }
    engine::SceneObject*& playerSpriteBlue() { return characterSprite[2]; }
    engine::SceneObject*& playerSpriteMerchant() { return characterSprite[3]; }
    engine::SceneObject*& playerSpriteRed() { return characterSprite[4]; }
    engine::SceneObject*& playerSpritePurple() { return characterSprite[5]; }

    void Start() override;
    void PhysicsTick(float dt) override;
    void FrameTick(float dt) override;

    // Movement.
    void LeftJump() { Jump(false); }
    void RightJump() { Jump(true); }
    void LeftBlink() { Blink(false); }
    void RightBlink() { Blink(true); }
    void IdleAnimation();
    void JumpAnimation();
    void DieAnimation();
    void CalculateCurrentFloor();
    void CalculateLeftRightBoundaries();

    // Contacts.
    void ContactBegin(engine::Collider& other) override;
    void ContactStay(engine::Collider& other) override;
    void ContactEnd(engine::Collider& other) override;
    void CollisionBegin(const engine::Collision& collision) override;
    void OpenChestMenuDelay();

    // Run restarts.
    void Restart();
    void DelayedRestart();
    void RestartStoneOfLifeHealth();
    void RestartStoneOfLifeJump();
    void RestartStoneOfLifeBlink();
    void DelayedRestartStoneOfLifeHealth() { IdleAnimation(); }
    void DelayedRestartStoneOfLifeJump() { IdleAnimation(); }
    void DelayedRestartStoneOfLifeBlink() { IdleAnimation(); }

    // One handler of a contact table: the object name it answers and what it does.
    using ContactHandler = void (PlayerControl::*)(engine::Collider& other);
    struct ContactEntry {
        std::string_view name;
        ContactHandler handler;
    };

    // The tables, in the order their entries are tested.
    static const std::array<ContactEntry, 20>& ContactBeginTable();
    static const std::array<ContactEntry, 2>& ContactStayTable();
    static const std::array<ContactEntry, 3>& ContactEndTable();
    static const std::array<ContactEntry, 2>& CollisionBeginTable();

private:
    engine::RigidBody* Body() const;
    void Jump(bool right);
    void Blink(bool right);
    void PlayOnActiveSprites(std::string_view CharacterAnimationNames::*state);
    void MoveTo(float x, float y);

    // Contact begin.
    void TouchChest(engine::Collider& other);
    void TouchMerchant(engine::Collider& other);
    void TouchHeart(engine::Collider& other);
    void TouchDoor(engine::Collider& other);
    void EnterRestFloor(engine::Collider& other);
    void GrabMantisClaw(engine::Collider& other);
    void TouchJumpCountRestart(engine::Collider& other);
    void TurnAmuletSign(engine::Collider& other);
    void TouchGoblinRider(engine::Collider& other);
    void TouchThorn(engine::Collider& other);
    void EnterSkeletonShieldBounds(engine::Collider& other);
    void TouchSkeletonShield(engine::Collider& other);
    void TouchAttackColliderRight(engine::Collider& other);
    void TouchAttackColliderLeft(engine::Collider& other);
    void TouchSmallCoin(engine::Collider& other);
    void TouchCrystal(engine::Collider& other);
    void TouchBook(engine::Collider& other);
    void TouchMaxHealthUpgrade(engine::Collider& other);
    void TouchCoin(engine::Collider& other);
    void TouchMaxJumpCountUpgrade(engine::Collider& other);
    // Contact stay and end.
    void SlideOnMantisClaw(engine::Collider& other);
    void LeaveMantisClaw(engine::Collider& other);
    void LeaveRestFloor(engine::Collider& other);
    void LeaveSkeletonShieldBounds(engine::Collider& other);
    void SetShieldAggroed(engine::Collider& bounds, bool aggroed);
    // Collision begin.
    void HitByArrow(engine::Collider& other);
    void HitBySlimePiece(engine::Collider& other);

    // The Boots of Warrior stomp on an enemy part; false when it is no stomp.
    bool Stomp(engine::Collider& enemyPart);
    void Dispatch(std::string_view name, engine::Collider& other, const ContactEntry* first,
                  std::size_t count);
};

// The floor whose rooms hold the height y: floor n spans a room's height around its centre line
// at -3.3 n. (`currentFloor` counts otherwise: it drops to the floor above in a floor's upper
// half, which is what the blink limits and the camera's size want.) Above the tower it is 0 or
// less.
int FloorAtHeight(float y);

}  // namespace game
