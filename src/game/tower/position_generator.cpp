/*
 * Fills a grid of twenty offsets once in EarlyStart, then hands out three different ones per call
 * by drawing numbers and redrawing repeats. EarlyStart must have run first: until then both limits
 * are zero and the result is three zero offsets.
 */
#include "game/tower/position_generator.h"

#include "engine/scene/scene.h"

namespace game {

void PositionGenerator::EarlyStart() {
    lowNum = 1;
    highNum = kCandidateCount;
    // Runs down a column before moving right: i = 7 gives column 1 and row 2, so (-0.44, 1.65).
    for (int i = 0; i < kCandidateCount; ++i) {
        pos[static_cast<size_t>(i)] = {kColumnX[static_cast<size_t>(i / kRowCount)],
                                       kRowY[static_cast<size_t>(i % kRowCount)]};
    }
}

std::array<engine::Vec2, 3> PositionGenerator::GeneratePositions() {
    // The redraw loops below end only if three different numbers exist, and every number must
    // name a candidate.
    if (lowNum < 1 || highNum > kCandidateCount || highNum - lowNum + 1 < 3) return {};
    engine::Random& random = GetScene().Random().gameplay;
    const int p1 = random.Range(lowNum, highNum + 1);
    int p2 = random.Range(lowNum, highNum + 1);
    while (p2 == p1) p2 = random.Range(lowNum, highNum + 1);
    int p3 = random.Range(lowNum, highNum + 1);
    while (p3 == p1 || p3 == p2) p3 = random.Range(lowNum, highNum + 1);
    // Drawn numbers count from 1 and the array from 0, so number 8 picks pos[7].
    return {pos[static_cast<size_t>(p1 - 1)], pos[static_cast<size_t>(p2 - 1)],
            pos[static_cast<size_t>(p3 - 1)]};
}

}  // namespace game
