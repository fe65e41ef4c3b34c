#pragma once
// Three distinct spots of a room for its decoration and its enemy, from a fixed grid of twenty
// offsets above the room's bottom wall (four columns of five rows).
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace game {

class PositionGenerator : public engine::Component {
public:
    static constexpr int kCandidateCount = 20;
    static constexpr int kRowCount = 5;
    // The grid: candidate i sits in column i / 5 and row i % 5.
    static constexpr std::array<float, 4> kColumnX{-1.3f, -0.44f, 0.44f, 1.3f};
    static constexpr std::array<float, kRowCount> kRowY{2.85f, 2.25f, 1.65f, 1.05f, 0.45f};

    std::array<engine::Vec2, kCandidateCount> pos{};  // pos0_x, pos0_y … pos19_x, pos19_y
    int lowNum = 0;
    int highNum = 0;

    void EarlyStart() override;

    // Three different candidates, in the order drawn. Three zero offsets if the number range
    // does not hold three candidates of the grid.
    std::array<engine::Vec2, 3> GeneratePositions();
};

}  // namespace game
