/*
 * Fills the demo tower with crates and balls cloned from two templates and keeps their number
 * bounded. The first handful at start and each press of the button go through Spawn, which clones
 * a body, queues its handle, removes the oldest beyond the limit and refreshes the counter. The
 * queue runs from oldest to newest, and its handles may outlive their bodies. Random choices come
 * from the scene's gameplay numbers, so the order of the draws is part of what a seed produces.
 */
#include "content/demo/demo_spawner.h"

#include <algorithm>
#include <iterator>

#include "engine/core/number_text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"

namespace content {

namespace {

// Bright enough to stand out against the grey stone.
constexpr engine::Color kBallColors[] = {
    engine::Color::Rgb(230, 90, 80), engine::Color::Rgb(90, 170, 240),
    engine::Color::Rgb(245, 200, 70), engine::Color::Rgb(120, 220, 120)};

// The builder outlives this call, so it captures the sprite pointer and the shape by value; the
// sprite itself must outlive the template.
engine::Template BodyTemplate(std::string name, const engine::Sprite* sprite, engine::Shape shape) {
    return {std::move(name), [sprite, shape](engine::SceneObject& root) {
                auto& body = root.Add<engine::RigidBody>(engine::BodyType::Dynamic);
                body.SetFixedRotation(false);
                root.Add<engine::Collider>(shape).SetBounciness(0.2f);
                root.Add<engine::SpriteRenderer>().sprite = sprite;
            }};
}

}  // namespace

DemoSpawner::DemoSpawner(const DemoSprites& sprites, engine::Handle<engine::UIText> counter)
    : crate_(BodyTemplate("Crate", sprites.crate, engine::Shape::Box({1.0f, 1.0f}))),
      ball_(BodyTemplate("Ball", sprites.ball, engine::Shape::Circle(0.5f))),
      counter_(std::move(counter)) {}

void DemoSpawner::Start() {
    // A first handful already in the air, one over each ledge's middle, the floor and the
    // step, so that they land there instead of on each other or on an edge.
    constexpr float kLanes[kFirstBodies] = {-3.6f, -2.4f, -0.75f, 0.75f, 2.6f, 3.8f};
    engine::Random& random = GetScene().Random().gameplay;
    for (float x : kLanes) Spawn({x + random.Range(-0.1f, 0.1f), random.Range(0.5f, 2.5f)}, 15.0f);
}

void DemoSpawner::DropMore() {
    engine::Random& random = GetScene().Random().gameplay;
    // Heights are staggered at 9, 10.2, 11.4 and 12.6, so bodies that draw a similar x do not
    // start in the same spot.
    for (int i = 0; i < kBodiesPerDrop; ++i)
        Spawn({random.Range(-3.8f, 3.8f), kDropHeight + i * 1.2f}, 30.0f);
}

// Counts the handles that still resolve, so a body destroyed elsewhere drops out even while its
// handle is queued.
int DemoSpawner::BodyCount() const {
    return static_cast<int>(
        std::count_if(bodies_.begin(), bodies_.end(), [](const auto& h) { return bool(h); }));
}

void DemoSpawner::Spawn(engine::Vec2 position, float maxTilt) {
    engine::Scene& scene = GetScene();
    engine::Random& random = scene.Random().gameplay;
    // An even choice that relies on the integer Range leaving out its upper bound, as does the
    // colour index below.
    const bool crate = random.Range(0, 2) == 0;
    engine::SceneObject& body = scene.Clone(crate ? crate_ : ball_, position);
    if (!crate)
        body.Get<engine::SpriteRenderer>()->color =
            kBallColors[random.Range(0, static_cast<int>(std::size(kBallColors)))];
    body.SetRotation(random.Range(-maxTilt, maxTilt));
    bodies_.push_back(engine::HandleTo(&body));
    // The limit applies to queued handles, dead ones included; a dead one at the front is simply
    // popped. A removed body's handle leaves the queue here, so ShowCount below no longer includes
    // it.
    while (static_cast<int>(bodies_.size()) > kMaxBodies) {
        if (engine::SceneObject* oldest = bodies_.front().Get()) scene.Destroy(*oldest);
        bodies_.pop_front();
    }
    ShowCount();
}

void DemoSpawner::ShowCount() {
    if (engine::UIText* text = counter_.Get()) {
        text->text = engine::FormatNumber(BodyCount()) + " bodies in the tower";
    }
}

}  // namespace content
