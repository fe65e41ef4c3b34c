#pragma once
// Every sound of the game, synthesised at start-up (44100 Hz mono) and looked up by name:
// the effects and the two looping music tracks.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"

namespace content {

class SoundBank {
public:
    SoundBank();

    // nullptr when no sound has that name.
    const engine::Sound* Get(std::string_view name) const;
    // Every name in the bank, sorted.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, engine::Sound, std::less<>> sounds_;
};

}  // namespace content
