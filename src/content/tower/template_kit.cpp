/*
 * Each helper adds one child or component to an object and returns a reference to it, so a recipe
 * can go on to set what the helper left alone or pass the new part to a game component.
 */
#include "content/tower/template_kit.h"

#include "engine/scene/scene.h"

namespace content::kit {

engine::SceneObject& Child(engine::SceneObject& parent, std::string name,
                           engine::Vec2 localPosition) {
    engine::SceneObject& child = parent.GetScene().CreateObject(std::move(name), &parent);
    child.SetLocalPosition(localPosition);
    return child;
}

// The sprite pointer is stored as given, null included; a recipe passes null when an animation has
// no frames.
engine::SpriteRenderer& AddSprite(engine::SceneObject& object, const engine::Sprite* sprite,
                                  engine::Vec2 size, int sortingOrder, engine::Color color) {
    auto& renderer = object.Add<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingOrder = sortingOrder;
    renderer.color = color;
    return renderer;
}

engine::SpriteRenderer& AddTiles(engine::SceneObject& object, const engine::Sprite* sprite,
                                 engine::Vec2 size, int sortingOrder, engine::Color color) {
    // Going through AddSprite keeps both kinds alike in all but the tiled flag.
    auto& renderer = AddSprite(object, sprite, size, sortingOrder, color);
    renderer.tiled = true;
    return renderer;
}

engine::AnimationPlayer& Loop(engine::SceneObject& object, const engine::AnimationState& state) {
    auto& player = object.Add<engine::AnimationPlayer>();
    player.AddState(state);
    // The state must be added first, since Play is given only its name.
    player.Play(state.name);
    return player;
}

engine::Collider& Box(engine::SceneObject& object, engine::Vec2 size, engine::Vec2 offset,
                      bool trigger) {
    return object.Add<engine::Collider>(engine::Shape::Box(size, offset), trigger);
}

}  // namespace content::kit
