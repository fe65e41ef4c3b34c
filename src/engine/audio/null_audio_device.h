/*
 * Stands in for a sound device by appending each call, in order, to a public list that a test can
 * inspect. Play hands out a fresh id and records it, so later calls in the list can be matched to
 * the sound they act on.
 */
#pragma once
// A device that plays nothing and records every call, for tests.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    enum class Op { Play, Stop, Pause, Resume, SetVolume };
    struct Call {
        Op op;
        uint32_t voice;
        // Points at the caller's sound and does not own it, so the sound must still exist when a
        // test reads through it.
        const Sound* sound = nullptr;  // Play only
        float volume = 0.0f;           // Play and SetVolume
        bool loop = false;             // Play only
    };

    uint32_t Play(const Sound& sound, float volume, bool loop) override {
        // Incremented before use, so the first voice is 1 and 0 stays free to mean no voice.
        calls.push_back({Op::Play, ++lastVoice_, &sound, volume, loop});
        return lastVoice_;
    }
    void Stop(uint32_t voice) override { calls.push_back({Op::Stop, voice}); }
    void Pause(uint32_t voice) override { calls.push_back({Op::Pause, voice}); }
    void Resume(uint32_t voice) override { calls.push_back({Op::Resume, voice}); }
    void SetVolume(uint32_t voice, float volume) override {
        calls.push_back({Op::SetVolume, voice, nullptr, volume});
    }

    std::vector<Call> calls;

private:
    uint32_t lastVoice_ = 0;
};

}  // namespace engine
