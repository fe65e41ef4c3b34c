#pragma once
// The character menu: the six characters, buying them with crystal, choosing the one to play and
// spending level-up tokens.
//
// A choice handler (ChooseCharacter, behind the six named handlers) does more than change the
// picture: it sets the next run's base stats, the merchant price range and whether the fourth
// badge slot is available, then refreshes the level-up button, the six level badges, the
// experience bar and the buy/select state, in that order. The in-memory choice follows every
// handler, even for a locked character; "Selected Character" is written only while the shown
// character is unlocked (UnlockCheck). Leaving the menu and reopening it both return to the
// stored choice, so a locked character that was only looked at is never the one that plays.
//
// Per-character widgets are tables indexed by character number − 1 (unlockButton1 …
// unlockButton6 is unlockButton[0] … unlockButton[5]); the prices and descriptions are the
// constant table kCharacters. Every reference is required.
#include <array>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/progression/character_stats.h"

namespace engine {
class AudioSource;
class SceneObject;
class UIRect;
class UISlider;
class UIText;
}  // namespace engine

namespace game {

class CostManager;
class BadgesMenu;
class SaveManager;
class CurrencyManager;
class LevelUpParticleUIGenerator;

inline constexpr int kMerchantCharacter = 4;
inline constexpr int kBadgeSlot4Character = 6;

// What the menu shows and charges per character, by character number − 1.
struct CharacterEntry {
    std::string_view name;  // the screen's label
    int price;              // crystal taken by the purchase
    int affordableFrom;     // the crystal balance at which the purchase goes through
    std::string_view description;
};

inline constexpr std::array<CharacterEntry, kCharacterCount> kCharacters{{
    {"NORMAL", 0, 1, "Basic hero.\nBalanced combination of health, jump and blink."},
    {"GREEN", 50, 50,
     "Start with an extra jump at the cost of some health.\nAgility for fast adventurers."},
    {"BLUE", 100, 100, "Start with shorter blink cooldown.\nBlink through the walls more often."},
    {"MERCHANT", 200, 200,
     "Get along with the merchants well.\nGet the special discounts only for you."},
    {"RED", 350, 350, "More health. Less blink.\nFor slow but steady adventurers."},
    {"PURPLE", 600, 600,
     "Equip yourself with one more badge at the cost of health.\nOnly for the ones that can "
     "burden such power."},
}};

class CharacterMenu : public engine::Component {
public:
    static constexpr float kExpBarWidth = 250.0f;
    static constexpr float kExpBarBorderExtra = 4.5f;  // the border is this much wider
    static constexpr float kDimmedAlpha = 0.3f;
    static constexpr std::string_view kExpBarTextAtLastLevel = "MAX";

    // Scene references.
    engine::Required<CostManager*> costManager{this, "costManager"};
    engine::Required<BadgesMenu*> badgesMenu{this, "badgesMenu"};
    engine::Required<SaveManager*> saveManager{this, "saveManager"};
    engine::Required<CharacterStats*> characterStats{this, "characterStats"};
    engine::Required<CurrencyManager*> currencyManager{this, "currencyManager"};

    // mainMenuCharacterImage, mainMenuCharacterImageGreen, …Blue, …Merchant, …Red, …Purple.
    engine::Required<std::array<engine::SceneObject*, kCharacterCount>> mainMenuCharacterImage{
        this, "mainMenuCharacterImage"};
    // _char, _char2 … _char6: the run's character sprite objects.
    engine::Required<std::array<engine::SceneObject*, kCharacterCount>> _char{this, "_char"};
    // hero1Image … hero6Image
    engine::Required<std::array<engine::SceneObject*, kCharacterCount>> heroImage{this,
                                                                                  "heroImage"};
    // normalHead, greenHead, blueHead, yellowHead, redHead, purpleHead.
    engine::Required<std::array<engine::SceneObject*, kCharacterCount>> head{this, "head"};
    engine::Required<engine::UIText*> baseHealthText{this, "baseHealthText"};
    engine::Required<engine::UIText*> baseJumpCountText{this, "baseJumpCountText"};
    engine::Required<engine::UIText*> baseBlinkCooldownText{this, "baseBlinkCooldownText"};
    engine::Required<engine::UIText*> explanationText{this, "explanationText"};
    // An object with a UIImage and a UIButton.
    engine::Required<engine::SceneObject*> levelUpButton{this, "levelUpButton"};
    // char1LevelUpTokenAvailableIndicator … char6LevelUpTokenAvailableIndicator.
    engine::Required<std::array<engine::SceneObject*, kCharacterCount>>
        charLevelUpTokenAvailableIndicator{this, "charLevelUpTokenAvailableIndicator"};
    // char1LevelIndicator …
    engine::Required<std::array<engine::SceneObject*, kCharacterCount>> charLevelIndicator{
        this, "charLevelIndicator"};
    // char1LevelText …
    engine::Required<std::array<engine::UIText*, kCharacterCount>> charLevelText{this,
                                                                                 "charLevelText"};
    // An object with a UIImage and a UIButton.
    engine::Required<engine::SceneObject*> selectButton{this, "selectButton"};
    // unlockButton1 … 6
    engine::Required<std::array<engine::SceneObject*, kCharacterCount>> unlockButton{
        this, "unlockButton"};
    // unlockPriceText1 … 6
    engine::Required<std::array<engine::UIText*, kCharacterCount>> unlockPriceText{
        this, "unlockPriceText"};
    // unlockText1 … 6
    engine::Required<std::array<engine::UIText*, kCharacterCount>> unlockText{this, "unlockText"};
    engine::Required<engine::AudioSource*> levelUpSound{this, "levelUpSound"};
    engine::Required<LevelUpParticleUIGenerator*> levelUpParticleUIGenerator{
        this, "levelUpParticleUIGenerator"};
    engine::Required<engine::UISlider*> expBarSlider{this, "expBarSlider"};
    // The bar's object: the bar is refreshed only while it is shown
    engine::Required<engine::UIRect*> expBar{this, "expBar"};
    engine::Required<engine::UIRect*> expBarBorder{this, "expBarBorder"};
    engine::Required<engine::UIRect*> expBarBG{this, "expBarBG"};
    engine::Required<engine::SceneObject*> expBarFill{this, "expBarFill"};
    engine::Required<engine::UIText*> expBarText{this, "expBarText"};
    // The screen's readouts of the chosen character's exp level ("EXP LEVEL 3", with the bar), of
    // its unspent tokens ("TOKENS: 1", with the level-up button) and of the crystal balance the
    // prices are paid from (with UnlockCheck); nothing reads them.
    engine::Required<engine::UIText*> expLevelText{this, "expLevelText"};
    engine::Required<engine::UIText*> levelUpTokenText{this, "levelUpTokenText"};
    engine::Required<engine::UIText*> crystalText{this, "crystalText"};

    float expBarWidth = 0.0f;
    // The next run's starting values before badge contributions; character 1 at level 1 until a
    // choice runs.
    float baseHealth = 15.0f;
    int baseJumpCount = 2;
    float baseBlinkCooldown = 14.0f;
    int selectedCharacter = 1;

    // The choice handler, written once; the six named handlers call it. A number outside 1..6
    // chooses character 1.
    void ChooseCharacter(int character);
    void NormalCharacterButton() { ChooseCharacter(1); }
    void GreenCharacterButton() { ChooseCharacter(2); }
    void BlueCharacterButton() { ChooseCharacter(3); }
    void MerchantCharacterButton() { ChooseCharacter(4); }
    void RedCharacterButton() { ChooseCharacter(5); }
    void PurpleCharacterButton() { ChooseCharacter(6); }

    // Buying, written once; a number outside 1..6 buys nothing but still runs UnlockCheck.
    void UnlockButton(int character);
    void UnlockButton1() { UnlockButton(1); }
    void UnlockButton2() { UnlockButton(2); }
    void UnlockButton3() { UnlockButton(3); }
    void UnlockButton4() { UnlockButton(4); }
    void UnlockButton5() { UnlockButton(5); }
    void UnlockButton6() { UnlockButton(6); }

    void LevelUpButton();
    // Reloads the stored character values and choice, as each opening of the menu does.
    void InitialUpdate();
    // Runs the choice handler of "Selected Character" (default 1), as closing the menu does.
    void ReturnToStoredChoice();
    // Buy or select state of the chosen character; stores the choice when it is unlocked.
    void UnlockCheck();
    void LevelUpButtonCheck();

    void UpdateLevelRelateds();
    void UpdateCharLevelRelateds(int character);
    void UpdateChar1LevelRelateds() { UpdateCharLevelRelateds(1); }
    void UpdateChar2LevelRelateds() { UpdateCharLevelRelateds(2); }
    void UpdateChar3LevelRelateds() { UpdateCharLevelRelateds(3); }
    void UpdateChar4LevelRelateds() { UpdateCharLevelRelateds(4); }
    void UpdateChar5LevelRelateds() { UpdateCharLevelRelateds(5); }
    void UpdateChar6LevelRelateds() { UpdateCharLevelRelateds(6); }

    void UpdateExpBar();

    // Whether the crystal balance buys character 1..6; false for any other number or without a
    // currency manager.
    bool Affordable(int character) const;

private:
    void ShowOnly(const std::array<engine::SceneObject*, kCharacterCount>& objects, int character);
    void PlayLevelUpEffects();
};

}  // namespace game
