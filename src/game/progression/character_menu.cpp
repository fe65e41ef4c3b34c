#include "game/progression/character_menu.h"

#include <source_location>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badges_menu.h"
#include "game/balances/currency_manager.h"
#include "game/progression/cost_manager.h"
#include "game/progression/level_up_particle_ui_generator.h"
#include "game/progression/save_manager.h"
#include "game/widgets.h"

namespace game {

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Maps character 1..6 to index 0..5. The number must be checked beforehand: 0 would become -1 and
// wrap to a huge unsigned index.
std::size_t Slot(int character) { return static_cast<std::size_t>(character - 1); }

// The default argument is evaluated where SetColor is called, so WidgetWired receives the caller's
// place in the code and not this helper's.
void SetColor(engine::UIText* widget, engine::Color color,
              std::source_location where = std::source_location::current()) {
    if (WidgetWired(widget != nullptr, where)) widget->color = color;
}

// A control object's image colour and whether its button takes presses.
void SetControl(engine::SceneObject* control, engine::Color imageColor, bool enabled,
                std::source_location where = std::source_location::current()) {
    if (!WidgetWired(control != nullptr, where)) return;
    // The whole colour is replaced, alpha included, so passing kWhite also undoes the opacity that
    // DimControl left.
    if (auto* image = control->Get<engine::UIImage>()) image->color = imageColor;
    if (auto* button = control->Get<engine::UIButton>()) button->SetEnabled(enabled);
}

// The dimmed look keeps the image's own colour and only lowers its opacity.
void DimControl(engine::SceneObject* control, float alpha,
                std::source_location where = std::source_location::current()) {
    if (!WidgetWired(control != nullptr, where)) return;
    if (auto* image = control->Get<engine::UIImage>()) image->color.a = alpha;
    if (auto* button = control->Get<engine::UIButton>()) button->SetEnabled(false);
}

}  // namespace

bool CharacterMenu::Affordable(int character) const {
    if (!CharacterStats::IsCharacter(character)) return false;
    REQUIRE_REF_OR(currencyManager, false);
    // The test uses affordableFrom and not the price. Character 2 needs 50 crystal, so 49 fails;
    // character 1 has a price of 0 but still needs a balance of 1.
    return currencyManager->crystal >= kCharacters[Slot(character)].affordableFrom;
}

void CharacterMenu::ShowOnly(const std::array<engine::SceneObject*, kCharacterCount>& objects,
                             int character) {
    // Going over all the entries hides the former choice in the same pass that shows the new one.
    // A number outside 1..6 would hide them all.
    for (int n = 1; n <= kCharacterCount; ++n) Show(objects[Slot(n)], n == character);
}

void CharacterMenu::ChooseCharacter(int character) {
    if (!CharacterStats::IsCharacter(character)) character = 1;
    REQUIRE_REF(characterStats);
    REQUIRE_REF(costManager);
    REQUIRE_REF(badgesMenu);
    // Character 1's stats grow with its upgraded level; the others keep their level-1 row.
    // An upgraded level with no row (0, or 21 and above) reads the nearest one, so level 21
    // keeps level 20's stats; the stored level itself is left as it is.
    if (character == 1) characterStats->InitialUpdate();
    const int level = characterStats->UpgradedLevel(character);
    baseHealth = characterStats->BaseHealth(character, level);
    baseJumpCount = characterStats->BaseInitialJumpCount(character, level);
    baseBlinkCooldown = characterStats->BaseBlinkCooldown(character, level);
    // Both branches are needed: without the second, the cheaper prices would stay on after a
    // switch from character 4 to another one.
    if (character == kMerchantCharacter) {
        costManager->ActivateCheaperPrices();
    } else {
        costManager->ActivateNormalPrices();
    }
    // As with the prices, each choice sets the slot one way or the other, so moving from character
    // 6 to any other locks it again.
    if (character == kBadgeSlot4Character) {
        badgesMenu->UnlockBadgeSlot4();
    } else {
        badgesMenu->LockBadgeSlot4();
    }
    ShowOnly(heroImage, character);
    ShowOnly(head, character);
    SetText(baseHealthText, engine::FormatNumber(baseHealth));
    SetText(baseBlinkCooldownText, engine::FormatNumber(baseBlinkCooldown));
    SetText(baseJumpCountText, engine::FormatNumber(baseJumpCount));
    SetText(explanationText, std::string(kCharacters[Slot(character)].description));
    ShowOnly(_char, character);
    ShowOnly(mainMenuCharacterImage, character);
    // LevelUpButtonCheck, UpdateExpBar and UnlockCheck read this field instead of taking the
    // number, so it must be set before they run; otherwise they would refresh the previous
    // character.
    selectedCharacter = character;
    LevelUpButtonCheck();
    UpdateLevelRelateds();
    UpdateExpBar();
    UnlockCheck();
}

void CharacterMenu::UnlockCheck() {
    const int character = selectedCharacter;
    if (!CharacterStats::IsCharacter(character)) return;
    REQUIRE_REF(currencyManager);
    REQUIRE_REF(characterStats);
    REQUIRE_REF(saveManager);
    SetText(crystalText, engine::FormatAmount(currencyManager->crystal));
    if (characterStats->Unlocked(character)) {
        SetControl(selectButton, kWhite, true);
        // All the buy controls are hidden, not just this character's, because an earlier look at a
        // locked character may have left another one showing.
        for (engine::SceneObject* control : unlockButton) Show(control, false);
        // Reached only for an unlocked character, so looking at a locked one leaves the stored
        // choice alone.
        GetScene().Store().SetInt(saveManager->selectedCharacter, character);
        return;
    }
    ShowOnly(unlockButton, character);
    // Price and label share one colour: for character 4, a balance of 199 shows red and 200 shows
    // white.
    const engine::Color color = Affordable(character) ? kWhite : kRed;
    SetColor(unlockPriceText[Slot(character)], color);
    SetColor(unlockText[Slot(character)], color);
    // Dimming also disables the button, so a locked character cannot be confirmed with it.
    DimControl(selectButton, kDimmedAlpha);
}

void CharacterMenu::PlayLevelUpEffects() {
    REQUIRE_REF(levelUpSound);
    levelUpSound->Play();
    REQUIRE_REF(levelUpParticleUIGenerator);
    levelUpParticleUIGenerator->Explode();
}

void CharacterMenu::UnlockButton(int character) {
    // A character already owned is not bought again: its buy control is hidden, and a second
    // purchase would only take its price a second time.
    REQUIRE_REF(characterStats);
    REQUIRE_REF(saveManager);
    REQUIRE_REF(currencyManager);
    const bool forSale =
        CharacterStats::IsCharacter(character) && !characterStats->Unlocked(character);
    if (forSale && Affordable(character)) {
        const CharacterEntry& entry = kCharacters[Slot(character)];
        characterStats->characterUnlocked[Slot(character)] = true;
        PlayLevelUpEffects();
        // The character and its price are kept together or not at all.
        const engine::PreferenceStore::Batch batch(GetScene().Store());
        GetScene().Store().SetInt(saveManager->characterUnlocked(character), 1);
        // Character 1 costs nothing, so its purchase leaves the balance unwritten.
        if (entry.price != 0) currencyManager->Change(Currency::crystal, -entry.price);
    }
    UnlockCheck();
}

void CharacterMenu::LevelUpButtonCheck() {
    const int character = selectedCharacter;
    if (!CharacterStats::IsCharacter(character)) return;
    REQUIRE_REF(characterStats);
    const int tokens = characterStats->LevelUpToken(character);
    // A count of 0 or below leaves the button dimmed and disabled.
    const bool hasToken = tokens > 0;
    SetControl(levelUpButton, {1.0f, 1.0f, 1.0f, hasToken ? 1.0f : kDimmedAlpha}, hasToken);
    SetText(levelUpTokenText, "TOKENS: " + engine::FormatLevel(tokens));
}

void CharacterMenu::LevelUpButton() {
    const int character = selectedCharacter;
    REQUIRE_REF(characterStats);
    if (characterStats->LevelUpToken(character) >= 1) {
        const std::size_t slot = Slot(character);
        // Token and level are taken by reference, so the lines below change the tables in
        // CharacterStats directly. With 2 tokens at level 3, one press leaves 1 token at level 4;
        // saturating arithmetic keeps either count from overflowing at the limits of int.
        int& tokens = characterStats->characterLevelUpToken[slot];
        tokens = engine::SaturatingSub(tokens, 1);
        int& level = characterStats->characterUpgradedLevel[slot];
        level = engine::SaturatingAdd(level, 1);
        // Choosing the same character again recomputes the base stats from the new level and
        // refreshes the token text, level badges and experience bar.
        ChooseCharacter(character);
    }
    PlayLevelUpEffects();
    // The save call comes after both counts have changed, so it sees the spent token together with
    // the raised level.
    characterStats->SaveStats(character);
}

void CharacterMenu::UpdateLevelRelateds() {
    // All the characters are refreshed, not just the chosen one, since a load can change the level
    // or tokens of any of them.
    for (int n = 1; n <= kCharacterCount; ++n) UpdateCharLevelRelateds(n);
}

void CharacterMenu::UpdateCharLevelRelateds(int character) {
    if (!CharacterStats::IsCharacter(character)) return;
    REQUIRE_REF(characterStats);
    const std::size_t slot = Slot(character);
    Show(charLevelIndicator[slot], true);
    SetText(charLevelText[slot], engine::FormatLevel(characterStats->UpgradedLevel(character)));
    // Uses the same threshold of one token as LevelUpButton, so the indicator shows exactly when a
    // level-up can be paid for.
    Show(charLevelUpTokenAvailableIndicator[slot], characterStats->LevelUpToken(character) >= 1);
}

void CharacterMenu::UpdateExpBar() {
    REQUIRE_REF(expBar);
    // A hidden bar is left untouched, texts included, so this method has to run again once the bar
    // is showing.
    if (!expBar->Object().ActiveInHierarchy()) return;
    REQUIRE_REF(expBarBorder);
    REQUIRE_REF(expBarBG);
    REQUIRE_REF(expBarSlider);
    REQUIRE_REF(characterStats);
    expBarWidth = kExpBarWidth;
    expBar->SetHorizontalSize(expBarWidth);
    // The border comes to 250 + 4.5 = 254.5, while the bar and its background stay at 250.
    expBarBorder->SetHorizontalSize(expBarWidth + kExpBarBorderExtra);
    expBarBG->SetHorizontalSize(expBarWidth);
    const int character = selectedCharacter;
    if (!CharacterStats::IsCharacter(character)) return;
    const int exp = characterStats->Exp(character);
    SetText(expLevelText, "EXP LEVEL " + engine::FormatLevel(characterStats->ExpLevel(character)));
    expBarSlider->SetValue(characterStats->ExpBarFill(character));
    // The last exp level has no requirement to count toward: its full bar reads MAX.
    const int requirement = characterStats->ExpRequirement(characterStats->ExpLevel(character));
    SetText(expBarText,
            characterStats->AtLastExpLevel(character)
                ? std::string(kExpBarTextAtLastLevel)
                : engine::FormatAmount(exp) + " / " + engine::FormatAmount(requirement));
}

void CharacterMenu::InitialUpdate() {
    REQUIRE_REF(saveManager);
    // Loading must come first: the choice below reads unlock flags, levels and tokens, and would
    // otherwise work with the values from before the load.
    saveManager->Load_CharacterStats();
    // Character 1's sprite object is the starting picture; ReturnToStoredChoice then shows the
    // stored character's instead.
    for (int n = 1; n <= kCharacterCount; ++n) Show(_char[Slot(n)], n == 1);
    ReturnToStoredChoice();
    UpdateExpBar();
}

void CharacterMenu::ReturnToStoredChoice() {
    REQUIRE_REF(saveManager);
    // The stored number is not checked here. A value such as 9 sits in the field only until
    // ChooseCharacter turns it into 1 and writes that back to selectedCharacter.
    selectedCharacter = GetScene().Store().GetInt(saveManager->selectedCharacter, 1);
    ChooseCharacter(selectedCharacter);
}

}  // namespace game
