// The three small placers of a room: grid spots, lights and banners, direction signs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string_view>

#include "content/tower/tower_fixture.h"
#include "game/piece_names.h"
#include "game/tower/decoration_generator.h"
#include "game/tower/direction_sign.h"
#include "game/tower/direction_sign_generator.h"
#include "game/tower/position_generator.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;

using TowerPlacementTest = content::testing::TowerTest;

// The three sampled entries fix the order: five spots down a column, 0.6 apart, then the next
// column. Index 7 is thus the second column's third spot, 2.85 - 2 * 0.6 = 1.65.
TEST_F(TowerPlacementTest, PositionGridHoldsTwentyCandidatesInFourColumns) {
    PositionGenerator& positions = *generators.positionGenerator;
    // The bounds number the candidates from 1 and include both ends, so 1 to 20 covers the whole
    // array.
    EXPECT_EQ(positions.lowNum, 1);
    EXPECT_EQ(positions.highNum, 20);
    EXPECT_EQ(positions.pos[0], (Vec2{-1.3f, 2.85f}));
    EXPECT_EQ(positions.pos[7], (Vec2{-0.44f, 1.65f}));
    EXPECT_EQ(positions.pos[19], (Vec2{1.3f, 0.45f}));
    std::set<std::pair<float, float>> distinct;
    for (const Vec2& p : positions.pos) distinct.insert({p.x, p.y});
    EXPECT_EQ(distinct.size(), 20u);
}

TEST_F(TowerPlacementTest, ThreePositionsAreDistinctAndEveryCandidateComesUp) {
    PositionGenerator& positions = *generators.positionGenerator;
    // Exact comparison of floats is enough because a drawn position must equal its grid entry. The
    // result -1 marks a position that is not on the grid.
    auto index = [&](Vec2 p) {
        for (size_t i = 0; i < positions.pos.size(); ++i) {
            if (positions.pos[i] == p) return static_cast<int>(i);
        }
        return -1;
    };
    std::array<std::set<int>, 3> seen;
    for (int draw = 0; draw < 600; ++draw) {
        const auto three = positions.GeneratePositions();
        std::set<int> these;
        for (size_t k = 0; k < 3; ++k) {
            const int i = index(three[k]);
            ASSERT_GE(i, 0);
            these.insert(i);
            // Candidates are recorded separately for each of the three places. A draw that
            // returned its positions in grid order would fail, since the last candidate could
            // never come first.
            seen[k].insert(i);
        }
        ASSERT_EQ(these.size(), 3u);
    }
    // With even odds each candidate is expected 30 times per place in 600 draws, so a missing one
    // points to a wrong range.
    for (const auto& s : seen) EXPECT_EQ(s.size(), 20u);
}

TEST_F(TowerPlacementTest, PositionsWithoutThreeCandidatesAreZero) {
    PositionGenerator& positions = *generators.positionGenerator;
    // Numbers 1 to 2 leave too few candidates for three distinct draws, and 21 reaches past the
    // twenty entries. Both give three zero vectors.
    positions.highNum = 2;
    for (const Vec2& p : positions.GeneratePositions()) EXPECT_EQ(p, (Vec2{}));
    positions.highNum = 21;
    for (const Vec2& p : positions.GeneratePositions()) EXPECT_EQ(p, (Vec2{}));
}

TEST_F(TowerPlacementTest, DecorationsLightTheSpotAndHangBannersUnderTheWall) {
    DecorationGenerator& decorations = *generators.decorationGenerator;
    SceneObject& floor = scene->CreateObject("Floor 3");
    SceneObject& wall = scene->CreateObject("Wall");
    wall.SetPosition({7.2f, -11.55f});
    const Vec2 spot{0.44f, 2.25f};
    const std::map<std::string_view, std::string> kinds{
        {game::pieces::kTorch.Clone(), "light"},    {game::pieces::kCandle4.Clone(), "light"},
        {game::pieces::kCandle5.Clone(), "light"},  {game::pieces::kBanner1.Clone(), "banner"},
        {game::pieces::kBanner2.Clone(), "banner"}, {game::pieces::kBanner4.Clone(), "banner"},
        {game::pieces::kBanner5.Clone(), "banner"}};
    std::map<std::string, int> counts;
    constexpr int kRooms = 800;
    for (int i = 0; i < kRooms; ++i) decorations.GenerateDecoration(floor, wall, spot);
    for (const auto& child : floor.Children()) {
        ASSERT_TRUE(kinds.count(child->Name())) << child->Name();
        ++counts[child->Name()];
        const Vec2 d = child->Position() - wall.Position();
        if (kinds.at(child->Name()) == "light") {
            EXPECT_NEAR(d.x, spot.x, 1e-4);
            EXPECT_NEAR(d.y, spot.y, 1e-4);
        } else {
            EXPECT_LE(std::abs(d.x), 1.35f + 1e-4f);
            EXPECT_NEAR(d.y, -0.45f, 1e-4);
        }
    }
    int lights = 0;
    int banners = 0;
    for (const auto& [name, kind] : kinds) {
        EXPECT_GT(counts[std::string(name)], 0) << name;
        (kind == "light" ? lights : banners) += counts[std::string(name)];
    }
    EXPECT_NEAR(static_cast<double>(lights) / kRooms, 0.5, 0.06);
    EXPECT_NEAR(static_cast<double>(banners) / kRooms, 0.5, 0.06);
}

TEST_F(TowerPlacementTest, SignsPointFromEachDoorTowardTheNextOne) {
    DirectionSignGenerator& signs = *generators.directionSignGenerator;
    // Consecutive pairs cover each case: 0 to 3.6 points right, 3.6 to 3.6 needs no sign, 3.6 to
    // -3.6 points left and -3.6 to 1.8 right again.
    const std::array<float, 5> doorX{0.0f, 3.6f, 3.6f, -3.6f, 1.8f};
    for (size_t i = 0; i < doorX.size(); ++i) {
        SceneObject& wall = scene->CreateObject("Door Wall");
        wall.SetPosition({doorX[i], -(static_cast<float>(i) + 1.5f) * 3.3f});
        signs.bottomWalls.push_back(engine::HandleTo(&wall));
    }
    signs.GenerateDirectionSigns();
    // Five walls make four pairs. The pair with equal x keeps an empty entry, so sign i still
    // belongs to wall i.
    ASSERT_EQ(signs.directionSigns.size(), 4u);
    EXPECT_FALSE(signs.directionSigns[1]) << "equal door x: no sign";
    const std::array<int, 4> pointsRight{1, -1, 0, 1};  // -1: no sign
    // Zero stands for "not yet known", which cannot clash with a valid offset because those are at
    // least 0.5 in size.
    float offset = 0.0f;
    for (size_t i = 0; i < pointsRight.size(); ++i) {
        if (pointsRight[i] < 0) continue;
        SceneObject* sign = signs.directionSigns[i].Get();
        ASSERT_NE(sign, nullptr) << i;
        EXPECT_EQ(sign->Parent(), nullptr);
        const Vec2 wall = signs.bottomWalls[i]->Position();
        const float s = sign->Position().x - wall.x;
        if (offset == 0.0f) offset = s;
        EXPECT_NEAR(s, offset, 1e-4) << "one offset for every sign of a call";
        EXPECT_GE(std::abs(s), 0.5f - 1e-4f);
        EXPECT_LE(std::abs(s), 1.2f + 1e-4f);
        // For the first wall at -4.95 the sign is at -7.9, which is 0.35 above the next wall at
        // -8.25.
        EXPECT_NEAR(sign->Position().y, wall.y - 2.95f, 1e-4);
        const auto* d = sign->Get<DirectionSign>();
        // Both arrows are checked so that a sign with two arrows, or with none, fails.
        EXPECT_EQ(d->rightSign->Enabled(), pointsRight[i] == 1);
        EXPECT_EQ(d->leftSign->Enabled(), pointsRight[i] == 0);
    }
}

// A sign needs a door and a next one to point to. The method is called with no wall and then with
// one, and the list must still be empty.
TEST_F(TowerPlacementTest, FewerThanTwoDoorWallsMakeNoSign) {
    DirectionSignGenerator& signs = *generators.directionSignGenerator;
    signs.GenerateDirectionSigns();
    SceneObject& wall = scene->CreateObject("Door Wall");
    signs.bottomWalls.push_back(engine::HandleTo(&wall));
    signs.GenerateDirectionSigns();
    EXPECT_TRUE(signs.directionSigns.empty());
}

}  // namespace
}  // namespace game
