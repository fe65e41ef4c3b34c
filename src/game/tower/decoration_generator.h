#pragma once
// Lights and banners of a room. Two independent rolls: a light (torch, four-candle or five-candle
// stand) on the given grid spot, and a banner hanging under the bottom wall into the room below.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/references.h"
#include "engine/scene/template.h"

namespace engine {
class SceneObject;
}

namespace game {

class PositionGenerator;

class DecorationGenerator : public engine::Component {
public:
    static constexpr float kBannerSpread = 1.35f;  // banner x: bottom wall x ± this
    static constexpr float kBannerDrop = 0.45f;    // banner y: this far below the bottom wall

    // Scene reference; the placements need none
    engine::Required<PositionGenerator*> positionGenerator{this, "positionGenerator"};
    engine::Required<engine::Template> torchPrefab{this, "torchPrefab"};
    engine::Required<engine::Template> candle_4{this, "candle_4"};
    engine::Required<engine::Template> candle_5{this, "candle_5"};
    // A decoration no roll places
    engine::Required<engine::Template> decoration_07{this, "decoration_07"};
    // banner_1, banner_2, banner_4, banner_5
    engine::Required<std::array<engine::Template, 4>> banner{this, "banner"};

    void GenerateDecoration(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                            engine::Vec2 posOffset);

    void GenerateTorch(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                       engine::Vec2 posOffset);
    void GenerateCandle4(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                         engine::Vec2 posOffset);
    void GenerateCandle5(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                         engine::Vec2 posOffset);
    void GenerateBanner1(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                         engine::Vec2 posOffset);
    void GenerateBanner2(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                         engine::Vec2 posOffset);
    void GenerateBanner4(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                         engine::Vec2 posOffset);
    void GenerateBanner5(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                         engine::Vec2 posOffset);

private:
    void PlaceLight(const engine::Template& light, engine::SceneObject& floor,
                    engine::SceneObject& bottomWall, engine::Vec2 posOffset);
    // index 0 … 3 = banner_1, banner_2, banner_4, banner_5
    void PlaceBanner(size_t index, engine::SceneObject& floor, engine::SceneObject& bottomWall);
};

}  // namespace game
