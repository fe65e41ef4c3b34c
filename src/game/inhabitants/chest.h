#pragma once
// A chest in a room: closed (collider on, glows on) until the hero cracks it open, then open for
// good (collider off, glows off, the opening animation played). It faces left or right.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"

namespace game {

class Chest : public engine::Component {
public:
    static constexpr const char* kOpenLeftState = "Chest Open Left";
    static constexpr const char* kOpenRightState = "Chest Open Right";

    engine::Required<engine::ObjectHandle> leftSprite{this, "leftSprite"};
    engine::Required<engine::ObjectHandle> rightSprite{this, "rightSprite"};
    engine::Required<std::array<engine::ObjectHandle, 2>> glow{this, "glow"};  // glow1, glow2

    void Start() override;
    void CrackChest();
};

}  // namespace game
