#include "game/chest/chest_menu_option.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"

namespace game {

namespace {

void SetText(engine::UIText* widget, std::string text) {
    if (widget) widget->text = std::move(text);
}

}  // namespace

void ChestMenuOption::GiveOption(int optionNum) {
    for (engine::SceneObject* control : buttons) {
        if (control) control->SetActive(false);
    }
    if (optionNum < 0 || optionNum >= chest_reward::count) return;
    if (engine::SceneObject* control = buttons[static_cast<std::size_t>(optionNum)])
        control->SetActive(true);
}

void ChestMenuOption::ShuffleOption() {
    engine::Random& random = GetScene().Random().gameplay;
    heart_num1 = random.Range(kHeartMin, kHeartMax + 1);
    coin_num1 = random.Range(kCoinMin, kCoinMax + 1);
    crystal_num1 = random.Range(kCrystalMin, kCrystalMax + 1);
    using engine::FormatNumber;
    SetText(heart_text1, "+" + FormatNumber(heart_num1));
    if (playerStats) {
        SetText(heart_text2, FormatNumber(playerStats->health));
        SetText(greenPotion1_text2, FormatNumber(playerStats->maxJumpCount));
        SetText(greenPotion2_text2, FormatNumber(playerStats->maxJumpCount));
        SetText(bluePotion_text2, FormatNumber(playerStats->blinkCooldown));
        SetText(redPotion_text2, FormatNumber(playerStats->maxHealth));
    }
    SetText(coin_text1, FormatNumber(coin_num1));
    if (playerStats) SetText(coin_text2, FormatNumber(playerStats->coin));
    SetText(crystal_text1, FormatNumber(crystal_num1));
    if (playerStats) SetText(crystal_text2, FormatNumber(playerStats->crystal));
    GiveOption(random.Range(0, chest_reward::count));
}

void ChestMenuOption::Continue() {
    if (uIManager) uIManager->ContinueButton();
}

void ChestMenuOption::HeartButton() {
    if (playerStats) playerStats->IncreaseHealth(heart_num1);
    Continue();
}

void ChestMenuOption::GreenPotion1Button() {
    if (playerStats) playerStats->IncreaseMaxJumpCount();
    Continue();
}

void ChestMenuOption::GreenPotion2Button() {
    if (playerStats) {
        playerStats->IncreaseMaxJumpCount();
        playerStats->IncreaseMaxJumpCount();
    }
    Continue();
}

void ChestMenuOption::BluePotionButton() {
    if (playerStats) playerStats->DecreaseBlinkCooldown();
    Continue();
}

void ChestMenuOption::RedPotionButton() {
    if (playerStats) playerStats->IncreaseMaxHealth();
    Continue();
}

void ChestMenuOption::CoinButton() {
    if (playerStats) playerStats->GainCoin(coin_num1);
    Continue();
}

void ChestMenuOption::CrystalButton() {
    if (playerStats) playerStats->GainCrystal(crystal_num1);
    Continue();
}

}  // namespace game
