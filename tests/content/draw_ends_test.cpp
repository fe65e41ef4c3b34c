// Every gameplay draw whose range is stated with both ends included, driven through the real
// components of the assembled game: over enough draws both ends come up and nothing falls
// outside. An integer draw excludes its upper bound, so a range written with the wrong bound
// loses its top value and fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/memory_store.h"
#include "game/chest/chest_menu_options.h"
#include "game/progression/cost_manager.h"
#include "game/shell/ui_manager.h"
#include "game/shop/merchant.h"
#include "game/tower/bottom_wall.h"
#include "game/tower/position_generator.h"
#include "game/tower/region_generator.h"
#include "support/assembled_game.h"

namespace content {
namespace {

template <class T>
void CollectAll(engine::SceneObject& object, std::vector<T*>& found) {
    if (T* component = object.Get<T>()) found.push_back(component);
    for (const auto& child : object.Children()) CollectAll(*child, found);
}

template <class T>
std::vector<T*> All(engine::Scene& scene) {
    std::vector<T*> found;
    for (const auto& root : scene.Roots()) CollectAll(*root, found);
    return found;
}

template <class T>
T& First(engine::Scene& scene) {
    const std::vector<T*> found = All<T>(scene);
    EXPECT_FALSE(found.empty());
    return *found.front();
}

// The slot number (1 … N) of each active slot of a table of handles.
template <class Slots>
void ActiveSlots(const Slots& slots, std::vector<int>& drawn) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] && slots[i]->ActiveSelf()) drawn.push_back(static_cast<int>(i) + 1);
    }
}

// The game with a run started, so that its tower of thirty floors has been generated.
void StartRun(engine::Scene& scene) {
    scene.Step(engine::Scene::kPhysicsStep);
    First<game::UIManager>(scene).RestartButton();
    for (int i = 0; i < 10; ++i) scene.Step(engine::Scene::kPhysicsStep);
}

struct Draw {
    const char* what;
    int lo;
    int hi;
    bool fromTower;  // sampled from the tower a run has generated
    // Appends the values one seed's game drew.
    std::function<void(engine::Scene&, std::vector<int>&)> sample;
};

const std::vector<Draw>& Draws() {
    static const std::vector<Draw> draws{
        {"merchant price (10 … 30 for the first knight)", 10, 30, false,
         [](engine::Scene& scene, std::vector<int>& drawn) {
             auto& merchant = First<game::Merchant>(scene);
             for (int i = 0; i < 40; ++i) {
                 merchant.GenerateCosts();
                 drawn.insert(drawn.end(), merchant.cost.begin(), merchant.cost.end());
             }
         }},
        {"chest choice kind (1 … 3)", 1, game::chest_kind::count, false,
         [](engine::Scene& scene, std::vector<int>& drawn) {
             auto& options = First<game::ChestMenuOptions>(scene);
             for (int i = 0; i < 10; ++i) {
                 options.RandomizeOptions();
                 drawn.insert(drawn.end(), options.option.begin(), options.option.end());
             }
         }},
        {"placement candidate (1 … 20)", 1, game::PositionGenerator::kCandidateCount, false,
         [](engine::Scene& scene, std::vector<int>& drawn) {
             auto& positions = First<game::PositionGenerator>(scene);
             for (int i = 0; i < 20; ++i) {
                 for (const engine::Vec2 p : positions.GeneratePositions()) {
                     const auto at = std::find(positions.pos.begin(), positions.pos.end(), p);
                     drawn.push_back(static_cast<int>(at - positions.pos.begin()) + 1);
                 }
             }
         }},
        {"thorn slot (1 … 7)", 1, game::BottomWall::kThornSlots, true,
         [](engine::Scene& scene, std::vector<int>& drawn) {
             for (auto* wall : All<game::BottomWall>(scene)) ActiveSlots(wall->thorn, drawn);
         }},
        {"slime slot (1 … 7)", 1, game::BottomWall::kSlimeSlots, true,
         [](engine::Scene& scene, std::vector<int>& drawn) {
             for (auto* wall : All<game::BottomWall>(scene)) ActiveSlots(wall->slime, drawn);
         }},
        {"door room of a three-room floor (1 … 3)", 1, 3, true,
         [](engine::Scene& scene, std::vector<int>& drawn) {
             auto& region = First<game::RegionGenerator>(scene);
             // Region 3 (floors 21 … 29) is three rooms wide. A door lies within 1.8 of its
             // room's centre, so its x tells the room.
             std::vector<engine::SceneObject*> doors;
             std::function<void(engine::SceneObject&)> walk = [&](engine::SceneObject& o) {
                 if (o.Name() == "Door" && o.ActiveInHierarchy()) doors.push_back(&o);
                 for (const auto& child : o.Children()) walk(*child);
             };
             for (const auto& root : scene.Roots()) walk(*root);
             for (engine::SceneObject* door : doors) {
                 const engine::Vec2 at = door->Position();
                 const int floorNum = static_cast<int>(std::lround(-at.y / region.roomHeight));
                 if (floorNum < 21 || floorNum > 29) continue;
                 drawn.push_back(static_cast<int>(std::lround(at.x / region.roomWidth)) + 2);
             }
         }},
    };
    return draws;
}

TEST(DrawEndsTest, BothEndsOfEveryInclusiveRangeComeUp) {
    std::vector<std::vector<int>> drawnBy(Draws().size());
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        engine::MemoryStore store;
        testing_support::AssembledGame game(store, seed);
        for (bool tower : {false, true}) {
            if (tower) StartRun(game.Scene());
            for (size_t i = 0; i < Draws().size(); ++i) {
                if (Draws()[i].fromTower == tower) Draws()[i].sample(game.Scene(), drawnBy[i]);
            }
        }
    }
    for (size_t i = 0; i < Draws().size(); ++i) {
        const Draw& draw = Draws()[i];
        const std::vector<int>& drawn = drawnBy[i];
        SCOPED_TRACE(draw.what);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(*std::min_element(drawn.begin(), drawn.end()), draw.lo);
        EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), draw.hi);
    }
}

}  // namespace
}  // namespace content
