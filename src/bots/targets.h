#pragma once
// Questions the bots ask of a View, and the plain answer to a menu a bot has no opinion on.
#include <functional>
#include <optional>

#include "bots/controls.h"
#include "bots/view.h"

namespace bots {

// The thing of the hero's floor nearest the hero sideways among those `wanted` accepts.
const Thing* Nearest(const View& view, const std::function<bool(const Thing&)>& wanted);
// A hazard or an enemy within `clearance` sideways of a place, and about as high.
bool DangerNear(const View& view, engine::Vec2 at, float clearance);
// This close to the middle of a door the hero stands on its ice, which breaks, and is then
// clear of both sides of the hole.
inline constexpr float kOnTheWayDown = 0.2f;

// The x of the nearest way down: a door, or the hole a broken door left between the two parts
// of its wall.
std::optional<float> NearestWayDown(const View& view);
// The first chest choice, or leaving the merchant without buying.
void TakeWhatIsOffered(const View& view, Controls& controls);

}  // namespace bots
