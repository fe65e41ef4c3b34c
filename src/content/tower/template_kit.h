#pragma once
// Small helpers the tower's template recipes share: children at a local place, sprites of a
// world size, animation states, trigger and solid boxes.
#include <string>

#include "content/art/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

namespace content::kit {

// A child made while its template is being built (it wakes with the clone).
engine::SceneObject& Child(engine::SceneObject& parent, std::string name,
                           engine::Vec2 localPosition = {});

engine::SpriteRenderer& AddSprite(engine::SceneObject& object, const engine::Sprite* sprite,
                                  engine::Vec2 size, int sortingOrder,
                                  engine::Color color = palette::kNoTint);
// The same, repeating the sprite at its own size across `size` (stone, vines, glass).
engine::SpriteRenderer& AddTiles(engine::SceneObject& object, const engine::Sprite* sprite,
                                 engine::Vec2 size, int sortingOrder,
                                 engine::Color color = palette::kNoTint);

// Adds a looping state to a new animation player on the object and starts it.
engine::AnimationPlayer& Loop(engine::SceneObject& object, const engine::AnimationState& state);

engine::Collider& Box(engine::SceneObject& object, engine::Vec2 size, engine::Vec2 offset = {},
                      bool trigger = false);

template <class T>
engine::Handle<T> HandleOf(T& target) {
    return engine::HandleTo(&target);
}

}  // namespace content::kit
