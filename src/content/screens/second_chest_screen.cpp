#include "content/screens/second_chest_screen.h"

// Layout: as the three-choice panel, a 960 x 1140 frame with three 840 x 250 options, 40 apart.
// A reward control fills its option: its picture on the left, its title (an amount text first
// where the amount is rolled) and, under it, the run's current value.

#include <array>
#include <string>

#include "content/art/art.h"
#include "content/ui/ui_kit.h"
#include "engine/ui/ui_button.h"
#include "game/chest/chest_menu.h"
#include "game/chest/chest_menu_option.h"
#include "game/shell/ui_manager.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::TextAlign;
using game::ChestMenuOption;
using ui::At;
using ui::Label;

struct RewardLook {
    const char* control;  // after "option<N>_"
    const char* sprite;
    const char* title;   // after the amount, when there is one
    const char* detail;  // the label of the current value
    void (ChestMenuOption::*take)();
    engine::Required<engine::UIText*> ChestMenuOption::*amount;  // null: no rolled amount
    engine::Required<engine::UIText*> ChestMenuOption::*current;
};
// By chest_reward index.
const std::array<RewardLook, game::chest_reward::count> kRewards{{
    {"HeartButton", "heart_0", "HEALTH", "HEALTH NOW", &ChestMenuOption::HeartButton,
     &ChestMenuOption::heart_text1, &ChestMenuOption::heart_text2},
    {"GreenPotion1Button", "ui_jump", "+1 MAX JUMPS", "MAX JUMPS NOW",
     &ChestMenuOption::GreenPotion1Button, nullptr, &ChestMenuOption::greenPotion1_text2},
    {"GreenPotion2Button", "ui_jump", "+2 MAX JUMPS", "MAX JUMPS NOW",
     &ChestMenuOption::GreenPotion2Button, nullptr, &ChestMenuOption::greenPotion2_text2},
    {"BluePotionButton", "ui_blink_right", "-0.5 s BLINK", "COOLDOWN NOW",
     &ChestMenuOption::BluePotionButton, nullptr, &ChestMenuOption::bluePotion_text2},
    {"RedPotionButton", "ui_heart", "+1 MAX HEALTH", "MAX HEALTH NOW",
     &ChestMenuOption::RedPotionButton, nullptr, &ChestMenuOption::redPotion_text2},
    {"CoinButton", "coin_0", "COINS", "COINS THIS RUN", &ChestMenuOption::CoinButton,
     &ChestMenuOption::coin_text1, &ChestMenuOption::coin_text2},
    {"CrystalButton", "ui_crystal", "CRYSTAL", "CRYSTAL THIS RUN", &ChestMenuOption::CrystalButton,
     &ChestMenuOption::crystal_text1, &ChestMenuOption::crystal_text2},
}};

void BuildControl(SceneObject& option, ChestMenuOption& logic, const Art& art, int number,
                  std::size_t reward) {
    const RewardLook& look = kRewards[reward];
    SceneObject& control = ui::Fill(option, "option" + std::to_string(number) + "_" + look.control);
    // The press keeps a reference to `logic`, so that component must live as long as the button;
    // it sits on the option, the control's parent.
    ui::ChoiceButton(control, palette::kInset, [&logic, take = look.take] { (logic.*take)(); });
    ui::Icon(At(control, "Picture", 30.0f, 35.0f, 180.0f, 180.0f), art.Get(look.sprite));
    float titleX = 240.0f;
    // A rolled amount takes 240 to 370 and pushes the title to 380, leaving it 440 wide. Without
    // one the title starts at 240 and is 580 wide, so both end at 820.
    if (look.amount) {
        logic.*look.amount = &Label(At(control, "Amount", 240.0f, 130.0f, 130.0f, 80.0f), "", 56.0f,
                                    palette::kTextBright, true, TextAlign::Left);
        titleX = 380.0f;
    }
    Label(At(control, "Title", titleX, 130.0f, 820.0f - titleX, 80.0f), look.title, 56.0f,
          palette::kTextGold, true, TextAlign::Left);
    Label(At(control, "Detail", 240.0f, 40.0f, 350.0f, 70.0f), look.detail, 36.0f, palette::kText,
          false, TextAlign::Left);
    logic.*look.current = &Label(At(control, "Current", 600.0f, 40.0f, 220.0f, 70.0f), "", 44.0f,
                                 palette::kTextBright, true, TextAlign::Left);
    // The same index picks the table row and this slot, so the rows must stay in chest_reward
    // order; otherwise a slot would hold the control of another reward.
    logic.buttons[reward] = &control;
    control.SetActive(false);
}

}  // namespace

game::ChestMenu& BuildSecondChestPanel(SceneObject& chestMenu, SceneObject& threeChoicePanel,
                                       const Art& art, game::UIManager& ui,
                                       game::PlayerStats& stats) {
    SceneObject& root = ui::Fill(chestMenu, "secondChestPanel");
    ui::Image(root, palette::kDim);
    auto& panel = root.Add<game::ChestMenu>();
    panel.threeChoicePanel = &threeChoicePanel;
    SceneObject& frame = ui::Panel(root, "Frame", 960.0f, 1140.0f);
    ui::Title(frame, "RARE CHEST");
    Label(At(frame, "Subtitle", 60.0f, 930.0f, 840.0f, 60.0f), "Take one reward", 40.0f,
          palette::kText);
    for (int number = 1; number <= 3; ++number) {
        const std::size_t i = static_cast<std::size_t>(number - 1);
        SceneObject& option = At(frame, "secondChestOption" + std::to_string(number), 60.0f,
                                 630.0f - 290.0f * static_cast<float>(i), 840.0f, 250.0f);
        auto& logic = option.Add<ChestMenuOption>();
        logic.uiManager = &ui;
        logic.playerStats = &stats;
        for (std::size_t reward = 0; reward < kRewards.size(); ++reward) {
            BuildControl(option, logic, art, number, reward);
        }
        panel.option[i] = &logic;
    }
    root.SetActive(false);
    return panel;
}

}  // namespace content
