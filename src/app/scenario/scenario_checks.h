#pragma once
// What the scenario commands do to one scene and what they look at. Each gives the text of a
// failure line without its place (file and line), or an empty text when all went as expected.
// Objects are found by name, the first in the scene's depth-first order.
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/math.h"

namespace engine {
class Log;
class PreferenceStore;
class Scene;
}  // namespace engine

namespace app::scenario {

// Taps the button on the named object as a finger would, if a finger could reach it.
std::string TapButton(engine::Scene& scene, std::string_view name);
// Places the enemy of that template name ("Skeleton Archer", "Goblin Rider", "Skeleton Shield",
// "Slime") at a world position, the way the enemy generator places one, in the run's tower. It is
// named "Placed " and the template's name.
std::string PlaceEnemy(engine::Scene& scene, std::string_view name, engine::Vec2 at);

// `expected` empty: the key must be absent.
std::string CheckStore(const engine::PreferenceStore& store, std::string_view key,
                       std::optional<int> expected);
std::string CheckText(const engine::Scene& scene, std::string_view name, std::string_view text);
// Active in the hierarchy, or not.
std::string CheckActive(const engine::Scene& scene, std::string_view name, bool active);
// The world position within `tolerance` (a distance) of `target`.
std::string CheckNear(const engine::Scene& scene, std::string_view name, engine::Vec2 target,
                      float tolerance);
// No live object of that name.
std::string CheckAbsent(const engine::Scene& scene, std::string_view name);
// A run statistic of the hero (health, maxHealth, jumpCount, maxJumpCount, coin, slimed as 0 or
// 1) within `tolerance` of `value`.
std::string CheckStat(const engine::Scene& scene, std::string_view stat, float value,
                      float tolerance);

// Exactly `count` lines of the log so far begin with `start` (prefix included: "error: …").
std::string CheckLog(const engine::Log& log, std::string_view start, int count);

}  // namespace app::scenario
