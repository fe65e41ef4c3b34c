#include "game/progression/save_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ui_text.h"
#include "game/audio/audio_manager.h"
#include "game/badges/badge_fixture.h"
#include "game/balances/currency_manager.h"
#include "game/progression/character_menu.h"
#include "game/progression/character_stats.h"
#include "game/progression/cost_manager.h"
#include "game/progression/story_menu.h"
#include "game/run/player_stats.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"

namespace game {
namespace {

// Stored progress is found by the exact text of a key, so a changed spelling would lose the value
// saved under the old one. Comparing the size of the table with the size of a set built from it
// shows that no two keys share a text, which would make two values overwrite each other.
TEST(SaveKeysTest, EightyTwoDistinctKeysSpelledAsStored) {
    std::set<std::string_view> distinct(kSaveKeys.begin(), kSaveKeys.end());
    EXPECT_EQ(kSaveKeys.size(), 82u);
    EXPECT_EQ(distinct.size(), 82u);
    EXPECT_EQ(distinct.count(""), 0u);

    // An enumerator's value is its index in the table. A row added or moved on one side alone
    // shifts the pairs after it, and samples spread over the table reveal that. Note the two
    // spellings for one badge: the level key has brackets, as in "Stone of Life (Health) Level",
    // and the equipped key has none.
    const std::vector<std::pair<SaveKey, std::string_view>> spot = {
        {SaveKey::currency_energy, "Currency Energy"},
        {SaveKey::currency_book, "Currency Book"},
        {SaveKey::highScore, "High Score"},
        {SaveKey::masterVolume, "Master Volume"},
        {SaveKey::selectedCharacter, "Selected Character"},
        {SaveKey::character1Exp, "Character 1 Exp"},
        {SaveKey::character1UpgradedLevel, "Character 1 Upgraded Level"},
        {SaveKey::badgeSlot1Unlocked, "Badge Slot 1 Unlocked"},
        {SaveKey::amuletOfTrueSightLevel, "Amulet of True Sight Level"},
        {SaveKey::stoneOfLifeHealthLevel, "Stone of Life (Health) Level"},
        {SaveKey::stoneOfLifeBlinkLevel, "Stone of Life (Blink) Level"},
        {SaveKey::healerDustOfBlinkEquipped, "Healer Dust of Blink Equipped"},
        {SaveKey::stoneOfLifeHealthEquipped, "Stone of Life Health Equipped"},
        {SaveKey::selectedBadge1, "Selected Badge 1"},
        {SaveKey::maxFragmentNumber, "Max Fragment Number"},
        {SaveKey::activeFragmentNumber, "Active Fragment Number"},
        {SaveKey::book1Taken, "Book 1 Taken"},
    };
    for (const auto& [key, text] : spot) EXPECT_EQ(kSaveKeys[static_cast<std::size_t>(key)], text);
    // The last sample above is book 1, so this pins the end of the table as well.
    EXPECT_EQ(kSaveKeys.back(), "Book 10 Taken");
}

// The base class supplies the store, the assembled game, the badge menu and the badge rigs. Bases
// are constructed before members, so the game already exists when these initialisers look
// components up in it. The pointers are borrowed from that game and need no cleanup.
class SaveManagerTest : public testing::BadgeSceneTest {
protected:
    // The managers of the assembled game; its early start has loaded the empty store.
    SaveManager* save = assembled.Find<SaveManager>("saveManager");
    CurrencyManager* currency = assembled.Find<CurrencyManager>("currencyManager");
    CostManager* cost = assembled.Find<CostManager>("costManager");
    AudioManager* audio = assembled.Find<AudioManager>("audioManager");
    CharacterMenu* characterMenu = assembled.Find<CharacterMenu>("characterMenuLogic");
    CharacterStats* stats = assembled.Find<CharacterStats>("characterStats");
    StoryMenu* story = assembled.Find<StoryMenu>("storyMenuLogic");
    PlayerStats* player = assembled.Find<PlayerStats>("Player");
    UIManager* ui = assembled.Find<UIManager>("UIManager");
};

TEST_F(SaveManagerTest, KeyFieldsAndNumberedKeysComeFromTheTable) {
    EXPECT_EQ(save->currency_energy, "Currency Energy");
    EXPECT_EQ(save->stoneOfLifeJumpLevel, "Stone of Life (Jump) Level");
    EXPECT_EQ(save->stoneOfLifeJumpEquipped, "Stone of Life Jump Equipped");
    struct Numbered {
        std::string_view key;
        const char* want;
    };
    // Each helper is tried at an end of its range and just outside it: characters run from 1 to 6,
    // badge slots and selected badges from 1 to 4, badges from 1 to 12 and books from 1 to 10. A
    // number outside must not reach a neighbouring key, for example character 7 must not land on
    // another group of keys.
    for (const Numbered& c : std::vector<Numbered>{
             {save->characterUnlocked(6), "Character 6 Unlocked"},
             {save->characterExp(1), "Character 1 Exp"},
             {save->characterExp(6), "Character 6 Exp"},
             {save->characterExpLevel(3), "Character 3 Exp Level"},
             {save->characterUpgradedLevel(6), "Character 6 Upgraded Level"},
             {save->characterLevelUpToken(6), "Character 6 Level Up Token"},
             {save->badgeSlotUnlocked(4), "Badge Slot 4 Unlocked"},
             {save->badgeLevel(1), "Orb of Jump Level"},
             {save->badgeLevel(12), "Stone of Life (Blink) Level"},
             {save->badgeEquipped(1), "Orb of Jump Equipped"},
             {save->badgeEquipped(12), "Stone of Life Blink Equipped"},
             {save->selectedBadge(4), "Selected Badge 4"},
             {save->bookTaken(1), "Book 1 Taken"},
             {save->bookTaken(10), "Book 10 Taken"},
             // Out of range: no key.
             {save->characterExp(0), ""},
             {save->characterExp(7), ""},
             {save->badgeSlotUnlocked(5), ""},
             {save->badgeLevel(0), ""},
             {save->badgeEquipped(13), ""},
             {save->selectedBadge(0), ""},
             {save->bookTaken(11), ""},
         }) {
        EXPECT_EQ(c.key, c.want);
    }
}

// The keys a load may write: the character choice's and the badge refresh's, all with their
// first-start values ("Selected Character" 1, everything else 0).
bool WrittenByALoad(const std::string& key) {
    if (key == "Selected Character" || key == "Badge Slot 4 Unlocked" || key == "Selected Badge 4")
        return true;
    // " Equipped" is nine characters long, so the size test demands a badge name in front of it.
    return key.size() > 9 && key.ends_with(" Equipped");
}

// Walks the whole store instead of asking for known keys, so an unexpected extra key fails too. A
// key from the permitted set may be absent, except the selected character, whose read falls back
// to 0 and therefore has to find a written 1.
void ExpectOnlyFirstStartWrites(const engine::MemoryStore& store) {
    EXPECT_EQ(store.GetInt("Selected Character", 0), 1);
    for (const auto& [key, value] : store.Entries()) {
        EXPECT_TRUE(WrittenByALoad(key)) << key;
        EXPECT_EQ(value, key == "Selected Character" ? 1 : 0) << key;
    }
}

TEST_F(SaveManagerTest, FirstStartLoadsDefaultsAndStoresOnlyTheChoiceAndBadgeState) {
    currency->energy = currency->crystal = 777;
    stats->characterExpLevel[2] = 9;
    save->LoadAll();
    EXPECT_EQ(currency->energy, 50);
    EXPECT_EQ(currency->coins, 0);
    EXPECT_EQ(currency->crystal, 5);
    EXPECT_EQ(currency->book, 0);
    EXPECT_EQ(player->highScore, 0);
    EXPECT_EQ(ui->hud->mainMenuHighScoreText->text, "HIGH SCORE: 0");
    EXPECT_EQ(audio->musicVolume, 5);
    EXPECT_EQ(audio->masterVolume, 5);
    for (int n = 1; n <= kCharacterCount; ++n) {
        EXPECT_EQ(stats->Unlocked(n), n == 1) << n;
        EXPECT_EQ(stats->Exp(n), 0);
        EXPECT_EQ(stats->ExpLevel(n), 1);
        EXPECT_EQ(stats->UpgradedLevel(n), 1);
        EXPECT_EQ(stats->LevelUpToken(n), 0);
    }
    EXPECT_EQ(characterMenu->selectedCharacter, 1);
    EXPECT_FLOAT_EQ(characterMenu->baseHealth, 15.0f);
    EXPECT_EQ(characterMenu->baseJumpCount, 2);
    EXPECT_FLOAT_EQ(characterMenu->baseBlinkCooldown, 14.0f);
    EXPECT_EQ(cost->lowestMerchantCost, 10);
    EXPECT_EQ(cost->highestMerchantCost, 30);
    for (int n = 1; n <= badge_number::count; ++n) {
        EXPECT_EQ(Rig(n).badge->level, 0) << n;
        EXPECT_FALSE(menu->IsEquipped(n)) << n;
    }
    EXPECT_EQ(story->maxFragmentNumber, 0);
    EXPECT_EQ(story->activeFragmentNumber, 1);
    for (bool taken : story->bookTaken) EXPECT_FALSE(taken);
    ExpectOnlyFirstStartWrites(store);
}

TEST_F(SaveManagerTest, DeletePrefsLeavesOnlyWhatTheReloadWrites) {
    const std::vector<std::pair<std::string, int>> stored = {
        {"Currency Energy", 3},       {"Currency Coin", 640},
        {"Currency Crystal", 900},    {"High Score", 57},
        {"Music Volume", 1},          {"Character 5 Unlocked", 1},
        {"Selected Character", 5},    {"Character 5 Exp", 12},
        {"Character 5 Exp Level", 4}, {"Character 1 Upgraded Level", 8},
        {"Badge Slot 1 Unlocked", 1}, {"Orb of Jump Level", 2},
        {"Orb of Jump Equipped", 1},  {"Selected Badge 1", 1},
        {"Max Fragment Number", 4},   {"Book 3 Taken", 1},
    };
    for (const auto& [key, value] : stored) store.SetInt(key, value);
    save->LoadAll();
    // Proves that the stored values reached memory before the deletion, so the defaults seen
    // afterwards must come from the reload.
    ASSERT_EQ(currency->coins, 640);

    // One call both empties the store and reloads it. Character 5 was the stored choice, so the
    // store must now say 1, and keys such as "Badge Slot 1 Unlocked" and "Selected Badge 1" must
    // be gone, not set to 0.
    save->DeletePrefs();
    ExpectOnlyFirstStartWrites(store);
    EXPECT_EQ(currency->energy, 50);
    EXPECT_EQ(currency->coins, 0);
    EXPECT_EQ(currency->crystal, 5);
    EXPECT_EQ(player->highScore, 0);
    EXPECT_EQ(audio->musicVolume, 5);
    EXPECT_FALSE(stats->Unlocked(5));
    EXPECT_EQ(stats->Exp(5), 0);
    EXPECT_EQ(stats->UpgradedLevel(1), 1);
    EXPECT_EQ(characterMenu->selectedCharacter, 1);
    EXPECT_EQ(Rig(1).badge->level, 0);
    EXPECT_EQ(story->maxFragmentNumber, 0);
    EXPECT_FALSE(story->BookTaken(3));
}

TEST_F(SaveManagerTest, WealthAndPoorModeChangeOnlyTheBalancesInMemory) {
    store.SetInt("Currency Coin", 12);
    save->LoadAll();
    // A copy of the entire store, compared after each mode so that a write to any key is noticed,
    // not just to the currencies.
    const auto before = store.Entries();
    struct Case {
        bool wealth;
        int energy, coins, crystal, book;
    };
    // Wealth runs first, so the zeros of the second case have to be set by the call and cannot be
    // left over from an empty start.
    for (const Case& c : {Case{true, 100000, 100000, 100000, 100}, Case{false, 0, 0, 0, 0}}) {
        if (c.wealth) {
            save->WealthMode();
        } else {
            save->PoorMode();
        }
        EXPECT_EQ(currency->energy, c.energy);
        EXPECT_EQ(currency->coins, c.coins);
        EXPECT_EQ(currency->crystal, c.crystal);
        EXPECT_EQ(currency->book, c.book);
        EXPECT_EQ(store.Entries(), before);
    }
    // The next start shows the stored balances again.
    save->LoadAll();
    // Coins come back from the stored 12. Energy was never stored, so it returns to its default of
    // 50.
    EXPECT_EQ(currency->coins, 12);
    EXPECT_EQ(currency->energy, 50);
}

// Loading does not correct odd numbers; the code that uses a number as an index has to bound it. A
// stored upgraded level of 99 therefore stays 99 in the stats, while the health lookup stops at
// the last row and gives 25.
TEST_F(SaveManagerTest, UnusualStoredValuesAreKeptAndNeverReadPastATable) {
    const std::vector<std::pair<std::string, int>> stored = {
        {"Currency Energy", -5},
        {"Currency Crystal", -30},
        {"Music Volume", 99},
        {"Character 1 Exp Level", 0},
        {"Character 2 Exp Level", 22},
        {"Character 1 Upgraded Level", 99},
        {"Character 3 Upgraded Level", 0},
        {"Character 4 Level Up Token", -3},
        {"Selected Badge 1", 13},
        {"Selected Badge 2", -1},
        {"Orb of Blink Level", 40},
        {"Active Fragment Number", 500},
    };
    for (const auto& [key, value] : stored) store.SetInt(key, value);
    save->LoadAll();
    EXPECT_EQ(currency->energy, -5);
    EXPECT_EQ(currency->crystal, -30);
    EXPECT_EQ(audio->musicVolume, 99);
    EXPECT_EQ(stats->ExpLevel(1), 0);
    EXPECT_EQ(stats->ExpLevel(2), 22);
    EXPECT_EQ(stats->UpgradedLevel(1), 99);
    EXPECT_EQ(stats->UpgradedLevel(3), 0);
    EXPECT_EQ(stats->LevelUpToken(4), -3);
    EXPECT_EQ(Rig(2).badge->level, 40);
    EXPECT_EQ(story->activeFragmentNumber, 500);
    // Upgraded level 99 reads character 1's last row.
    EXPECT_FLOAT_EQ(characterMenu->baseHealth, 25.0f);
    // Selected badges 13 and -1 lie just outside the range 1 to 12 and must leave no badge
    // equipped.
    for (int n = 1; n <= badge_number::count; ++n) EXPECT_FALSE(menu->IsEquipped(n)) << n;
    // Nothing was rewritten but what a load writes.
    EXPECT_EQ(store.GetInt("Currency Crystal", 0), -30);
    // The unusable selection stays in the store as it was, even though no badge came from it.
    EXPECT_EQ(store.GetInt("Selected Badge 1", 0), 13);
}

TEST_F(SaveManagerTest, StoredValuesReachTheirComponents) {
    const std::vector<std::pair<std::string, int>> stored = {
        {"Currency Energy", 3},
        {"Currency Coin", 640},
        {"Currency Crystal", 0},
        {"Currency Book", 2},
        {"High Score", 57},
        {"Music Volume", 0},
        {"Master Volume", 10},
        {"Character 4 Unlocked", 1},
        {"Character 2 Unlocked", 2},
        {"Character 1 Unlocked", 0},
        {"Selected Character", 4},
        {"Character 4 Exp", 33},
        {"Character 4 Exp Level", 5},
        {"Character 4 Upgraded Level", 3},
        {"Character 4 Level Up Token", 2},
        {"Orb of Jump Level", 2},
        {"Shield of Deflection Level", 17},
        {"Shield of Deflection Equipped", 1},
        {"Orb of Health Equipped", 2},
        {"Orb of Jump Equipped", 1},  // no slot holds it: the slots are the source of truth
        {"Badge Slot 2 Unlocked", 1},
        {"Selected Badge 2", 6},
        {"Max Fragment Number", 4},
        {"Active Fragment Number", 3},
        {"Book 1 Taken", 1},
        {"Book 10 Taken", 1},
        {"Book 5 Taken", 2},
    };
    for (const auto& [key, value] : stored) store.SetInt(key, value);
    save->LoadAll();

    EXPECT_EQ(currency->energy, 3);
    EXPECT_EQ(currency->coins, 640);
    EXPECT_EQ(currency->crystal, 0);
    EXPECT_EQ(currency->book, 2);
    EXPECT_EQ(player->highScore, 57);
    EXPECT_EQ(ui->hud->mainMenuHighScoreText->text, "HIGH SCORE: 57");
    EXPECT_EQ(audio->musicVolume, 0);
    EXPECT_EQ(audio->masterVolume, 10);
    // A flag is true only for a stored 1.
    EXPECT_FALSE(stats->Unlocked(1));
    EXPECT_FALSE(stats->Unlocked(2));
    EXPECT_TRUE(stats->Unlocked(4));
    EXPECT_EQ(stats->Exp(4), 33);
    EXPECT_EQ(stats->ExpLevel(4), 5);
    EXPECT_EQ(stats->UpgradedLevel(4), 3);
    EXPECT_EQ(stats->LevelUpToken(4), 2);
    EXPECT_EQ(characterMenu->selectedCharacter, 4);
    EXPECT_EQ(cost->lowestMerchantCost, 6);
    EXPECT_EQ(cost->highestMerchantCost, 24);
    EXPECT_EQ(Rig(1).badge->level, 2);
    EXPECT_FLOAT_EQ(Rig(1).value(), 2.0f);
    EXPECT_TRUE(Rig(6).badge->fullyUpgraded);
    EXPECT_FLOAT_EQ(Rig(6).value(), 7.0f);
    EXPECT_TRUE(menu->SlotOfNumber(2)->unlocked);
    EXPECT_FALSE(menu->SlotOfNumber(1)->unlocked);
    EXPECT_EQ(menu->SlotOfNumber(2)->badgeNumber, 6);
    EXPECT_EQ(menu->SlotOfNumber(2)->badge, Rig(6).badge);
    EXPECT_TRUE(menu->IsEquipped(6));
    EXPECT_FALSE(menu->IsEquipped(3));
    EXPECT_FALSE(menu->IsEquipped(1));
    EXPECT_EQ(store.GetInt("Orb of Jump Equipped", -1), 0);
    EXPECT_EQ(story->maxFragmentNumber, 4);
    EXPECT_EQ(story->activeFragmentNumber, 3);
    EXPECT_TRUE(story->BookTaken(1));
    EXPECT_TRUE(story->BookTaken(10));
    EXPECT_FALSE(story->BookTaken(5));
    EXPECT_FALSE(story->BookTaken(2));
}

// A bad choice is replaced both in memory and in the store, so the next start finds a valid
// character. A stored 0 is treated like the other numbers outside the range.
TEST_F(SaveManagerTest, AStoredCharacterOutsideOneToSixChoosesCharacterOne) {
    for (int stored : {9, 0, -2}) {
        store.DeleteAll();
        store.SetInt("Selected Character", stored);
        // Changes the prices before the load, so the 10 expected below has to be set by the
        // character choice and cannot be left from the previous round.
        cost->ActivateCheaperPrices();
        save->Load_CharacterMenu();
        EXPECT_EQ(characterMenu->selectedCharacter, 1) << stored;
        EXPECT_EQ(store.GetInt("Selected Character", 0), 1) << stored;
        EXPECT_EQ(cost->lowestMerchantCost, 10) << stored;
    }
}

// The game is built asleep and woken whole: the save manager's early start loads the store
// then, before any step and before any other start call.
TEST(SaveManagerStartTest, EarlyStartLoadsTheStoreWhenTheGameWakes) {
    engine::MemoryStore store;
    // Must come before the game is built, because the load happens during construction; a value
    // stored later would be missed until another load.
    store.SetInt("Currency Coin", 41);
    testing_support::AssembledGame game(store);
    EXPECT_EQ(game.Find<CurrencyManager>("currencyManager")->coins, 41);
    // The key is read through the class, so code that needs it does not have to find the save
    // manager first.
    EXPECT_EQ(SaveManager::currency_coin, "Currency Coin");
}

}  // namespace
}  // namespace game
