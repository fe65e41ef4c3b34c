#include "game/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/audio/audio_source.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_image.h"
#include "game/run/player_control.h"
#include "support/assembled_game.h"

namespace game {
namespace {

// The audio manager of the assembled game (content::BuildScene, seed 7).
class AudioManagerTest : public ::testing::Test {
protected:
    static int Shown(const std::array<engine::UIImage*, kVolumeSteps>& marks) {
        int shown = 0;
        for (const engine::UIImage* mark : marks) shown += mark->Enabled() ? 1 : 0;
        return shown;
    }

    engine::MemoryStore store;
    testing_support::AssembledGame assembled{store};
    AudioManager* audio = assembled.Find<AudioManager>("audioManager");
};

TEST_F(AudioManagerTest, ButtonsStepWithinZeroToTenAndRefreshMarksAndVolumes) {
    audio->musicVolume = 0;
    audio->masterVolume = 10;
    audio->gamePlayMusic->volume = 0.7f;
    audio->MusicVolumeDown();
    audio->MasterVolumeUp();
    EXPECT_EQ(audio->musicVolume, 0);
    EXPECT_EQ(audio->masterVolume, 10);
    EXPECT_EQ(Shown(audio->musicLevelImages), 0);
    EXPECT_EQ(Shown(audio->masterLevelImages), 10);
    // Music 0 with master 10: every music source silent, effects at full volume.
    EXPECT_FLOAT_EQ(audio->gamePlayMusic->volume, 0.0f);
    EXPECT_FLOAT_EQ(audio->storyMenuSoundtrack->volume, 0.0f);
    EXPECT_FLOAT_EQ(audio->firstMainMenu->Get<engine::AudioSource>()->volume, 0.0f);
    EXPECT_FLOAT_EQ(audio->buttonClick->volume, 1.0f);
    EXPECT_FLOAT_EQ(assembled.Find<PlayerControl>("Player")->_jumpSoundFX->volume, 1.0f);

    audio->MusicVolumeUp();
    audio->MusicVolumeUp();
    audio->MasterVolumeDown();
    EXPECT_EQ(Shown(audio->musicLevelImages), 2);
    EXPECT_TRUE(audio->musicLevelImages[1]->Enabled());
    EXPECT_FALSE(audio->musicLevelImages[2]->Enabled());
    EXPECT_EQ(Shown(audio->masterLevelImages), 9);
    EXPECT_FLOAT_EQ(audio->gamePlayMusic->volume, 0.2f);
    EXPECT_FLOAT_EQ(audio->buttonClick->volume, 0.9f);
}

TEST_F(AudioManagerTest, AStoredStepOutOfRangeGivesTheNearestVolume) {
    audio->musicVolume = 15;
    audio->masterVolume = -3;
    audio->UpdateSettingsUI();
    audio->UpdateVolumes();
    EXPECT_EQ(Shown(audio->musicLevelImages), 10);
    EXPECT_EQ(Shown(audio->masterLevelImages), 0);
    EXPECT_FLOAT_EQ(audio->gamePlayMusic->volume, 1.0f);
    EXPECT_FLOAT_EQ(audio->buttonClick->volume, 0.0f);
}

// A stored step outside 0..10 is taken from its nearest end: the first press moves a mark, and
// no stored value overflows.
TEST_F(AudioManagerTest, HostileStoredStepsStepFromTheirNearestEnd) {
    struct Case {
        int stored;
        int down, up;  // each row after one press of its down, or of its up button
    };
    for (const Case& c : {Case{INT_MIN, 0, 1}, Case{INT_MAX, 9, 10}, Case{-1, 0, 1}}) {
        SCOPED_TRACE(c.stored);
        audio->musicVolume = audio->masterVolume = c.stored;
        audio->MusicVolumeDown();
        EXPECT_EQ(audio->musicVolume, c.down);
        EXPECT_EQ(audio->masterVolume, c.stored) << "the rows are independent";
        audio->MasterVolumeDown();
        EXPECT_EQ(audio->masterVolume, c.down);
        EXPECT_EQ(Shown(audio->musicLevelImages), c.down);
        EXPECT_EQ(Shown(audio->masterLevelImages), c.down);

        audio->musicVolume = audio->masterVolume = c.stored;
        audio->MusicVolumeUp();
        audio->MasterVolumeUp();
        EXPECT_EQ(audio->musicVolume, c.up);
        EXPECT_EQ(audio->masterVolume, c.up);
        EXPECT_EQ(Shown(audio->musicLevelImages), c.up);
        EXPECT_FLOAT_EQ(audio->buttonClick->volume, static_cast<float>(c.up) / 10.0f);
    }
}

}  // namespace
}  // namespace game
