#pragma once
// The scene's sound output on SDL_mixer. Each voice is a mixer channel; a voice id names one
// playing of a sound, so a late Stop for a voice whose channel was reused does nothing.
// With no sound card the device opens SDL's dummy driver instead: the game runs muted but the
// same, and the log says so once.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"

namespace frontend {

class SdlAudioDevice : public engine::AudioDevice {
public:
    static constexpr int kVoices = 32;

    // Null only when not even the dummy driver opens (logged).
    static std::unique_ptr<SdlAudioDevice> Open(engine::Log& log);
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    uint32_t Play(const engine::Sound& sound, float volume, bool loop) override;
    void Stop(uint32_t voice) override;
    void Pause(uint32_t voice) override;
    void Resume(uint32_t voice) override;
    void SetVolume(uint32_t voice, float volume) override;

private:
    struct Chunk {
        std::vector<uint8_t> samples;  // Mix_QuickLoad_RAW does not copy: the chunk points here
        Mix_Chunk* chunk = nullptr;
    };

    SdlAudioDevice(int frequency, Uint16 format, int channels)
        : frequency_(frequency), format_(format), channels_(channels) {}
    Mix_Chunk* ChunkFor(const engine::Sound& sound);
    // The channel still playing `voice`, or -1.
    int ChannelOf(uint32_t voice) const;

    int frequency_;
    Uint16 format_;
    int channels_;
    std::map<const engine::Sound*, Chunk> chunks_;
    std::array<uint32_t, kVoices> voiceOnChannel_{};
    uint32_t lastVoice_ = 0;
};

}  // namespace frontend
