#pragma once
// Every sprite of the game, drawn in code at start-up into a SpriteLibrary and looked up by name.
// World sprites are 40 pixels per world unit; the HUD icons are 64 x 64 pixels at one pixel per
// canvas unit.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace content {

class Art {
public:
    explicit Art(engine::SpriteLibrary& library);

    // nullptr when no sprite has that name.
    const engine::Sprite* Get(std::string_view name) const;
    // Every name this Art drew, in drawing order.
    const std::vector<std::string>& Names() const { return names_; }

private:
    engine::SpriteLibrary& library_;
    std::vector<std::string> names_;
};

}  // namespace content
