/*
 * Fills one sorted map with finished sounds when the bank is built, effects first and then music,
 * so the later clip wins if a name repeats. Get returns a pointer into that map, which the bank
 * owns.
 */
#include "content/audio/sound_bank.h"

#include "content/audio/clip_sets.h"

namespace content {

SoundBank::SoundBank() {
    auto add = [this](const std::vector<NamedClip>& clips) {
        for (const NamedClip& clip : clips)
            sounds_.insert_or_assign(clip.name, ToSound(clip.name, clip.samples, clip.peak));
    };
    add(MakeSoundEffects());
    add(MakeMusic());
}

const engine::Sound* SoundBank::Get(std::string_view name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> names;
    names.reserve(sounds_.size());
    for (const auto& [name, sound] : sounds_) names.push_back(name);
    return names;
}

}  // namespace content
