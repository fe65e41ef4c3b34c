#pragma once
// Drops crates and balls into the demo tower from two templates, so every body is a clone.
// The oldest bodies go when there are too many, which keeps the demo bounded however often the
// button is pressed.
#include <deque>

#include "content/demo/demo_sprites.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace engine {
class UIText;
}

namespace content {

class DemoSpawner : public engine::Component {
public:
    static constexpr int kMaxBodies = 40;
    static constexpr int kFirstBodies = 6;
    static constexpr int kBodiesPerDrop = 4;
    static constexpr float kDropHeight = 9.0f;  // just above the top of the view

    DemoSpawner(const DemoSprites& sprites, engine::Handle<engine::UIText> counter);

    // The button's action: a few bodies from above the view.
    void DropMore();
    int BodyCount() const;

    void Start() override;

private:
    void Spawn(engine::Vec2 position, float maxTilt);
    void ShowCount();

    engine::Template crate_;
    engine::Template ball_;
    engine::Handle<engine::UIText> counter_;
    std::deque<engine::ObjectHandle> bodies_;
};

}  // namespace content
