#include "game/progression/character_stats.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/progression/character_menu.h"
#include "game/progression/level_up_particle_generator.h"
#include "game/progression/save_manager.h"
#include "support/assembled_game.h"

namespace game {
namespace {

class CharacterStatsTest : public ::testing::Test {
protected:
    // The assembled game's character statistics; their level-up sparks, the game's own, are
    // counted as they are made (each fades within a second).
    CharacterStatsTest() {
        particles->levelUpParticle = {
            "Level Up Particle",
            [this, spark = particles->levelUpParticle.build](engine::SceneObject& root) {
                spark(root);
                ++sparksMade;
            }};
    }

    // The odd default makes a missing key stand out, since no test here expects that number; a
    // default of 0 would hide a value that was not written.
    int Stored(const std::string& key) { return store.GetInt(key, -12345); }

    int SparksAfterOneSecond() {
        sparksMade = 0;
        for (int i = 0; i < 60; ++i) scene->Step(engine::Scene::kPhysicsStep);
        return sparksMade;
    }

    int sparksMade = 0;

    // Members are initialised from top to bottom and each needs the ones above it: the store
    // before the game, the game before the lookups, and stats before the two pointers read from
    // it.
    engine::MemoryStore store;
    testing_support::AssembledGame assembled{store};
    engine::Scene* scene = &assembled.Scene();
    SaveManager* save = assembled.Find<SaveManager>("saveManager");
    CharacterMenu* menu = assembled.Find<CharacterMenu>("characterMenuLogic");
    CharacterStats* stats = assembled.Find<CharacterStats>("characterStats");
    engine::AudioSource* sound = stats->levelUpSound;
    LevelUpParticleGenerator* particles = stats->levelUpParticleGenerator;
};

TEST_F(CharacterStatsTest, OneDoorGivesOnePointAndLevelsUpExactlyAtTheRequirement) {
    struct Case {
        int character, expLevel, exp, token;  // before the door
        int wantLevel, wantExp, wantToken;    // after it
    };
    // The point is added first and then compared with the requirement. At exp level 1, 8 becomes 9
    // and stays, while 9 becomes 10 and turns into level 2, one token and exp 0. A stored 15
    // becomes 16 and also resets to 0, giving one level and not more.
    const std::vector<Case> cases = {
        {1, 1, 8, 0, 1, 9, 0},   // below the requirement of 10
        {1, 1, 9, 0, 2, 0, 1},   // reaches 10: next level, a token, exp back to 0
        {4, 5, 49, 2, 6, 0, 3},  // another character, requirement 50
        {2, 1, 15, 0, 2, 0, 1},  // a surplus from the store is dropped, not carried
        {6, 20, 198, 0, 20, 199, 0},
        {6, 20, 199, 19, 21, 0, 20},      // the last level-up
        {3, 21, 5000, 20, 21, 5001, 20},  // level 21 never levels up again
        {5, 0, 100, 0, 0, 101, 0},        // stored levels outside 1..20 never level up
        {5, 22, 0, 0, 22, 1, 0},
        {5, -4, 1000, 0, -4, 1001, 0},
        // Hostile stored values stop at the ends of int.
        {1, 1, 9, INT_MAX, 2, 0, INT_MAX},  // a level-up on a full token count
        {1, 1, INT_MAX, 0, 2, 0, 1},
        {2, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {3, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN},
        {4, -1, -1, -1, -1, 0, -1},
        {5, 1, -1, -1, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("character " + std::to_string(c.character) + " exp level " +
                     std::to_string(c.expLevel) + " exp " + std::to_string(c.exp));
        // Emptied for each case, so the count of four entries below cannot include keys of an
        // earlier character.
        store.DeleteAll();
        // An earlier level-up may have left the sound playing, which would spoil the check that it
        // plays only when the level changes.
        sound->Stop();
        const std::size_t i = static_cast<std::size_t>(c.character - 1);
        // IncreaseEXP takes no argument; the menu's selection decides which character gets the
        // point.
        menu->selectedCharacter = c.character;
        stats->characterExpLevel[i] = c.expLevel;
        stats->characterExp[i] = c.exp;
        stats->characterLevelUpToken[i] = c.token;
        // A recognisable value that a door must save but not change.
        stats->characterUpgradedLevel[i] = 7;

        stats->IncreaseEXP();

        EXPECT_EQ(stats->ExpLevel(c.character), c.wantLevel);
        EXPECT_EQ(stats->Exp(c.character), c.wantExp);
        EXPECT_EQ(stats->LevelUpToken(c.character), c.wantToken);
        EXPECT_EQ(sound->IsPlaying(), c.wantLevel != c.expLevel);
        // The character's four keys, and nothing else.
        const std::string n = std::to_string(c.character);
        EXPECT_EQ(Stored("Character " + n + " Exp"), c.wantExp);
        EXPECT_EQ(Stored("Character " + n + " Exp Level"), c.wantLevel);
        EXPECT_EQ(Stored("Character " + n + " Upgraded Level"), 7);
        EXPECT_EQ(Stored("Character " + n + " Level Up Token"), c.wantToken);
        // The four keys were matched above, so a total of four rules out any extra write.
        EXPECT_EQ(store.Entries().size(), 4u);
    }
}

TEST_F(CharacterStatsTest, LevelTwentyLevelsUpOnceAndThenExperienceOnlyGrows) {
    stats->characterExpLevel[0] = 20;
    stats->characterExp[0] = 199;
    // The first door brings 199 to 200 and gives level 21 with exp 0. The other 299 only add
    // points, which is why exp ends at 299 with a single token.
    for (int door = 0; door < 300; ++door) stats->IncreaseEXP();
    EXPECT_EQ(stats->ExpLevel(1), 21);
    EXPECT_EQ(stats->LevelUpToken(1), 1);
    EXPECT_EQ(stats->Exp(1), 299);
    EXPECT_EQ(Stored("Character 1 Exp"), 299);
    EXPECT_EQ(Stored("Character 1 Exp Level"), 21);
}

TEST_F(CharacterStatsTest, LevelUpFiresTheParticleBurstAndAPlainDoorDoesNot) {
    stats->characterExp[0] = 8;
    stats->IncreaseEXP();
    // The first door makes 9 of the 10 points needed, so no burst may start. Finding none here
    // also means that the sparks counted next belong to the second door.
    EXPECT_EQ(SparksAfterOneSecond(), 0);
    stats->IncreaseEXP();
    EXPECT_EQ(SparksAfterOneSecond(), particles->particleCount);
}

TEST_F(CharacterStatsTest, NoValidCharacterChangesOrWritesNothing) {
    // Building the game already wrote some entries, so the test compares with this snapshot
    // instead of expecting an empty store.
    const auto before = store.Entries();  // what the start-up load wrote
    // Just below the range, just above it, and negative. Both calls must turn these away before
    // using them to pick an array slot or a key.
    for (int selected : {0, 7, -1}) {
        menu->selectedCharacter = selected;
        stats->IncreaseEXP();
        stats->SaveStats(selected);
    }
    for (int n = 1; n <= kCharacterCount; ++n) EXPECT_EQ(stats->Exp(n), 0);
    EXPECT_EQ(store.Entries(), before);
}

// Without the character menu or the save manager a door is a wiring fault, loud where
// assertions are on.
TEST_F(CharacterStatsTest, UnwiredManagersAreAWiringFault) {
    // A valid selection, so that the early exit for unknown characters cannot hide the missing
    // manager.
    menu->selectedCharacter = 1;
    stats->characterMenu = nullptr;
    EXPECT_DEBUG_DEATH(stats->IncreaseEXP(), "characterMenu is not wired");
    // Put back so that the next failure can only come from the save manager.
    stats->characterMenu = menu;
    stats->saveManager = nullptr;
    // With assertions off the macro just runs the call, so a door without a save manager must also
    // return without crashing.
    EXPECT_DEBUG_DEATH(stats->IncreaseEXP(), "saveManager is not wired");
}

TEST_F(CharacterStatsTest, RequirementAndBaseStatTablesReadTheNearestRow) {
    struct Health {
        int character, upgradedLevel;
        float health;
    };
    // Character 1 gains health with its level up to 25 at level 20, and levels outside the table
    // take the nearest row. Characters 2 and 5 have the same health at every level tried. The
    // unknown characters 0 and 9 get character 1's values, 20 at level 10 and 15 at level 1.
    for (const Health& c : std::vector<Health>{{1, 1, 15.0f},
                                               {1, 2, 15.5f},
                                               {1, 9, 19.0f},
                                               {1, 10, 20.0f},
                                               {1, 20, 25.0f},
                                               {1, 21, 25.0f},
                                               {1, 99, 25.0f},
                                               {1, 0, 15.0f},
                                               {1, -3, 15.0f},
                                               {5, 1, 18.0f},
                                               {5, 7, 18.0f},
                                               {2, 20, 11.0f},
                                               {0, 10, 20.0f},
                                               {9, 1, 15.0f}}) {
        EXPECT_FLOAT_EQ(stats->BaseHealth(c.character, c.upgradedLevel), c.health)
            << "character " << c.character << " level " << c.upgradedLevel;
    }
    EXPECT_EQ(stats->BaseInitialJumpCount(1, 21), 2);
    EXPECT_EQ(stats->BaseInitialJumpCount(2, 5), 3);
    EXPECT_FLOAT_EQ(stats->BaseBlinkCooldown(1, 10), 14.0f);
    EXPECT_FLOAT_EQ(stats->BaseBlinkCooldown(3, 4), 10.0f);
    // Characters 2..6 fill only their first row.
    EXPECT_FLOAT_EQ(stats->charStats[4].health[6], 0.0f);

    struct Requirement {
        int expLevel, exp;
    };
    // Ten points for each level, held at 200 above level 20 and at 10 below level 1.
    for (const Requirement& c : std::vector<Requirement>{
             {1, 10}, {2, 20}, {10, 100}, {20, 200}, {21, 200}, {22, 200}, {0, 10}, {-5, 10}}) {
        EXPECT_EQ(stats->ExpRequirement(c.expLevel), c.exp) << "exp level " << c.expLevel;
    }
}

// The one rule both experience bars show: the share of the level's requirement, full at the
// last exp level, never outside 0..1 whatever the store holds.
TEST_F(CharacterStatsTest, TheExperienceBarIsFullAtTheLastLevelAndNeverLeavesZeroToOne) {
    struct Case {
        int character, expLevel, exp;
        float fill;
        bool last;
    };
    // Fill is exp divided by the requirement, kept within 0..1: 199 / 200 gives 0.995 and a
    // negative exp gives 0. From level 21 the level alone decides, so even INT_MIN exp shows a
    // full bar. A full bar does not imply the last level: level 3 with INT_MAX exp is full but not
    // last.
    for (const Case& c : std::vector<Case>{{1, 1, 0, 0.0f, false},
                                           {2, 1, 3, 0.3f, false},
                                           {3, 10, 50, 0.5f, false},
                                           {4, 20, 199, 0.995f, false},
                                           {5, 21, 0, 1.0f, true},
                                           {6, 21, 5000, 1.0f, true},
                                           {1, 22, 40, 1.0f, true},
                                           {1, INT_MAX, INT_MIN, 1.0f, true},
                                           {1, 0, 5, 0.5f, false},
                                           {1, INT_MIN, INT_MAX, 1.0f, false},
                                           {1, -1, -1, 0.0f, false},
                                           {1, 3, INT_MIN, 0.0f, false},
                                           {1, 3, INT_MAX, 1.0f, false}}) {
        SCOPED_TRACE(::testing::Message() << "character " << c.character << ", exp level "
                                          << c.expLevel << ", exp " << c.exp);
        const auto slot = static_cast<std::size_t>(c.character - 1);
        stats->characterExpLevel[slot] = c.expLevel;
        stats->characterExp[slot] = c.exp;
        EXPECT_FLOAT_EQ(stats->ExpBarFill(c.character), c.fill);
        EXPECT_EQ(stats->AtLastExpLevel(c.character), c.last);
    }
    // Numbers that belong to no character get an empty bar and false. They must be refused before
    // the array lookup, because subtracting 1 from them gives no valid slot, and for INT_MIN the
    // subtraction itself would overflow.
    for (const int outside : {0, 7, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(stats->ExpBarFill(outside), 0.0f) << outside;
        EXPECT_FALSE(stats->AtLastExpLevel(outside)) << outside;
    }
}

}  // namespace
}  // namespace game
