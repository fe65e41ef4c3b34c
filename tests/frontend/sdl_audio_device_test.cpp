#include "frontend/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace frontend {
namespace {

// Far longer than a test runs, so no voice ends on its own while it is being looked at.
engine::Sound LongTone() {
    engine::Sound s;
    s.name = "tone";
    s.sampleRate = 22050;
    s.samples.resize(22050 * 60);
    for (size_t i = 0; i < s.samples.size(); ++i) s.samples[i] = (i / 50) % 2 ? 8000 : -8000;
    return s;
}

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { log.SetEchoToStderr(false); }
    void TearDown() override {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }

    engine::Log log;
};

TEST_F(SdlAudioDeviceTest, WithoutASoundCardTheGameRunsMutedAndSaysSoOnce) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    const auto device = SdlAudioDevice::Open(log);
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("runs muted"), std::string::npos) << log.Lines()[0];
    const engine::Sound tone = LongTone();
    EXPECT_NE(device->Play(tone, 1.0f, false), 0u);
}

TEST_F(SdlAudioDeviceTest, VoicesAreChannelsAndAStaleVoiceStopsNothing) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto device = SdlAudioDevice::Open(log);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(log.Lines().empty());
    const engine::Sound tone = LongTone();
    const engine::Sound silence;

    EXPECT_EQ(device->Play(silence, 1.0f, false), 0u);
    const uint32_t first = device->Play(tone, 0.5f, false);
    device->Stop(first);
    // The channel is free again; the next voice may take it but is a different voice.
    const uint32_t second = device->Play(tone, 0.5f, true);
    EXPECT_NE(second, first);
    device->Stop(first);
    EXPECT_EQ(Mix_Playing(-1), 1);

    std::vector<uint32_t> voices{second};
    for (int i = 1; i < SdlAudioDevice::kVoices; ++i)
        voices.push_back(device->Play(tone, 1.0f, false));
    EXPECT_EQ(std::count(voices.begin(), voices.end(), 0u), 0);
    // Every channel is busy: nothing more can play.
    EXPECT_EQ(device->Play(tone, 1.0f, false), 0u);
    device->Stop(voices[5]);
    EXPECT_EQ(Mix_Playing(-1), SdlAudioDevice::kVoices - 1);
}

}  // namespace
}  // namespace frontend
