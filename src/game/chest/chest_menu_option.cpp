#include "game/chest/chest_menu_option.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/ports/screens.h"
#include "game/run/player_stats.h"
#include "game/widgets.h"

namespace game {

void ChestMenuOption::GiveOption(int optionNum) {
    // All seven are hidden before the range check, so an invalid number leaves the option blank
    // instead of keeping the previous reward.
    for (engine::SceneObject* control : buttons) Show(control, false);
    if (optionNum < 0 || optionNum >= chest_reward::count) return;
    Show(buttons[static_cast<std::size_t>(optionNum)], true);
}

void ChestMenuOption::ShuffleOption() {
    engine::Random& random = GetScene().Random().gameplay;
    // Range excludes its upper end, hence the + 1: hearts are drawn from Range(2, 5), which gives
    // 2, 3 or 4.
    heart_num1 = random.Range(kHeartMin, kHeartMax + 1);
    coin_num1 = random.Range(kCoinMin, kCoinMax + 1);
    crystal_num1 = random.Range(kCrystalMin, kCrystalMax + 1);
    REQUIRE_REF(playerStats);
    using engine::FormatNumber;
    SetText(heart_text1, "+" + FormatNumber(heart_num1));
    // The second texts are snapshots of the stats at the time of the roll; they change only when
    // ShuffleOption runs again.
    SetText(heart_text2, FormatNumber(playerStats->health));
    SetText(greenPotion1_text2, FormatNumber(playerStats->maxJumpCount));
    SetText(greenPotion2_text2, FormatNumber(playerStats->maxJumpCount));
    SetText(bluePotion_text2, FormatNumber(playerStats->blinkCooldown));
    SetText(redPotion_text2, FormatNumber(playerStats->maxHealth));
    SetText(coin_text1, FormatNumber(coin_num1));
    SetText(coin_text2, engine::FormatAmount(playerStats->coin));
    SetText(crystal_text1, FormatNumber(crystal_num1));
    SetText(crystal_text2, engine::FormatAmount(playerStats->crystal));
    // Drawn without regard to the other options. ChestMenu replaces this pick with one that
    // differs from its neighbours'.
    GiveOption(random.Range(0, chest_reward::count));
}

void ChestMenuOption::Continue() {
    REQUIRE_REF(uiManager);
    uiManager->ContinueButton();
}

void ChestMenuOption::HeartButton() {
    REQUIRE_REF(playerStats);
    playerStats->IncreaseHealth(heart_num1);
    Continue();
}

void ChestMenuOption::GreenPotion1Button() {
    REQUIRE_REF(playerStats);
    playerStats->IncreaseMaxJumpCount();
    Continue();
}

// Worth two of the first green potion: the increase is applied twice, then the run continues once.
void ChestMenuOption::GreenPotion2Button() {
    REQUIRE_REF(playerStats);
    playerStats->IncreaseMaxJumpCount();
    playerStats->IncreaseMaxJumpCount();
    Continue();
}

void ChestMenuOption::BluePotionButton() {
    REQUIRE_REF(playerStats);
    playerStats->DecreaseBlinkCooldown();
    Continue();
}

void ChestMenuOption::RedPotionButton() {
    REQUIRE_REF(playerStats);
    playerStats->IncreaseMaxHealth();
    Continue();
}

void ChestMenuOption::CoinButton() {
    REQUIRE_REF(playerStats);
    playerStats->GainCoin(coin_num1);
    Continue();
}

void ChestMenuOption::CrystalButton() {
    REQUIRE_REF(playerStats);
    playerStats->GainCrystal(crystal_num1);
    Continue();
}

}  // namespace game
