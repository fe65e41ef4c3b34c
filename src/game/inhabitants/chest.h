#pragma once
// A chest in a room: closed (collider on, glows on) until the hero cracks it open, then open for
// good (collider off, glows off, the opening animation played). It faces left or right.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

class Chest : public engine::Component {
public:
    static constexpr const char* kOpenLeftState = "Chest Open Left";
    static constexpr const char* kOpenRightState = "Chest Open Right";

    engine::ObjectHandle leftSprite;
    engine::ObjectHandle rightSprite;
    std::array<engine::ObjectHandle, 2> glow{};  // glow1, glow2

    void VisitReferences(engine::References& refs) override;
    void Start() override;
    void CrackChest();
};

}  // namespace game
