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

// `expected` empty: the key must be absent.
std::string CheckStore(const engine::PreferenceStore& store, std::string_view key,
                       std::optional<int> expected);
std::string CheckText(const engine::Scene& scene, std::string_view name, std::string_view text);
// Active in the hierarchy, or not.
std::string CheckActive(const engine::Scene& scene, std::string_view name, bool active);
// The world position within `tolerance` (a distance) of `target`.
std::string CheckNear(const engine::Scene& scene, std::string_view name, engine::Vec2 target,
                      float tolerance);

// Exactly `count` lines of the log so far begin with `start` (prefix included: "error: …").
std::string CheckLog(const engine::Log& log, std::string_view start, int count);

}  // namespace app::scenario
