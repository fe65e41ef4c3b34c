#include "game/progression/character_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge.h"
#include "game/balances/currency_manager.h"
#include "game/progression/character_stats.h"
#include "game/progression/cost_manager.h"
#include "game/progression/save_manager.h"
#include "support/assembled_game.h"

namespace game {
namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// The character menu of the assembled game (content::BuildScene, seed 7), its screen shown, with
// the managers it calls.
class CharacterMenuTest : public ::testing::Test {
protected:
    // Runs after all the members below are set, so menu is ready to use. The level indicators are
    // hidden so that a test finding them shown knows the menu did it.
    CharacterMenuTest() {
        assembled.Scene().Find("characterMenu")->SetActive(true);
        for (engine::SceneObject* level : menu->charLevelIndicator) level->SetActive(false);
        // A colour the menu has to overwrite completely: the later comparisons with white fail if
        // only the alpha is changed.
        menu->selectButton->Get<engine::UIImage>()->color = {0.2f, 0.4f, 0.6f, 1.0f};
    }

    // Characters count from 1 and arrays from 0. The argument must be at least 1, since 0 would
    // become a huge unsigned index.
    std::size_t Slot(int character) const { return static_cast<std::size_t>(character - 1); }
    bool Shown(engine::SceneObject* o) const { return o->ActiveSelf(); }
    // Which of six objects are shown, as a string of 0 and 1 for characters 1..6.
    std::string ShownOf(const std::array<engine::SceneObject*, kCharacterCount>& objects) const {
        // With only the second object shown the result is "010000", so one comparison covers all
        // six and a failure prints the whole pattern.
        std::string s;
        for (auto* o : objects) s += Shown(o) ? '1' : '0';
        return s;
    }
    bool SelectEnabled() const { return menu->selectButton->Get<engine::UIButton>()->Enabled(); }
    engine::Color SelectColor() const { return menu->selectButton->Get<engine::UIImage>()->color; }
    bool LevelUpEnabled() const { return menu->levelUpButton->Get<engine::UIButton>()->Enabled(); }
    float LevelUpAlpha() const { return menu->levelUpButton->Get<engine::UIImage>()->color.a; }

    // The order of these members matters, because each initialiser uses earlier ones: the game
    // needs the store, the pointers need the game, and sound needs menu. Destruction runs in
    // reverse, so the store outlives the game that uses it.
    engine::MemoryStore store;
    testing_support::AssembledGame assembled{store};
    engine::Scene* scene = &assembled.Scene();
    SaveManager* save = assembled.Find<SaveManager>("saveManager");
    CostManager* cost = assembled.Find<CostManager>("costManager");
    CharacterStats* stats = assembled.Find<CharacterStats>("characterStats");
    CurrencyManager* currency = assembled.Find<CurrencyManager>("currencyManager");
    CharacterMenu* menu = assembled.Find<CharacterMenu>("characterMenuLogic");
    engine::AudioSource* sound = menu->levelUpSound;
};

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

TEST_F(CharacterMenuTest, ChoosingSetsBaseStatsTextsPicturesAndPriceRange) {
    struct Case {
        int character, upgradedLevel;
        float health;
        int jumps;
        float blink;
        int lowest, highest;
        const char* healthText;
    };
    // Character 1's health follows its upgraded level, 15 at level 1 and 15.5 at level 2, and
    // stops at 25 from level 21 on. The other rows each pin what differs: a third jump for
    // character 2, a blink cooldown of 10 for character 3, prices from 6 to 24 for character 4 and
    // health 18 for character 5.
    for (const Case& c :
         {Case{1, 1, 15.0f, 2, 14.0f, 10, 30, "15"}, Case{1, 2, 15.5f, 2, 14.0f, 10, 30, "15.5"},
          Case{1, 10, 20.0f, 2, 14.0f, 10, 30, "20"},
          // Upgraded levels without a row read the nearest one.
          Case{1, 21, 25.0f, 2, 14.0f, 10, 30, "25"}, Case{1, 99, 25.0f, 2, 14.0f, 10, 30, "25"},
          Case{1, 0, 15.0f, 2, 14.0f, 10, 30, "15"}, Case{2, 5, 11.0f, 3, 14.0f, 10, 30, "11"},
          Case{3, 1, 11.0f, 2, 10.0f, 10, 30, "11"}, Case{4, 1, 11.0f, 2, 14.0f, 6, 24, "11"},
          Case{5, 7, 18.0f, 2, 14.0f, 10, 30, "18"}, Case{6, 1, 11.0f, 2, 14.0f, 10, 30, "11"}}) {
        SCOPED_TRACE(std::to_string(c.character) + " at " + std::to_string(c.upgradedLevel));
        // Set before choosing, because the base health is looked up from this level while the
        // character is being chosen.
        stats->characterUpgradedLevel[Slot(c.character)] = c.upgradedLevel;
        menu->ChooseCharacter(c.character);
        EXPECT_EQ(menu->selectedCharacter, c.character);
        EXPECT_FLOAT_EQ(menu->baseHealth, c.health);
        EXPECT_EQ(menu->baseJumpCount, c.jumps);
        EXPECT_FLOAT_EQ(menu->baseBlinkCooldown, c.blink);
        EXPECT_EQ(cost->lowestMerchantCost, c.lowest);
        EXPECT_EQ(cost->highestMerchantCost, c.highest);
        EXPECT_EQ(menu->baseHealthText->text, c.healthText);
        EXPECT_EQ(menu->baseJumpCountText->text, std::to_string(c.jumps));
        // Whole numbers are shown without decimals; 10 and 14 are the only cooldowns in the table.
        EXPECT_EQ(menu->baseBlinkCooldownText->text, c.blink == 10.0f ? "10" : "14");
        EXPECT_EQ(menu->explanationText->text, kCharacters[Slot(c.character)].description);
        // Exactly one object may be shown in each set of six. As the cases run on one menu, this
        // also proves that the previous character's pictures were hidden.
        std::string only(kCharacterCount, '0');
        only[Slot(c.character)] = '1';
        EXPECT_EQ(ShownOf(menu->heroImage), only);
        EXPECT_EQ(ShownOf(menu->head), only);
        EXPECT_EQ(ShownOf(menu->_char), only);
        EXPECT_EQ(ShownOf(menu->mainMenuCharacterImage), only);
    }
}

TEST_F(CharacterMenuTest, ALockedCharacterShowsItsBuyControlInTheColourOfTheBalance) {
    // First start: character 1 shown and stored, no buy control, select enabled.
    menu->NormalCharacterButton();
    // Character 1 is owned from the start although no key says so: the store was empty when the
    // game was built.
    EXPECT_EQ(ShownOf(menu->unlockButton), "000000");
    EXPECT_TRUE(SelectEnabled());
    EXPECT_EQ(SelectColor(), kWhite);
    EXPECT_EQ(store.GetInt("Selected Character", 0), 1);

    struct Case {
        int character, crystal;
        bool affordable;
    };
    // Balances on both sides of the price show that having exactly the price is enough: 49 is too
    // little for character 2 and 50 will do. A negative balance counts as too little.
    for (const Case& c :
         {Case{2, 5, false}, Case{2, 49, false}, Case{2, 50, true}, Case{3, 99, false},
          Case{3, 100, true}, Case{4, 200, true}, Case{5, 349, false}, Case{6, 600, true},
          Case{6, 599, false}, Case{2, -40, false}}) {
        SCOPED_TRACE(std::to_string(c.character) + " with " + std::to_string(c.crystal));
        // Setting the balance alone recolours nothing; the choice that follows compares it with
        // the price.
        currency->crystal = c.crystal;
        menu->ChooseCharacter(c.character);
        std::string only(kCharacterCount, '0');
        only[Slot(c.character)] = '1';
        EXPECT_EQ(ShownOf(menu->unlockButton), only);
        const engine::Color want = c.affordable ? kWhite : kRed;
        EXPECT_EQ(menu->unlockPriceText[Slot(c.character)]->color, want);
        EXPECT_EQ(menu->unlockText[Slot(c.character)]->color, want);
        EXPECT_FALSE(SelectEnabled());
        // Only the alpha is checked for a locked character, while an owned one must have the full
        // white.
        EXPECT_FLOAT_EQ(SelectColor().a, 0.3f);
        // The shown character is the in-memory choice, but the stored one stays.
        EXPECT_EQ(menu->selectedCharacter, c.character);
        EXPECT_EQ(store.GetInt("Selected Character", 0), 1);
    }
}

TEST_F(CharacterMenuTest, BuyingTakesThePriceWritesTheKeysAndStoresTheChoice) {
    // Clears what start-up wrote, so the complete list of entries can be compared below.
    store.DeleteAll();
    // Exactly the price of character 2, so the purchase must leave 0.
    currency->crystal = 50;
    menu->GreenCharacterButton();
    menu->UnlockButton2();
    EXPECT_EQ(currency->crystal, 0);
    EXPECT_TRUE(stats->Unlocked(2));
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(ShownOf(menu->unlockButton), "000000");
    EXPECT_TRUE(SelectEnabled());
    EXPECT_EQ(SelectColor(), kWhite);
    // The purchase's keys, and the withdrawal of the fourth slot that choosing character 2 runs,
    // with the badge refresh it ends in.
    Entries want = {{"Badge Slot 4 Unlocked", 0},
                    {"Character 2 Unlocked", 1},
                    {"Currency Crystal", 0},
                    {"Selected Badge 4", 0},
                    {"Selected Character", 2}};
    // The badge refresh writes an equipped flag of 0 for each badge number, counted from 1 up to
    // and including count.
    for (int n = 1; n <= badge_number::count; ++n) {
        want.emplace_back(std::string(SaveManager::badgeEquipped(n)), 0);
    }
    // The comparison depends on order, and the store lists its entries by key.
    std::sort(want.begin(), want.end());
    EXPECT_EQ(store.Entries(), want);

    // Owned already: a second purchase takes nothing.
    currency->crystal = 500;
    // The balance would cover the price ten times over, so only the ownership check can stop this
    // purchase.
    menu->UnlockButton2();
    EXPECT_EQ(currency->crystal, 500);
}

TEST_F(CharacterMenuTest, TooLittleCrystalBuysNothingAndWritesNothing) {
    for (int crystal : {49, 0, -30}) {
        store.DeleteAll();
        currency->crystal = crystal;
        menu->GreenCharacterButton();
        store.DeleteAll();
        menu->UnlockButton2();
        EXPECT_EQ(currency->crystal, crystal);  // a negative balance is kept as it is
        EXPECT_FALSE(stats->Unlocked(2));
        EXPECT_FALSE(sound->IsPlaying());
        EXPECT_TRUE(store.Entries().empty()) << crystal;
        EXPECT_EQ(ShownOf(menu->unlockButton), "010000");
    }
    currency->crystal = 599;
    menu->PurpleCharacterButton();
    menu->UnlockButton6();
    EXPECT_EQ(currency->crystal, 599);
    EXPECT_FALSE(stats->Unlocked(6));
}

TEST_F(CharacterMenuTest, LevelUpSpendsATokenAndFollowsTheNewLevel) {
    stats->characterUpgradedLevel[0] = 9;
    stats->characterLevelUpToken[0] = 1;
    // Choosing character 1 redraws the level-up control and the token count from the two values
    // just set.
    menu->NormalCharacterButton();
    EXPECT_TRUE(LevelUpEnabled());
    EXPECT_FLOAT_EQ(LevelUpAlpha(), 1.0f);
    EXPECT_EQ(menu->levelUpTokenText->text, "TOKENS: 1");
    EXPECT_TRUE(menu->charLevelUpTokenAvailableIndicator[0]->ActiveSelf());
    // Wiped so that the keys checked below can only come from the level-up.
    store.DeleteAll();

    menu->LevelUpButton();
    EXPECT_EQ(stats->UpgradedLevel(1), 10);
    EXPECT_EQ(stats->LevelUpToken(1), 0);
    // Level 10 has its own row in the health table, so the base health must be looked up again
    // after the level changes.
    EXPECT_FLOAT_EQ(menu->baseHealth, 20.0f);
    EXPECT_EQ(menu->baseHealthText->text, "20");
    EXPECT_EQ(menu->charLevelText[0]->text, "10");
    EXPECT_FALSE(menu->charLevelUpTokenAvailableIndicator[0]->ActiveSelf());
    EXPECT_FALSE(LevelUpEnabled());
    EXPECT_FLOAT_EQ(LevelUpAlpha(), 0.3f);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(store.GetInt("Character 1 Upgraded Level", 0), 10);
    EXPECT_EQ(store.GetInt("Character 1 Level Up Token", -1), 0);
    // The level-up leaves exp level and exp alone, but both are saved along with the two values it
    // did change.
    EXPECT_EQ(store.GetInt("Character 1 Exp Level", 0), 1);
    EXPECT_EQ(store.GetInt("Character 1 Exp", -1), 0);

    // Without a token the level stays; the four keys are written all the same.
    store.DeleteAll();
    // The method is called directly, so the disabled button does not stop it; the token check
    // inside has to.
    menu->LevelUpButton();
    EXPECT_EQ(stats->UpgradedLevel(1), 10);
    EXPECT_EQ(store.GetInt("Character 1 Upgraded Level", 0), 10);
}

// Stored tokens, levels and balances may hold anything: spending stops at the ends of int.
TEST_F(CharacterMenuTest, HostileStoredValuesSaturateWhenSpent) {
    struct Case {
        int level, tokens;
        int wantLevel, wantTokens;
    };
    // A level at INT_MAX stays there but still costs a token, and INT_MIN rises by one like any
    // other level, as -1 rises to 0. Token counts of -1 and INT_MIN are not positive, so nothing
    // is spent and the level stays.
    for (const Case& c :
         {Case{INT_MAX, 1, INT_MAX, 0}, Case{INT_MAX, INT_MAX, INT_MAX, INT_MAX - 1},
          Case{INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1}, Case{-1, 1, 0, 0},
          Case{5, INT_MIN, 5, INT_MIN}, Case{5, -1, 5, -1}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", tokens " << c.tokens);
        stats->characterUpgradedLevel[0] = c.level;
        stats->characterLevelUpToken[0] = c.tokens;
        // Makes character 1 the chosen one, which is the character LevelUpButton works on.
        menu->NormalCharacterButton();
        menu->LevelUpButton();
        EXPECT_EQ(stats->UpgradedLevel(1), c.wantLevel);
        EXPECT_EQ(stats->LevelUpToken(1), c.wantTokens);
        EXPECT_EQ(store.GetInt("Character 1 Upgraded Level", 0), c.wantLevel);
        EXPECT_EQ(store.GetInt("Character 1 Level Up Token", 0), c.wantTokens);
    }
    // A purchase from the largest balance.
    currency->crystal = INT_MAX;
    // The purchase needs the choice first, as a player would make it; INT_MAX minus 600 is then an
    // ordinary subtraction.
    menu->PurpleCharacterButton();
    menu->UnlockButton6();
    EXPECT_EQ(currency->crystal, INT_MAX - kCharacters[5].price);
}

TEST_F(CharacterMenuTest, LevelBadgesShowEveryUpgradedLevelAsStored) {
    // The text is limited to 0..99: -2 shows as "0", 99 is the last plain number and 100 becomes
    // "99+". The stored levels themselves are not what is limited here.
    stats->characterUpgradedLevel = {1, 0, 99, 21, -2, 100};
    stats->characterLevelUpToken = {0, 1, 0, 20, -1, 0};
    menu->UpdateLevelRelateds();
    // A damaged level shows as none, or as many.
    const std::vector<std::string> want = {"1", "0", "99", "21", "0", "99+"};
    for (std::size_t i = 0; i < kCharacterCount; ++i) {
        EXPECT_EQ(menu->charLevelText[i]->text, want[i]);
        EXPECT_TRUE(menu->charLevelIndicator[i]->ActiveSelf());
    }
    // The mark needs a positive token count: of 0, 1, 0, 20, -1, 0 only the second and fourth
    // qualify.
    EXPECT_EQ(ShownOf(menu->charLevelUpTokenAvailableIndicator), "010100");
}

TEST_F(CharacterMenuTest, ExperienceBarReadsTheNearestRequirementAndIsFullAtTheLastLevel) {
    struct Case {
        int expLevel, exp;
        float value;
        const char* text;
    };
    // Each exp level up to 20 asks for ten times its number, so 50 at level 10 fills 50 / 100 =
    // 0.5. Level 0 borrows the first row, giving 5 / 10, while 21 and above show MAX whatever the
    // experience. A negative experience is shown as 0.
    for (const Case& c :
         {Case{1, 0, 0.0f, "0 / 10"}, Case{1, 3, 0.3f, "3 / 10"}, Case{10, 50, 0.5f, "50 / 100"},
          Case{20, 199, 0.995f, "199 / 200"}, Case{21, 0, 1.0f, "MAX"}, Case{21, 250, 1.0f, "MAX"},
          Case{0, 5, 0.5f, "5 / 10"}, Case{22, 40, 1.0f, "MAX"}, Case{3, -6, 0.0f, "0 / 30"}}) {
        SCOPED_TRACE(c.text);
        // Index 2 is character 3, the one BlueCharacterButton chooses.
        stats->characterExpLevel[2] = c.expLevel;
        stats->characterExp[2] = c.exp;
        menu->BlueCharacterButton();
        EXPECT_FLOAT_EQ(menu->expBarSlider->Value(), c.value);
        EXPECT_EQ(menu->expBarText->text, c.text);
        // The level label shows the stored number unchanged, even 0 or 22, although the bar uses
        // the nearest requirement.
        EXPECT_EQ(menu->expLevelText->text, "EXP LEVEL " + std::to_string(c.expLevel));
    }
    EXPECT_FLOAT_EQ(menu->expBarWidth, 250.0f);
    EXPECT_FLOAT_EQ(menu->expBar->Width(), 250.0f);
    // The border is 4.5 wider than the bar it frames.
    EXPECT_FLOAT_EQ(menu->expBarBorder->Width(), 254.5f);
    EXPECT_FLOAT_EQ(menu->expBarBG->Width(), 250.0f);

    // A hidden bar is left as it was.
    menu->expBar->Object().SetActive(false);
    // The last case left "0 / 30" on the bar. A redraw would now give "7 / 30", so the old text
    // proves the hidden bar was skipped.
    stats->characterExp[2] = 7;
    menu->BlueCharacterButton();
    EXPECT_EQ(menu->expBarText->text, "0 / 30");
}

TEST_F(CharacterMenuTest, OpeningReloadsTheStoredValuesAndChoice) {
    store.SetInt("Character 3 Unlocked", 1);
    store.SetInt("Character 3 Exp", 7);
    store.SetInt("Character 3 Upgraded Level", 4);
    store.SetInt("Selected Character", 3);
    // This and the wrong choice below differ from the store on purpose: opening must replace both
    // with the stored values rather than keep or save them.
    stats->characterExp[2] = 999;
    menu->selectedCharacter = 5;
    menu->InitialUpdate();
    EXPECT_EQ(menu->selectedCharacter, 3);
    EXPECT_EQ(stats->Exp(3), 7);
    // No exp level was stored for character 3, so it starts at level 1 with a requirement of 10.
    EXPECT_EQ(menu->expBarText->text, "7 / 10");
    EXPECT_EQ(menu->charLevelText[2]->text, "4");
    EXPECT_EQ(ShownOf(menu->_char), "001000");
    EXPECT_TRUE(SelectEnabled());

    // A stored number outside 1..6 opens on character 1 and stores it.
    for (int stored : {9, 0}) {
        // One number above the range and one below it; both must be replaced in memory and in the
        // store.
        store.SetInt("Selected Character", stored);
        menu->InitialUpdate();
        EXPECT_EQ(menu->selectedCharacter, 1) << stored;
        EXPECT_EQ(store.GetInt("Selected Character", 0), 1) << stored;
    }
}

// A menu without its managers is a wiring fault, loud where assertions are on.
TEST_F(CharacterMenuTest, UnwiredManagersAreAWiringFault) {
    // A component added by hand has none of its manager pointers set, unlike the assembled menu.
    CharacterMenu& bare = scene->CreateObject("Bare").Add<CharacterMenu>();
    // Where assertions are on, the macro runs the call in a child process, so bare is still usable
    // for the next check. Where they are off it simply runs the call, which then has to return
    // without crashing.
    EXPECT_DEBUG_DEATH(bare.ChooseCharacter(2), "characterStats is not wired");
    EXPECT_DEBUG_DEATH(bare.UnlockButton(2), "characterStats is not wired");
    EXPECT_DEBUG_DEATH(bare.InitialUpdate(), "saveManager is not wired");
}

}  // namespace
}  // namespace game
