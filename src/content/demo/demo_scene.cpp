/*
 * Builds the demo scene in code: a stone tower, a canvas with a title and a body counter, and a
 * button that asks the spawner for more bodies. The helpers each create scene objects and attach
 * components to them, while BuildScene fixes the order. Sprites come first because renderers keep
 * plain pointers to them, and the counter text comes before the spawner that writes to it. The
 * caller receives the owners of all this in one LoadedScene and must keep it alive while the scene
 * runs.
 */
#include "content/demo/demo_scene.h"

#include <string>

#include "content/demo/demo_spawner.h"
#include "content/demo/demo_sprites.h"
#include "engine/ads/simulated_ads_sdk.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// The view is 9 x 16 world units: one stone block is one unit, 120 canvas units.
constexpr float kHalfHeight = 8.0f;
// The ground and side walls take their width from this constant and the back wall its tiling, so a
// wider view has to change it too.
constexpr int kViewColumns = 9;
// Twice kHalfHeight; the two must change together or the back wall no longer matches the view.
constexpr int kViewRows = 16;

// A block of stone tiles with one static collider over all of them.
void AddStone(engine::Scene& scene, std::string name, Vec2 centre, int columns, int rows,
              const engine::Sprite* stone) {
    SceneObject& platform = scene.CreateObject(std::move(name));
    platform.SetStatic(true);
    platform.SetPosition(centre);
    // The collider sits on the parent alone and the tiles are only pictures, so a body slides over
    // one flat surface without catching on seams between blocks.
    platform.Add<engine::Collider>(engine::Shape::Box({float(columns), float(rows)}));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            SceneObject& tile = scene.CreateObject("Block", &platform);
            // Centres the grid on the parent: 3 columns give -1, 0 and 1, and 2 rows give -0.5 and
            // 0.5.
            tile.SetLocalPosition({c - (columns - 1) / 2.0f, r - (rows - 1) / 2.0f});
            tile.Add<engine::SpriteRenderer>().sprite = stone;
        }
    }
}

// The tower's inside wall: the same stone, dimmed, behind everything.
void AddBackWall(engine::Scene& scene, const engine::Sprite* stone) {
    SceneObject& wall = scene.CreateObject("Back Wall");
    wall.SetStatic(true);
    for (int r = 0; r < kViewRows; ++r) {
        for (int c = 0; c < kViewColumns; ++c) {
            SceneObject& tile = scene.CreateObject("Block", &wall);
            tile.SetLocalPosition({c - (kViewColumns - 1) / 2.0f, r - (kViewRows - 1) / 2.0f});
            auto& sprite = tile.Add<engine::SpriteRenderer>();
            sprite.sprite = stone;
            sprite.color = Color::Rgb(70, 64, 92);
            sprite.sortingOrder = -10;
        }
    }
}

// Invisible walls just outside the view, so nothing rolls away for ever.
void AddSideWalls(engine::Scene& scene) {
    // Each wall is one unit thick and centred half a unit beyond the view, so its inner face lies
    // exactly on the edge at x = -4.5 or 4.5.
    for (float x : {-kViewColumns / 2.0f - 0.5f, kViewColumns / 2.0f + 0.5f}) {
        SceneObject& wall = scene.CreateObject(x < 0 ? "Left Wall" : "Right Wall");
        wall.SetStatic(true);
        wall.SetPosition({x, 0.0f});
        // The height of 32 reaches y = 16, above the highest drop at 9 + 3 * 1.2 = 12.6, so new
        // bodies are already between the walls.
        wall.Add<engine::Collider>(engine::Shape::Box({1.0f, 4.0f * kHalfHeight}));
    }
}

// Lays the text out from the parent's top edge: `top` is the distance down from it, and the width
// is the parent's less 120 units. The text itself stays unset, for the caller or the spawner to
// fill in.
engine::UIText& AddText(engine::Scene& scene, SceneObject& parent, std::string name, float top,
                        float height, float fontSize, Color color) {
    SceneObject& o = scene.CreateObject(std::move(name), &parent);
    auto& rect = o.Add<engine::UIRect>();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.anchoredPosition = {0.0f, -top};
    rect.sizeDelta = {-120.0f, height};
    auto& text = o.Add<engine::UIText>();
    text.fontSize = fontSize;
    text.color = color;
    return text;
}

// Returns the button's object without a click action; the caller attaches one through its
// UIButton.
SceneObject& AddButton(engine::Scene& scene, SceneObject& parent, const std::string& label) {
    SceneObject& o = scene.CreateObject("Drop More Button", &parent);
    auto& rect = o.Add<engine::UIRect>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.anchoredPosition = {0.0f, 45.0f};
    rect.sizeDelta = {560.0f, 150.0f};
    auto& button = o.Add<engine::UIButton>();
    button.normalColor = Color::Rgb(236, 146, 52);
    button.pressedColor = Color::Rgb(190, 105, 30);
    SceneObject& text = scene.CreateObject("Label", &o);
    auto& textRect = text.Add<engine::UIRect>();
    // The label stretches over the whole button, so resizing the button needs no change here.
    textRect.anchorMin = {0.0f, 0.0f};
    textRect.anchorMax = {1.0f, 1.0f};
    // Centred on the face, above the button's darker bottom lip.
    textRect.anchoredPosition = {0.0f, 6.0f};
    textRect.sizeDelta = {0.0f, 0.0f};
    auto& t = text.Add<engine::UIText>();
    t.text = label;
    t.fontSize = 68.0f;
    t.bold = true;
    t.color = Color::Rgb(48, 26, 10);
    return o;
}

}  // namespace

LoadedScene BuildScene(const SceneSetup& setup) {
    LoadedScene loaded;
    // Made before the scene and owned beside it. Both sit behind unique_ptr, so the pointers and
    // references taken below stay valid when the LoadedScene is moved.
    loaded.sprites = std::make_unique<engine::SpriteLibrary>();
    loaded.scene = std::make_unique<engine::Scene>(setup.services);
    engine::Scene& scene = *loaded.scene;
    // Seeded before anything is built, since the spawner draws its positions, kinds and tilts from
    // the scene's random numbers.
    scene.Random().Seed(setup.seed);
    auto ads = std::make_unique<engine::SimulatedAdsSdk>(scene);
    // Set through the concrete type, before LoadedScene takes the object as a plain AdsSdk.
    ads->SetFailLoads(setup.adsFail);
    loaded.ads = std::move(ads);
    const DemoSprites sprites = AddDemoSprites(*loaded.sprites);

    auto& camera = scene.CreateObject("Main Camera").Add<engine::Camera>();
    camera.halfHeight = kHalfHeight;
    camera.background = Color::Rgb(22, 18, 32);

    AddBackWall(scene, sprites.stone);
    AddSideWalls(scene);
    // Two rows centred on -7 fill y from -8, the bottom of the view, to -6. The step below,
    // centred on -5.5, therefore stands right on the ground.
    AddStone(scene, "Ground", {0.0f, -7.0f}, kViewColumns, 2, sprites.stone);
    AddStone(scene, "Left Ledge", {-3.0f, -2.5f}, 3, 1, sprites.stone);
    AddStone(scene, "Right Ledge", {3.0f, 1.0f}, 3, 1, sprites.stone);
    AddStone(scene, "Step", {0.75f, -5.5f}, 1, 1, sprites.stone);

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    // The shadow repeats the title 8 units lower (148 against 140) and 8 to the right. Text, size
    // and style must be changed in both.
    engine::UIText& shadow =
        AddText(scene, canvas, "Title Shadow", 148.0f, 200.0f, 160.0f, Color::Rgb(12, 8, 20, 220));
    shadow.text = "Downspire";
    shadow.bold = true;
    shadow.Object().Get<engine::UIRect>()->anchoredPosition.x = 8.0f;
    engine::UIText& title =
        AddText(scene, canvas, "Title", 140.0f, 200.0f, 160.0f, Color::Rgb(250, 214, 110));
    title.text = "Downspire";
    title.bold = true;
    engine::UIText& counter =
        AddText(scene, canvas, "Body Count", 350.0f, 80.0f, 52.0f, Color::Rgb(225, 220, 235));

    // The spawner gets a handle to the counter, not a reference, so it can tell when the text is
    // gone.
    auto& spawner =
        scene.CreateObject("Spawner").Add<DemoSpawner>(sprites, engine::HandleTo(&counter));
    // The click also goes through a handle: once the spawner has been destroyed, pressing the
    // button does nothing.
    AddButton(scene, canvas, "Drop more").Get<engine::UIButton>()->onClick =
        [h = engine::HandleTo(&spawner)] {
            if (h) h->DropMore();
        };
    return loaded;
}

}  // namespace content
