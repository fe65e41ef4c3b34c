#pragma once
// The skeleton archer's root. Its sprite (SkeletonArcherSprite) keeps the attack rhythm; 0.46 s
// into each attack animation the root shoots an arrow from where it stands toward where the hero
// is at that moment, unless the enemies are paused.
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/references.h"
#include "engine/scene/template.h"

namespace engine {
class AudioSource;
class References;
class SceneObject;
}  // namespace engine

namespace game {

class Screens;

class SkeletonArcher : public engine::Component {
public:
    static constexpr float kShotDelay = 0.46f;
    static constexpr float kArrowImpulse = 4.0f;
    static constexpr float kAimEpsilon = 0.00001f;

    engine::Required<engine::SceneObject*> player{this, "player"};
    engine::Template arrowPrefab;
    engine::Required<Screens*> uiManager{this, "uiManager"};
    // The bow's twang, heard near the hero (scene data).
    engine::Optional<engine::AudioSource*> bowSound{this, "bowSound"};

    void Start() override;
    void ShootArrow();
    void DelayedShootArrow();

    // The arrow's rotation in degrees for an aim d: arctan(d.y / d.x), within ±90°; 0 when the
    // hero stands exactly on the archer (no direction at all).
    static float ArrowAngle(engine::Vec2 d);
    // 4 × the unit vector of d, or zero when d is (almost) zero.
    static engine::Vec2 ArrowImpulse(engine::Vec2 d);
};

}  // namespace game
