#include "game/tower/decoration_generator.h"

#include "engine/scene/scene.h"

namespace game {

// The outcome can be nothing, a light, a banner or both. posOffset moves only the light.
void DecorationGenerator::GenerateDecoration(engine::SceneObject& floor,
                                             engine::SceneObject& bottomWall,
                                             engine::Vec2 posOffset) {
    engine::Random& random = GetScene().Random().gameplay;
    // Here a high roll places something, the reverse of the chances in BottomWall. A failed roll
    // skips the draw for the kind as well, so fewer values leave the stream.
    if (random.Value() >= 0.5f) {
        switch (random.Range(0, 3)) {
            case 0:
                GenerateTorch(floor, bottomWall, posOffset);
                break;
            case 1:
                GenerateCandle4(floor, bottomWall, posOffset);
                break;
            default:
                GenerateCandle5(floor, bottomWall, posOffset);
                break;
        }
    }
    // A fresh value is drawn, so the light's result does not decide the banner's.
    if (random.Value() >= 0.5f) {
        switch (random.Range(0, 4)) {
            case 0:
                GenerateBanner1(floor, bottomWall, posOffset);
                break;
            case 1:
                GenerateBanner2(floor, bottomWall, posOffset);
                break;
            case 2:
                GenerateBanner4(floor, bottomWall, posOffset);
                break;
            // The default takes the remaining value, so a passed roll is never left without a
            // banner choice.
            default:
                GenerateBanner5(floor, bottomWall, posOffset);
                break;
        }
    }
}

void DecorationGenerator::GenerateTorch(engine::SceneObject& floor, engine::SceneObject& bottomWall,
                                        engine::Vec2 posOffset) {
    PlaceLight(torchPrefab, floor, bottomWall, posOffset);
}
void DecorationGenerator::GenerateCandle4(engine::SceneObject& floor,
                                          engine::SceneObject& bottomWall, engine::Vec2 posOffset) {
    PlaceLight(candle_4, floor, bottomWall, posOffset);
}
void DecorationGenerator::GenerateCandle5(engine::SceneObject& floor,
                                          engine::SceneObject& bottomWall, engine::Vec2 posOffset) {
    PlaceLight(candle_5, floor, bottomWall, posOffset);
}
// Banner names skip 3, so names 1, 2, 4 and 5 stand at indexes 0, 1, 2 and 3. posOffset is
// ignored, because a banner's place comes from the wall and a random shift.
void DecorationGenerator::GenerateBanner1(engine::SceneObject& floor,
                                          engine::SceneObject& bottomWall,
                                          engine::Vec2 /*posOffset*/) {
    PlaceBanner(0, floor, bottomWall);
}
void DecorationGenerator::GenerateBanner2(engine::SceneObject& floor,
                                          engine::SceneObject& bottomWall,
                                          engine::Vec2 /*posOffset*/) {
    PlaceBanner(1, floor, bottomWall);
}
void DecorationGenerator::GenerateBanner4(engine::SceneObject& floor,
                                          engine::SceneObject& bottomWall,
                                          engine::Vec2 /*posOffset*/) {
    PlaceBanner(2, floor, bottomWall);
}
void DecorationGenerator::GenerateBanner5(engine::SceneObject& floor,
                                          engine::SceneObject& bottomWall,
                                          engine::Vec2 /*posOffset*/) {
    PlaceBanner(3, floor, bottomWall);
}

void DecorationGenerator::PlaceLight(const engine::Template& light, engine::SceneObject& floor,
                                     engine::SceneObject& bottomWall, engine::Vec2 posOffset) {
    // A wall at (2, 5) with an offset of (1, 0.5) puts the light at (3, 5.5).
    GetScene().Clone(light, bottomWall.Position() + posOffset, &floor);
}

void DecorationGenerator::PlaceBanner(size_t index, engine::SceneObject& floor,
                                      engine::SceneObject& bottomWall) {
    // Checked before the draw, so an index past the table neither clones anything nor uses up a
    // random value.
    if (index >= banner.size()) return;
    const float s = GetScene().Random().gameplay.Range(-kBannerSpread, kBannerSpread);
    // Only x varies: with the wall at (0, 10) and s = 0.8, the banner is placed at (0.8, 9.55).
    GetScene().Clone(banner[index], bottomWall.Position() + engine::Vec2{s, -kBannerDrop}, &floor);
}

}  // namespace game
