#include "frontend/sdl_audio_device.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace frontend {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Every sound of the game is mono and nothing pans: a mono mix keeps each converted sound
    // at its own size instead of twice that (the music alone is 10 MB less in stereo), and SDL
    // spreads the mix over the speakers itself. Only the rate may differ from ours.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 1, kChunkSize, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0) {
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(engine::Log& log) {
    if (!OpenMixer()) {
        // SDL never falls back to its dummy driver by itself. Overriding also beats an
        // SDL_AUDIODRIVER from the environment, which is what just failed.
        const std::string reason = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenMixer()) {
            log.Error("no sound output at all (" + std::string(SDL_GetError()) +
                      "): the game runs without audio");
            return nullptr;
        }
        log.Info("no audio device (" + reason + "): the game runs muted");
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kVoices);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(frequency, format, channels));
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [sound, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const engine::Sound& sound) {
    if (auto it = chunks_.find(&sound); it != chunks_.end()) return it->second.chunk;
    if (sound.samples.empty() || sound.sampleRate <= 0) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sound.sampleRate, format_, Uint8(channels_),
                          frequency_) < 0) {
        return nullptr;
    }
    Chunk c;
    cvt.len = static_cast<int>(sound.samples.size() * sizeof(int16_t));
    c.samples.resize(static_cast<size_t>(cvt.len) * std::max(cvt.len_mult, 1));
    std::memcpy(c.samples.data(), sound.samples.data(), static_cast<size_t>(cvt.len));
    cvt.buf = c.samples.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    c.samples.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The conversion needed room for its worst case, not for what it made.
    c.samples.shrink_to_fit();
    c.chunk = Mix_QuickLoad_RAW(c.samples.data(), static_cast<Uint32>(c.samples.size()));
    if (!c.chunk) return nullptr;
    return chunks_.emplace(&sound, std::move(c)).first->second.chunk;
}

int SdlAudioDevice::ChannelOf(uint32_t voice) const {
    if (voice == 0) return -1;
    for (int ch = 0; ch < kVoices; ++ch) {
        if (voiceOnChannel_[ch] == voice) return Mix_Playing(ch) ? ch : -1;
    }
    return -1;
}

uint32_t SdlAudioDevice::Play(const engine::Sound& sound, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(sound);
    if (!chunk) return 0;
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kVoices) return 0;
    Mix_Volume(ch, MixVolume(volume));
    // 0 means "no voice", also after the counter wraps.
    if (++lastVoice_ == 0) ++lastVoice_;
    voiceOnChannel_[ch] = lastVoice_;
    return lastVoice_;
}

void SdlAudioDevice::Stop(uint32_t voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudioDevice::Pause(uint32_t voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudioDevice::Resume(uint32_t voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlAudioDevice::SetVolume(uint32_t voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

}  // namespace frontend
