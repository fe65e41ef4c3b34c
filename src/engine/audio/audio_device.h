#pragma once
// Where audio sources send their sounds: the SDL mixer in the window, a recorder in tests, or
// nothing (a scene without a device is silent). Voice ids are never reused, so stopping a voice
// that has already ended on its own is harmless; 0 is never a voice.
#include <cstdint>

#include "engine/audio/sound.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // The sound must outlive the voice. Returns the voice id, or 0 when nothing could play.
    virtual uint32_t Play(const Sound& sound, float volume, bool loop) = 0;
    virtual void Stop(uint32_t voice) = 0;
    virtual void Pause(uint32_t voice) = 0;
    virtual void Resume(uint32_t voice) = 0;
    virtual void SetVolume(uint32_t voice, float volume) = 0;
};

}  // namespace engine
