#pragma once
// The hero: built into an object the scene gives (BuildHero), it returns the components the
// scene wires to the rest of the game.
//
// What BuildHero wires itself: the hero's own components to each other (PlayerControl ↔
// PlayerStats), the six character sprite objects with their animation states, the particle
// generators with their particle templates, every sound, the deflection shield object and the
// slimed notice. What the scene must still wire is listed on each field of Hero.
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace engine {
class Collider;
class RigidBody;
class UIText;
}  // namespace engine

namespace game {
class PlayerControl;
class PlayerStats;
class GreenParticleGenerator;
class BlueParticleGenerator;
class RedParticleGenerator;
class LevelUpParticleGenerator;
class ShieldOfDeflectionObject;
}  // namespace game

namespace content {

class Art;
class SoundBank;

struct Hero {
    // Still to wire: regionGenerator, uiManager, storyMenu, saveManager, characterStats,
    // audioManager, healerDustOfBlink and bootsOfWarrior (the badge objects),
    // amuletOfTrueSightSign (a HUD image), coinPrefab (the tower's "Coin" template).
    game::PlayerControl* playerControl = nullptr;
    // Still to wire: uiManager, characterMenu, characterStats, badgesMenu, saveManager,
    // audioManager, amuletOfTrueSightSignGlow.
    game::PlayerStats* playerStats = nullptr;
    engine::RigidBody* body = nullptr;
    engine::Collider* collider = nullptr;
    game::GreenParticleGenerator* greenParticleGenerator = nullptr;
    game::BlueParticleGenerator* blueParticleGenerator = nullptr;
    game::RedParticleGenerator* redParticleGenerator = nullptr;
    // For UIManager.levelUpParticleGenerator and CharacterStats.levelUpParticleGenerator.
    game::LevelUpParticleGenerator* levelUpParticleGenerator = nullptr;
    // Still to wire: shieldOfDeflectionBadge (the Shield of Deflection badge object). Also what
    // the HUD's shield bar reads.
    game::ShieldOfDeflectionObject* shieldOfDeflectionObject = nullptr;
    // The slimed notice, on the HUD canvas given to BuildHero; null without one.
    engine::UIText* slimedText = nullptr;
};

// Builds the hero into `hero` (an empty object; its name is left as it is). `character` 1 … 6
// picks the active sprite object (any other number: character 1). `hudCanvas`, when given,
// receives the slimed notice.
Hero BuildHero(engine::SceneObject& hero, const Art& art, const SoundBank& sounds,
               engine::SceneObject* hudCanvas, int character = 1);

// The hero's body on `hero`: a dynamic box that never turns, with the mass, size and friction of
// game/run/hero_tuning.h, weightless until a run start gives it the run's gravity. BuildHero
// starts with it; tests that need a body moving exactly like the hero's use it too.
engine::RigidBody& AddHeroBody(engine::SceneObject& hero);

// Activates the sprite object of character 1 … 6 and deactivates the other five (any other
// number: character 1), as the character choice does.
void SelectCharacterSprite(game::PlayerControl& playerControl, int character);

// The particle templates, twelve looks per colour ("Green Particle", "Purple Particle",
// "Red Particle") and the level-up spark ("Level Up Particle").
engine::Template GreenParticleTemplate(const Art& art, int variant);
engine::Template PurpleParticleTemplate(const Art& art, int variant);
engine::Template RedParticleTemplate(const Art& art, int variant);
engine::Template LevelUpParticleTemplate(const Art& art);

}  // namespace content
