#pragma once
// Plays one clip at a time through the scene's audio device. Whether it is playing is tracked
// here from game time and the clip's length, so it reads the same headless and in the window,
// and the game's logic never waits on the sound card. Disabling the source stops it.
#include <cstdint>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    const Sound* clip = nullptr;
    float volume = 1.0f;  // 0..1; a change reaches a playing voice by the next frame tick
    bool loop = false;
    // Plays each time the source becomes active and enabled: a screen's music follows its screen.
    bool playOnEnable = false;

    // Starts the clip from its beginning, cutting a voice still playing. Does nothing while the
    // source is inactive or disabled, or has no clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Paused sources are not playing.
    bool IsPlaying() const { return playing_ && !paused_; }
    // Seconds into the clip.
    float Position() const { return position_; }

    void FrameTick(float dt) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopVoice();

    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0.0f;
    uint32_t voice_ = 0;
    float sentVolume_ = 0.0f;
};

}  // namespace engine
