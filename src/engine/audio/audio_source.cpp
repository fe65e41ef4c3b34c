/*
 * Keeps the playing state from game time and mirrors it to the scene's audio device if there is
 * one. Play, Pause, UnPause and Stop set the flags and pass the change on to the voice, while
 * FrameTick advances the position, forwards volume changes and notices the end of the clip. A
 * voice of 0 means there is nothing to control on the device, yet the source may still count as
 * playing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/scene/scene.h"

namespace engine {

void AudioSource::Play() {
    if (!clip || !ActiveAndEnabled()) return;
    StopVoice();
    playing_ = true;
    paused_ = false;
    position_ = 0.0f;
    sentVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* device = GetScene().Audio()) voice_ = device->Play(*clip, sentVolume_, loop);
}

void AudioSource::Stop() {
    StopVoice();
    playing_ = false;
    paused_ = false;
    position_ = 0.0f;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (AudioDevice* device = GetScene().Audio(); device && voice_) device->Pause(voice_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioDevice* device = GetScene().Audio(); device && voice_) device->Resume(voice_);
}

void AudioSource::FrameTick(float dt) {
    AudioDevice* device = GetScene().Audio();
    const float wanted = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ && device && wanted != sentVolume_) device->SetVolume(voice_, wanted);
    sentVolume_ = wanted;
    if (!playing_ || paused_ || !clip) return;
    position_ += dt;
    const float length = clip->Duration();
    if (position_ < length) return;
    // A looping clip of zero length ends below like any other, because fmod by zero would make the
    // position NaN.
    if (loop && length > 0.0f) {
        // The overshoot is kept: a 2 s clip that reaches 2.1 s goes on from 0.1 s.
        position_ = std::fmod(position_, length);
        return;
    }
    // The voice ends by itself on the device; only forget it.
    playing_ = false;
    position_ = 0.0f;
    voice_ = 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::StopVoice() {
    if (!voice_) return;
    if (AudioDevice* device = GetScene().Audio()) device->Stop(voice_);
    voice_ = 0;
}

}  // namespace engine
