#pragma once
// The one rule every enemy pauses by: while a menu is open or the hero stands on a rest floor,
// nothing in the tower acts. And the one rule its sounds follow: an enemy is heard only near the
// hero, since every slime and archer of the thirty live floors acts wherever the hero is.
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"

namespace game {

inline bool EnemiesPaused(const UIManager& uiManager, const PlayerStats* heroStats) {
    return uiManager.menuOpen || (heroStats && heroStats->onRestFloor);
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
