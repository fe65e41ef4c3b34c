// The main menu's scenery: the valley at the foot of the tower behind everything, the day/night
// toggle in the corner under the balances, and the daily free energy offer standing on the
// grass at the right. The landscape's layers are full-canvas pictures that line up by
// construction (landscape_layout.h); the trees, the bush and the ground tiles are placed on the
// grass line. The day/night manager sits on the scenery object and tints all of them.
#include "content/screens/main_menu_scenery.h"

#include <array>
#include <string>

#include "content/art/art.h"
#include "content/art/landscape_layout.h"
#include "content/ui/ui_kit.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/shell/main_menu_day_night_manager.h"

namespace content::screens {

namespace {

using engine::Color;
using engine::SceneObject;
using game::LandscapeImage;
namespace ls = landscape;
using ui::At;
using ui::Decor;
using ui::Label;

constexpr float kUnit = static_cast<float>(ls::kPixelSize);

engine::UIImage& Layer(SceneObject& scenery, const char* name, const Art& art, const char* sprite) {
    return ui::Icon(ui::Fill(scenery, name), art.Get(sprite));
}

// A sprite of the landscape at its pixel size, its bottom-left corner at (x, y).
engine::UIImage& Piece(SceneObject& scenery, const std::string& name, const Art& art,
                       const std::string& sprite, float x, float y, float w, float h) {
    return ui::Icon(At(scenery, name, x, y, w * kUnit, h * kUnit), art.Get(sprite));
}

}  // namespace

game::MainMenuDayNightManager& BuildMainMenuLandscape(SceneObject& menu, const Art& art) {
    SceneObject& scenery = ui::Fill(menu, "Scenery");
    auto& manager = scenery.Add<game::MainMenuDayNightManager>();
    auto set = [&manager](LandscapeImage which, engine::UIImage& image) {
        manager.images[static_cast<std::size_t>(which)] = &image;
    };
    // The plain earth under the grass, where the menu's buttons sit.
    engine::UIImage& ground = Decor(
        At(scenery, "groundBG", 0.0f, 0.0f, 1080.0f, ls::kGroundLineY - 40.0f), palette::kNoTint);
    set(LandscapeImage::groundBG, ground);
    set(LandscapeImage::BG7, Layer(scenery, "BG7", art, "landscape_bg7"));
    set(LandscapeImage::BG6, Layer(scenery, "BG6", art, "landscape_bg6"));
    set(LandscapeImage::BG5, Layer(scenery, "BG5", art, "landscape_bg5"));
    set(LandscapeImage::BG4, Layer(scenery, "BG4", art, "landscape_bg4"));
    set(LandscapeImage::BG3, Layer(scenery, "BG3", art, "landscape_bg3"));
    set(LandscapeImage::BG2, Layer(scenery, "BG2", art, "landscape_bg2"));
    set(LandscapeImage::BG1, Layer(scenery, "BG1", art, "landscape_bg1"));
    // The glow sits over the far layers and under the near trees: the moon, the stars and the
    // tower's windows show through the dark.
    manager.lightGlow = &Layer(scenery, "lightGlow", art, "landscape_glow");

    const float tileWidth = 1080.0f / ls::kGroundTileCount;
    const float tileHeight = tileWidth * ls::kGroundTileHeight / ls::kGroundTileWidth;
    const float tileTop =
        ls::kGroundLineY + tileHeight * ls::kGroundTileGrassRow / ls::kGroundTileHeight;
    for (int i = 0; i < ls::kGroundTileCount; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::UIImage& tile =
            ui::Icon(At(scenery, "groundImage" + n, tileWidth * static_cast<float>(i),
                        tileTop - tileHeight, tileWidth, tileHeight),
                     art.Get("landscape_ground_" + n));
        manager.images[static_cast<std::size_t>(LandscapeImage::groundImage1) + i] = &tile;
    }
    const float treeFoot = ls::kGroundLineY - 2.0f * kUnit;
    set(LandscapeImage::leftTree, Piece(scenery, "leftTree", art, "landscape_tree_left", -70.0f,
                                        treeFoot, ls::kTreeWidth, ls::kTreeHeight));
    set(LandscapeImage::rightTree,
        Piece(scenery, "rightTree", art, "landscape_tree_right",
              1080.0f - ls::kTreeWidth * kUnit + 70.0f, treeFoot, ls::kTreeWidth, ls::kTreeHeight));
    set(LandscapeImage::bush, Piece(scenery, "bush", art, "landscape_bush", 150.0f,
                                    treeFoot - 12.0f, ls::kBushWidth, ls::kBushHeight));
    return manager;
}

void BuildDayNightToggle(SceneObject& menu, game::MainMenuDayNightManager& manager,
                         const Art& art) {
    SceneObject& toggle = At(menu, "DayNightButton", 30.0f, 1686.0f, 140.0f, 90.0f);
    auto& button = toggle.Add<engine::UIButton>();
    button.normalColor = palette::kTogglePlate;
    button.pressedColor = palette::kTogglePressed;
    button.onClick = [&manager] { manager.TimeChange(); };
    const engine::Vec2 centre{0.5f, 0.5f};
    manager.dayImage = &ui::Icon(
        ui::Place(toggle, "dayImage", centre, {0.0f, 4.0f}, {76.0f, 76.0f}), art.Get("ui_sun"));
    manager.nightImage = &ui::Icon(
        ui::Place(toggle, "nightImage", centre, {0.0f, 4.0f}, {76.0f, 76.0f}), art.Get("ui_moon"));
}

FreeEnergyWidgets BuildFreeEnergyOffer(SceneObject& parent, const std::string& name, float x,
                                       float y, const Art& art) {
    SceneObject& offer = At(parent, name, x, y, 330.0f, 150.0f);
    auto& button = offer.Add<engine::UIButton>();
    button.normalColor = palette::kGift;
    button.pressedColor = palette::kGiftPressed;
    button.disabledColor = palette::kGiftWaiting;
    Label(At(offer, "Caption", 10.0f, 96.0f, 310.0f, 50.0f), "FREE ENERGY", 36.0f,
          palette::kTextBright, true);
    ui::Icon(At(offer, "Icon", 14.0f, 22.0f, 54.0f, 54.0f), art.Get("ui_energy"));
    // "UNDER 100 ONLY" and the countdown take two lines where one is too short.
    engine::UIText& status =
        ui::Paragraph(Label(At(offer, name + "Status", 74.0f, 6.0f, 250.0f, 88.0f), "", 36.0f,
                            palette::kTextGold, true, engine::TextAlign::Left));
    return {&button, &status};
}

}  // namespace content::screens
