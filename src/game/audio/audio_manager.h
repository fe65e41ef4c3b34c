#pragma once
// The two volume settings, music and master (effects), whole steps from 0 to 10, and the music
// sources. A sound plays at (step ÷ 10) of full volume: effects at masterVolume ÷ 10, music at
// musicVolume ÷ 10; the master setting does not scale the music. Sounds not listed in
// `effects` (enemies', pickups', particles') keep the volume the scene gave them.
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class AudioSource;
class SceneObject;
class UIImage;
}  // namespace engine

namespace game {

inline constexpr int kVolumeSteps = 10;

class AudioManager : public engine::Component {
public:
    // Scene references. The effect sources that follow the master setting besides the button
    // click: the hero's, listed by the scene as it builds the hero.
    engine::Required<std::vector<engine::AudioSource*>> effects{this, "effects"};
    // Each carries an audio source treated as music (the main menu's, the HUD's).
    engine::Required<engine::SceneObject*> firstMainMenu{this, "firstMainMenu"};
    engine::Required<engine::SceneObject*> gameUI{this, "gameUI"};
    engine::Required<engine::AudioSource*> buttonClick{this, "buttonClick"};
    engine::Required<engine::AudioSource*> gamePlayMusic{this, "gamePlayMusic"};
    engine::Required<engine::AudioSource*> storyMenuSoundtrack{this, "storyMenuSoundtrack"};

    int musicVolume = 5;
    int masterVolume = 5;

    // The level marks of the settings rows, marks 1 … 10 (musicLevel1Image … musicLevel10Image).
    engine::Required<std::array<engine::UIImage*, kVolumeSteps>> musicLevelImages{
        this, "musicLevelImages"};
    engine::Required<std::array<engine::UIImage*, kVolumeSteps>> masterLevelImages{
        this, "masterLevelImages"};

    // The factor a sound's volume is set to (0..1); a step outside 0..10 counts as the nearest.
    static float VolumeFactor(int step);
    float EffectVolume() const { return VolumeFactor(masterVolume); }
    float MusicVolume() const { return VolumeFactor(musicVolume); }

    void Start() override;

    void MusicVolumeDown();
    void MusicVolumeUp();
    void MasterVolumeDown();
    void MasterVolumeUp();
    void ButtonClickSound();
    void UpdateSettingsUI();
    void UpdateVolumes();
};

}  // namespace game
