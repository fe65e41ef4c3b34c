#pragma once
// The Box2D world of a scene. Box2D's listener only records begin and end per fixture pair; after
// the step the world turns them into per collider pair events (begin on the first overlapping
// fixture pair, end on the last) and delivers them in recording order, followed by one contact
// stay for every trigger pair that was already overlapping before this step. Handlers may create
// and destroy freely: a destroyed side gets nothing more.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/math.h"

class b2World;

namespace engine {

class Scene;
class Collider;
class RigidBody;

class PhysicsWorld {
public:
    static constexpr float kGravityY = -9.81f;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();

    b2World& World() { return *world_; }
    Scene& GetScene() { return scene_; }
    uint64_t NextColliderSerial() { return ++serial_; }

    void SavePreviousPoses();
    void Step(float dt);
    void DeliverEvents();

    size_t BodyCount() const;
    size_t ActiveTriggerPairs() const { return pairs_.size(); }

    // Engine use: bookkeeping of the bodies to sync and of the recorded events.
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    struct Recorded;
    void Record(Collider* a, Collider* b, bool begin, bool trigger, Vec2 normal);

private:
    struct Listener;
    Scene& scene_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<RigidBody*> bodies_;
    std::vector<Recorded> recorded_;
    // Overlap count of every touching collider pair (keyed by serials, smaller first, so that the
    // stay order is deterministic).
    struct PairState;
    std::map<std::pair<uint64_t, uint64_t>, PairState> pairs_;
    uint64_t serial_ = 0;
};

}  // namespace engine
