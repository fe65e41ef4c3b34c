/*
 * Checks an audio source against a device that only records the calls it gets, while the scene is
 * stepped at a fixed rate. Source state is compared with the scene time that has passed, and the
 * recorded calls show what reached the device, in which order and for which voice. A last test
 * runs the source without a device and expects the same timing.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/null_audio_device.h"
#include "engine/scene_fixture.h"

namespace engine {
namespace {

using Op = NullAudioDevice::Op;

class AudioSourceTest : public testing::SceneTest {
protected:
    // Replaces the scene made by the base fixture with one that uses the recording device. The
    // source must be created after that, or it would belong to the old scene.
    AudioSourceTest() {
        scene = std::make_unique<Scene>(SceneServices{&log, &store, &device});
        clip.samples.resize(22050);  // half a second
        source = &scene->CreateObject("Jump").Add<AudioSource>();
        source->clip = &clip;
    }
    // The scene belongs to the base class and would otherwise outlive the device and the clip,
    // which are members here and which it still points to.
    ~AudioSourceTest() override { scene.reset(); }

    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) scene->Step(1.0 / 60.0);
    }
    std::vector<Op> Ops() const {
        std::vector<Op> ops;
        for (const auto& c : device.calls) ops.push_back(c.op);
        return ops;
    }

    NullAudioDevice device;
    Sound clip{.name = "jump"};
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheLengthOfItsClipAndLoopsWhenAsked) {
    source->volume = 0.4f;
    source->Play();
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0].sound, &clip);
    EXPECT_FLOAT_EQ(device.calls[0].volume, 0.4f);
    EXPECT_FALSE(device.calls[0].loop);
    Seconds(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Ops(), std::vector<Op>{Op::Play}) << "a voice that ended alone is not stopped";

    source->loop = true;
    source->Play();
    EXPECT_TRUE(device.calls.back().loop);
    Seconds(1.2f);
    EXPECT_TRUE(source->IsPlaying());
    // After 1.2 s the half-second clip has gone round twice, leaving 1.2 - 1.0 = 0.2. The
    // tolerance is slightly more than one step.
    EXPECT_NEAR(source->Position(), 0.2f, 0.02f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndStopAndRestartCutTheVoice) {
    source->Play();
    Seconds(0.2f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // Longer than the whole clip, so the voice would have ended if paused time counted. Played
    // time is 0.2 s before and 0.2 s after, still under 0.5.
    Seconds(1.0f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.2f);
    EXPECT_TRUE(source->IsPlaying()) << "paused time does not count";
    Seconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    // Playing again while a voice runs stops it and starts another, hence Stop and Play in the
    // list. The second Stop finds nothing to stop and adds no call.
    source->Play();
    source->Stop();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Ops(), (std::vector<Op>{Op::Play, Op::Pause, Op::Resume, Op::Play, Op::Stop, Op::Play,
                                      Op::Stop}));
    EXPECT_EQ(device.calls[4].voice, device.calls[3].voice);
    EXPECT_EQ(device.calls[6].voice, device.calls[5].voice);
}

TEST_F(AudioSourceTest, VolumeChangesReachThePlayingVoice) {
    source->Play();
    source->volume = 0.25f;
    Seconds(1.0f / 60.0f);
    ASSERT_EQ(Ops(), (std::vector<Op>{Op::Play, Op::SetVolume}));
    EXPECT_FLOAT_EQ(device.calls[1].volume, 0.25f);
    EXPECT_EQ(device.calls[1].voice, device.calls[0].voice);
}

TEST_F(AudioSourceTest, InactiveSourceIsSilentAndPlayOnEnableFollowsItsObject) {
    source->Play();
    source->Object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_EQ(Ops(), (std::vector<Op>{Op::Play, Op::Stop})) << "no play while inactive";

    // Set while the object is still inactive, so that the activation that follows starts the clip.
    source->playOnEnable = true;
    source->Object().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(device.calls.back().op, Op::Play);
}

class SilentSceneTest : public testing::SceneTest {};

TEST_F(SilentSceneTest, SourceKeepsTheSameTimelineWithoutADevice) {
    Sound clip{.name = "jump", .samples = std::vector<int16_t>(22050)};
    AudioSource& source = scene->CreateObject("Jump").Add<AudioSource>();
    source.clip = &clip;
    source.Play();
    // 24 steps are 0.4 s, within the clip; 12 more make 0.6 s and pass its end.
    for (int i = 0; i < 24; ++i) scene->Step(1.0 / 60.0);
    EXPECT_TRUE(source.IsPlaying());
    for (int i = 0; i < 12; ++i) scene->Step(1.0 / 60.0);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
