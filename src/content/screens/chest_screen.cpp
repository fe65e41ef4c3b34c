#include "content/screens/chest_screen.h"

// Layout: a dimmed backdrop over the frozen run, a 960 x 1140 framed panel in the middle of
// the canvas with the title on top and the three 840 x 250 choice buttons under it, 40 apart.
// A choice button shows one control at a time; the controls only draw and let the press
// through to their button.

#include <string>
#include <utility>

#include "content/art/art.h"
#include "content/ui/ui_kit.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::TextAlign;
using ui::At;
using ui::Label;

struct KindLook {
    const char* control;  // after "option<N>_"
    const char* picture;  // between "chestOption<N>" and "Image"
    const char* sprite;
    const char* title;
    const char* detail;  // the label of the current value, or the whole line without one
};
// By kind − 1.
constexpr std::array<KindLook, game::chest_kind::count> kKinds{{
    {"IncreaseMaxHealthButton", "FlameDiamond", "heart_0", "+1 MAX HEALTH", "MAX HEALTH NOW"},
    {"IncreaseJumpCountButton", "GreenDiamond", "ui_jump", "+1 MAX JUMPS",
     "ONE MORE JUMP IN THE AIR"},
    {"GainSilverCoinButton", "SilverCoin", "coin_0", "+10 COINS", "COINS NOW"},
}};

// One kind's control inside choice button `choice` (1..3); returns its current-value text, if
// the kind has one.
engine::UIText* BuildControl(SceneObject& button, const Art& art, int choice, int kind,
                             ChestScreen& screen, game::ChestChoiceWidgets& widgets) {
    const KindLook& look = kKinds[static_cast<std::size_t>(kind - 1)];
    const std::string prefix = "option" + std::to_string(choice) + "_";
    SceneObject& control = ui::Fill(button, prefix + look.control);
    SceneObject& picture =
        At(control, "chestOption" + std::to_string(choice) + look.picture + "Image", 30.0f, 35.0f,
           180.0f, 180.0f);
    ui::Icon(picture, art.Get(look.sprite));
    screen.picture[static_cast<std::size_t>(choice - 1)][static_cast<std::size_t>(kind - 1)] =
        &picture;
    Label(At(control, "Title", 240.0f, 130.0f, 580.0f, 80.0f), look.title, 56.0f,
          palette::kTextGold, true, TextAlign::Left);
    engine::UIText* current = nullptr;
    if (kind == game::chest_kind::increaseJumpCount) {
        Label(At(control, "Detail", 240.0f, 40.0f, 580.0f, 70.0f), look.detail, 36.0f,
              palette::kText, false, TextAlign::Left);
    } else {
        Label(At(control, "Detail", 240.0f, 40.0f, 350.0f, 70.0f), look.detail, 36.0f,
              palette::kText, false, TextAlign::Left);
        const char* field = kind == game::chest_kind::gainSilverCoin ? "CurrentSilverCoinText"
                                                                     : "CurrentMaxHealthText";
        current = &Label(At(control, prefix + field, 600.0f, 40.0f, 220.0f, 70.0f), "", 44.0f,
                         palette::kTextBright, true, TextAlign::Left);
    }
    switch (kind) {
        case game::chest_kind::increaseJumpCount:
            widgets.IncreaseJumpCountButton = &control;
            break;
        case game::chest_kind::gainSilverCoin:
            widgets.GainSilverCoinButton = &control;
            break;
        default:
            widgets.IncreaseMaxHealthButton = &control;
            break;
    }
    control.SetActive(false);
    return current;
}

}  // namespace

ChestScreen BuildChestScreen(SceneObject& parent, const Art& art,
                             std::array<std::function<void()>, game::kChestChoiceCount> onChoice) {
    ChestScreen screen;
    screen.options = &parent.Add<game::ChestMenuOptions>();
    SceneObject& root = ui::Fill(parent, "ChestPanel");
    ui::Image(root, palette::kDim);  // the run's buttons beneath take no presses
    screen.panel = &root;

    SceneObject& frame = ui::Panel(root, "Frame", 960.0f, 1140.0f);
    ui::Title(frame, "TREASURE CHEST");
    Label(At(frame, "Subtitle", 60.0f, 930.0f, 840.0f, 60.0f), "Take one reward", 40.0f,
          palette::kText);

    for (int choice = 1; choice <= game::kChestChoiceCount; ++choice) {
        const std::size_t i = static_cast<std::size_t>(choice - 1);
        SceneObject& button = At(frame, "ChestOption" + std::to_string(choice) + "Button", 60.0f,
                                 630.0f - 290.0f * static_cast<float>(i), 840.0f, 250.0f);
        ui::ChoiceButton(button, palette::kInset, std::move(onChoice[i]));
        screen.optionButton[i] = &button;

        game::ChestChoiceWidgets& widgets = screen.options->choice[i];
        for (int kind = 1; kind <= game::chest_kind::count; ++kind) {
            engine::UIText* current = BuildControl(button, art, choice, kind, screen, widgets);
            if (kind == game::chest_kind::increaseMaxHealth) widgets.CurrentMaxHealthText = current;
            if (kind == game::chest_kind::gainSilverCoin) widgets.CurrentSilverCoinText = current;
        }
    }
    return screen;
}

}  // namespace content
