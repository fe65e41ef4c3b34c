#pragma once
// The one rule every enemy pauses by: while the screens say the tower stands still (a menu is
// open or the hero rests on a rest floor), nothing in the tower acts. And the one rule its sounds
// follow: an enemy is heard only near the hero, since every slime and archer of the thirty live
// floors acts wherever the hero is.
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "game/ports/screens.h"

namespace game {

inline bool EnemiesPaused(const Screens& screens, const engine::SceneObject* hero) {
    return screens.TowerPaused(hero);
}

// About what the camera shows around the hero.
inline constexpr float kHearingHalfWidth = 4.5f;
inline constexpr float kHearingHalfHeight = 5.0f;

inline void PlayNearHero(engine::AudioSource* sound, const engine::SceneObject& source,
                         const engine::SceneObject* hero) {
    if (!sound || !hero) return;
    const engine::Vec2 d = source.Position() - hero->Position();
    if (d.x < -kHearingHalfWidth || d.x > kHearingHalfWidth) return;
    if (d.y < -kHearingHalfHeight || d.y > kHearingHalfHeight) return;
    sound->Play();
}

}  // namespace game
