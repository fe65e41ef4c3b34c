#include "game/audio/audio_manager.h"

#include <algorithm>
#include <source_location>

#include "engine/audio/audio_source.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "game/widgets.h"

namespace game {

namespace {

void SetVolume(engine::AudioSource* source, float volume,
               std::source_location where = std::source_location::current()) {
    if (WidgetWired(source != nullptr, where)) source->volume = volume;
}

// The screen's music is the audio source on its object; a screen may have none of its own (the
// HUD plays the gameplay music, a source of its own).
void SetMusicOn(engine::SceneObject* object, float volume,
                std::source_location where = std::source_location::current()) {
    if (!WidgetWired(object != nullptr, where)) return;
    if (auto* music = object->Get<engine::AudioSource>()) music->volume = volume;
}

// One press of a volume button. A stored step outside 0..10 (the marks and the factor read it
// as the nearest end) is brought to that end first, so that the first press moves a mark and
// no stored value can overflow the step.
int StepVolume(int volume, int by) {
    return std::clamp(std::clamp(volume, 0, kVolumeSteps) + by, 0, kVolumeSteps);
}

template <std::size_t N>
void ShowMarks(const std::array<engine::UIImage*, N>& marks, int step,
               std::source_location where = std::source_location::current()) {
    for (std::size_t i = 0; i < N; ++i) {
        if (WidgetWired(marks[i] != nullptr, where))
            marks[i]->SetEnabled(static_cast<int>(i) < step);
    }
}

}  // namespace

float AudioManager::VolumeFactor(int step) {
    return static_cast<float>(std::clamp(step, 0, kVolumeSteps)) / static_cast<float>(kVolumeSteps);
}

void AudioManager::Start() {
    UpdateSettingsUI();
    UpdateVolumes();
}

void AudioManager::MusicVolumeDown() {
    musicVolume = StepVolume(musicVolume, -1);
    UpdateSettingsUI();
    UpdateVolumes();
}

void AudioManager::MusicVolumeUp() {
    musicVolume = StepVolume(musicVolume, 1);
    UpdateSettingsUI();
    UpdateVolumes();
}

void AudioManager::MasterVolumeDown() {
    masterVolume = StepVolume(masterVolume, -1);
    UpdateSettingsUI();
    UpdateVolumes();
}

void AudioManager::MasterVolumeUp() {
    masterVolume = StepVolume(masterVolume, 1);
    UpdateSettingsUI();
    UpdateVolumes();
}

void AudioManager::ButtonClickSound() {
    REQUIRE_REF(buttonClick);
    buttonClick->Play();
}

void AudioManager::UpdateSettingsUI() {
    ShowMarks(musicLevelImages, musicVolume);
    ShowMarks(masterLevelImages, masterVolume);
}

void AudioManager::UpdateVolumes() {
    const float effect = EffectVolume();
    const float music = MusicVolume();
    for (engine::AudioSource* s : effects) SetVolume(s, effect);
    SetVolume(buttonClick, effect);

    SetMusicOn(firstMainMenu, music);
    SetVolume(gamePlayMusic, music);
    SetVolume(storyMenuSoundtrack, music);
    SetMusicOn(gameUI, music);
}

}  // namespace game
