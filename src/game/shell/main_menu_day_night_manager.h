#pragma once
// The main menu's landscape by day or by night. Each look tints every layer of the landscape
// with one colour of kDayNightTints and shows or hides the night glow and the toggle button's
// two icons, so that the button always shows the look it would switch to. The game opens in
// the day look; the choice is not kept.
#include <array>
#include <cstddef>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/references.h"

namespace engine {
class UIImage;
}

namespace game {

// The tinted images, in the order of their table rows.
enum class LandscapeImage : std::size_t {
    BG7,
    BG6,
    BG5,
    BG4,
    BG3,
    BG2,
    BG1,
    rightTree,
    leftTree,
    bush,
    groundBG,
    groundImage1,  // … groundImage8
    Count = groundImage1 + 8,
};
inline constexpr std::size_t kLandscapeImageCount = static_cast<std::size_t>(LandscapeImage::Count);

struct DayNightTint {
    engine::Color day;
    engine::Color night;
};

inline constexpr engine::Color kWhiteTint{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr DayNightTint kSkyTint{kWhiteTint, {0.0f, 0.0f, 0.0f, 1.0f}};
inline constexpr DayNightTint kPlantTint{kWhiteTint, {0.4f, 0.4f, 0.4f, 1.0f}};

// By LandscapeImage.
inline constexpr std::array<DayNightTint, kLandscapeImageCount> kDayNightTints{{
    kSkyTint,                                                   // BG7
    kSkyTint,                                                   // BG6
    kSkyTint,                                                   // BG5
    kSkyTint,                                                   // BG4
    kSkyTint,                                                   // BG3
    {kWhiteTint, {0.11f, 0.11f, 0.11f, 1.0f}},                  // BG2
    {kWhiteTint, {0.2f, 0.2f, 0.2f, 1.0f}},                     // BG1
    kPlantTint,                                                 // rightTree
    kPlantTint,                                                 // leftTree
    kPlantTint,                                                 // bush
    {{0.14f, 0.09f, 0.06f, 1.0f}, {0.05f, 0.02f, 0.0f, 1.0f}},  // groundBG
    kPlantTint,                                                 // groundImage1
    kPlantTint,
    kPlantTint,
    kPlantTint,
    kPlantTint,
    kPlantTint,
    kPlantTint,
    kPlantTint,  // groundImage8
}};

class MainMenuDayNightManager : public engine::Component {
public:
    // Scene references: the landscape by LandscapeImage (BG7 … BG1, rightTree, leftTree, bush,
    // groundBG, groundImage1 … groundImage8), the glow and the toggle's icons.
    engine::Required<std::array<engine::UIImage*, kLandscapeImageCount>> images{this, "images"};
    engine::Required<engine::UIImage*> lightGlow{this, "lightGlow"};
    engine::Required<engine::UIImage*> dayImage{this, "dayImage"};
    engine::Required<engine::UIImage*> nightImage{this, "nightImage"};

    bool day = true;

    void EarlyStart() override { DayTime(); }

    void DayTime();
    void NightTime();
    // The main menu's day/night button.
    void TimeChange();

private:
    void Apply(bool dayLook);
};

}  // namespace game
