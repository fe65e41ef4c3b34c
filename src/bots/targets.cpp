#include "bots/targets.h"

#include <cmath>

#include "game/piece_names.h"

namespace bots {

namespace {

// Things this close in height are on the same level of the room.
constexpr float kSameHeight = 1.0f;
constexpr float kSamePlace = 0.01f;
// No door is wider; a wider gap between two wall parts is no hole.
constexpr float kWidestHole = 1.5f;

}  // namespace

// The result points into view.things and is valid only while that vector is unchanged. It is null
// when nothing is accepted; on a tie the earlier thing stays.
const Thing* Nearest(const View& view, const std::function<bool(const Thing&)>& wanted) {
    const Thing* best = nullptr;
    for (const Thing& t : view.things) {
        if (!wanted(t)) continue;
        if (!best ||
            std::fabs(t.position.x - view.hero.x) < std::fabs(best->position.x - view.hero.x))
            best = &t;
    }
    return best;
}

bool DangerNear(const View& view, engine::Vec2 at, float clearance) {
    for (const Thing& t : view.things) {
        const bool danger = t.kind == ThingKind::Hazard || t.kind == ThingKind::Enemy;
        if (danger && std::fabs(t.position.x - at.x) < clearance &&
            std::fabs(t.position.y - at.y) < kSameHeight)
            return true;
    }
    return false;
}

std::optional<float> NearestWayDown(const View& view) {
    std::optional<float> best;
    const auto consider = [&](float x) {
        if (!best || std::fabs(x - view.hero.x) < std::fabs(*best - view.hero.x)) best = x;
    };
    for (const Thing& t : view.things) {
        if (t.kind == ThingKind::Door) consider(t.position.x);
        if (t.name != game::pieces::kWallLeft) continue;
        const float holeFrom = t.position.x + t.size.x / 2.0f;
        for (const Thing& right : view.things) {
            const float holeTo = right.position.x - right.size.x / 2.0f;
            const bool pair = right.name == game::pieces::kWallRight &&
                              std::fabs(right.position.y - t.position.y) < kSamePlace &&
                              holeTo > holeFrom && holeTo - holeFrom < kWidestHole;
            if (pair) consider((holeFrom + holeTo) / 2.0f);
        }
    }
    return best;
}

void TakeWhatIsOffered(const View& view, Controls& controls) {
    if (view.screen == Screen::Chest) controls.Tap(view.chestButtons[0]);
    if (view.screen == Screen::Merchant) controls.Tap("MerchantContinueButton");
}

}  // namespace bots
