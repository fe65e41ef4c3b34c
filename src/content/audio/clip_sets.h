#pragma once
// The two families of clips the sound bank is filled with.
#include <vector>

#include "content/audio/synth.h"

namespace content {

std::vector<NamedClip> MakeSoundEffects();
std::vector<NamedClip> MakeMusic();

}  // namespace content
