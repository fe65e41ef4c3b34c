// The banners of the first runs' lessons (game/shell/first_run_prompts.h), on the HUD between its
// band and the hero: the hero, drawn at ui::kHeroLine, keeps his head under about 1290 on the
// canvas; the banners span 1295 to 1465, under the coin-gain text.
//
// Each is a dark, gold-trimmed strip with the pictures the player meets in the run (the move
// buttons' own icons, the door, the heart) and two lines: the lesson in gold, the detail under
// it. The texts are short enough to read at a glance on a 360 x 640 phone.
#include <array>

#include "content/art/art.h"
#include "content/screens/screens.h"
#include "content/ui/ui_kit.h"
#include "game/shell/first_run_prompts.h"

namespace content::screens {

namespace {

using engine::SceneObject;
using engine::TextAlign;
using ui::At;
using ui::Icon;
using ui::Label;

constexpr float kLeft = 40.0f;
constexpr float kBottom = 1295.0f;
constexpr float kWidth = 1000.0f;
constexpr float kHeight = 170.0f;
constexpr float kTextLeft = 180.0f;
constexpr float kTextWidth = kWidth - kTextLeft - 24.0f;

SceneObject& Banner(SceneObject& hud, const char* name) {
    SceneObject& banner = At(hud, name, kLeft, kBottom, kWidth, kHeight);
    ui::Frame(banner, palette::kTrim, palette::kPromptFace, 4.0f);
    banner.SetActive(false);
    return banner;
}

// One row of the moves banner: the two buttons' icons, what they do, and their keys.
void MoveRow(SceneObject& banner, const Art& art, const char* name, float y, const char* left,
             const char* right, const char* what, const char* keys) {
    SceneObject& row = At(banner, name, 0.0f, y, kWidth, 80.0f);
    Icon(At(row, "Left Icon", 20.0f, 6.0f, 68.0f, 68.0f), art.Get(left));
    Icon(At(row, "Right Icon", 92.0f, 6.0f, 68.0f, 68.0f), art.Get(right));
    Label(At(row, "What", kTextLeft, 0.0f, 600.0f, 80.0f), what, 42.0f, palette::kTextGold, true,
          TextAlign::Left);
    Label(At(row, "Keys", kWidth - 210.0f, 0.0f, 186.0f, 80.0f), keys, 40.0f, palette::kTextBright,
          true, TextAlign::Right);
}

// A banner with one picture and two lines.
SceneObject& LessonBanner(SceneObject& hud, const char* name, const engine::Sprite* picture,
                          engine::Vec2 pictureSize, const char* lesson, const char* detail) {
    SceneObject& banner = Banner(hud, name);
    Icon(ui::Place(banner, "Picture", {0.0f, 0.5f}, {90.0f - pictureSize.x / 2.0f, 0.0f},
                   pictureSize),
         picture);
    Label(At(banner, "Lesson", kTextLeft, 86.0f, kTextWidth, 70.0f), lesson, 44.0f,
          palette::kTextGold, true, TextAlign::Left);
    Label(At(banner, "Detail", kTextLeft, 18.0f, kTextWidth, 62.0f), detail, 40.0f, palette::kText,
          false, TextAlign::Left);
    return banner;
}

}  // namespace

std::array<SceneObject*, 3> BuildFirstRunBanners(SceneObject& hud, const Art& art) {
    static_assert(game::kFirstRunPromptCount == 3);
    SceneObject& moves = Banner(hud, "movesPrompt");
    MoveRow(moves, art, "Jump Row", 86.0f, "ui_jump_left", "ui_jump_right", "JUMP",
            "\u2190 \u2192 A D");
    MoveRow(moves, art, "Blink Row", 6.0f, "ui_blink_left", "ui_blink_right", "BLINK THROUGH WALLS",
            "Z X");
    SceneObject& doors = LessonBanner(hud, "doorsPrompt", art.Get("ice_door"), {130.0f, 52.0f},
                                      "TOUCH AN ICY DOOR TO FALL", "Every floor has one");
    SceneObject& health = LessonBanner(hud, "healthPrompt", art.Get("heart_0"), {100.0f, 100.0f},
                                       "YOUR HEALTH DRAINS", "Take the flames to heal");
    return {&moves, &doors, &health};
}

}  // namespace content::screens
