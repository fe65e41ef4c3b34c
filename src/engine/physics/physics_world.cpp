/*
 * Steps the Box2D world and turns its contact callbacks into component events. During Step the
 * listener only appends to recorded_, because Box2D's world is locked then and bodies cannot be
 * created or destroyed. DeliverEvents, called afterwards, replays those records into the overlap
 * counts of pairs_ and calls the handlers. Colliders are held as raw pointers throughout, so each
 * one travels with a life token that is checked before use.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace engine {

// Serials are copied here so that the pair's key can still be formed, and its count lowered, after
// a collider is gone.
struct PhysicsWorld::Recorded {
    Collider* a;
    Collider* b;
    LifeToken aliveA;
    LifeToken aliveB;
    uint64_t serialA;
    uint64_t serialB;
    bool begin;
    bool trigger;
    Vec2 normal;  // from a to b
};

// State of one touching pair between deliveries. A pair is fresh during the delivery in which it
// began, which keeps it from getting a stay at once.
struct PhysicsWorld::PairState {
    Collider* a;
    Collider* b;
    LifeToken aliveA;
    LifeToken aliveB;
    int overlaps = 0;
    bool trigger = false;
    bool fresh = false;
};

struct PhysicsWorld::Listener : b2ContactListener {
    explicit Listener(PhysicsWorld& w) : world(w) {}
    static Collider* Of(b2Fixture* f) {
        // The pointer was stored by Collider::CreateFixture.
        return reinterpret_cast<Collider*>(f->GetUserData().pointer);
    }
    void Note(b2Contact* contact, bool begin) {
        Collider* a = Of(contact->GetFixtureA());
        Collider* b = Of(contact->GetFixtureB());
        if (!a || !b) return;
        const bool trigger =
            contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        Vec2 normal;
        // Sensor contacts have no manifold points, and Box2D then leaves the world normal unset,
        // so it is read for solid begins only.
        if (begin && !trigger) {
            b2WorldManifold m;
            contact->GetWorldManifold(&m);
            normal = {m.normal.x, m.normal.y};
        }
        world.Record(a, b, begin, trigger, normal);
    }
    void BeginContact(b2Contact* contact) override { Note(contact, true); }
    void EndContact(b2Contact* contact) override { Note(contact, false); }
    PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, kGravityY))),
      listener_(std::make_unique<Listener>(*this)) {
    world_->SetContactListener(listener_.get());
}

// Members are destroyed in reverse order, so the listener goes before the world; it must be
// unhooked first.
PhysicsWorld::~PhysicsWorld() { world_->SetContactListener(nullptr); }

size_t PhysicsWorld::BodyCount() const { return static_cast<size_t>(world_->GetBodyCount()); }

void PhysicsWorld::AddBody(RigidBody& body) {
    body.worldIndex_ = bodies_.size();
    bodies_.push_back(&body);
}

// Fills the gap with the last body, so the order of bodies_ changes: removing A from A, B, C
// leaves C, B with C's index now 0. The check on the stored index makes removing an absent body do
// nothing.
void PhysicsWorld::RemoveBody(RigidBody& body) {
    const size_t i = body.worldIndex_;
    if (i >= bodies_.size() || bodies_[i] != &body) return;
    bodies_[i] = bodies_.back();
    bodies_[i]->worldIndex_ = i;
    bodies_.pop_back();
}

void PhysicsWorld::Record(Collider* a, Collider* b, bool begin, bool trigger, Vec2 normal) {
    recorded_.push_back(Recorded{a, b, a->GetLifeToken(), b->GetLifeToken(), a->Serial(),
                                 b->Serial(), begin, trigger, normal});
}

// Has to run before Step, since PullPose overwrites the current position that is saved here as the
// start of interpolation.
void PhysicsWorld::SavePreviousPoses() {
    for (RigidBody* b : bodies_) b->SavePreviousPose();
}

void PhysicsWorld::Step(float dt) {
    // Box2D clears applied forces after a step, so they are handed over anew each time.
    for (RigidBody* b : bodies_) b->ApplyStepForces();
    // Uses 8 velocity and 3 position iterations.
    world_->Step(dt, 8, 3);
    for (RigidBody* b : bodies_) b->PullPose();
}

namespace {
bool Alive(const LifeToken& t) { return t && *t; }

enum class EventKind { Begin, Stay, End, Collision };

// Events go to the enabled components of the collider's object and of its body's object.
void DeliverTo(Collider& self, Collider& other, const LifeToken& selfAlive,
               const LifeToken& otherAlive, EventKind kind, Vec2 normal) {
    SceneObject* targets[2] = {&self.Object(), nullptr};
    if (RigidBody* rb = self.AttachedBody(); rb && &rb->Object() != &self.Object()) {
        targets[1] = &rb->Object();
    }
    for (SceneObject* target : targets) {
        if (!target) continue;
        const auto& components = target->Components();
        // Indexing with a fresh size each round tolerates a handler that adds components.
        for (size_t i = 0; i < components.size(); ++i) {
            // Checked before every call, because the previous handler may have destroyed either
            // collider.
            if (!Alive(selfAlive) || !Alive(otherAlive)) return;
            Component& c = *components[i];
            if (!c.ActiveAndEnabled()) continue;
            switch (kind) {
                case EventKind::Begin:
                    c.ContactBegin(other);
                    break;
                case EventKind::Stay:
                    c.ContactStay(other);
                    break;
                case EventKind::End:
                    c.ContactEnd(other);
                    break;
                case EventKind::Collision:
                    c.CollisionBegin(Collision{&other, normal.x, normal.y});
                    break;
            }
        }
    }
}

// Each side receives the normal that points towards itself. With a floor as a, a box on it as b
// and a normal of (0, 1), the box gets (0, 1) and the floor (0, -1).
void DeliverPair(Collider& a, Collider& b, const LifeToken& ta, const LifeToken& tb, EventKind kind,
                 Vec2 normalAtoB) {
    if (!Alive(ta) || !Alive(tb)) return;
    DeliverTo(a, b, ta, tb, kind, -normalAtoB);
    DeliverTo(b, a, tb, ta, kind, normalAtoB);
}
}  // namespace

void PhysicsWorld::DeliverEvents() {
    auto processRecords = [this] {
        // Handlers may record more (a fixture removed in a handler ends its contacts): the loop
        // picks those up too.
        for (size_t i = 0; i < recorded_.size(); ++i) {
            // A copy, since a handler may make recorded_ grow and reallocate. The key below holds
            // references into this copy.
            Recorded r = recorded_[i];
            const auto key = std::minmax(r.serialA, r.serialB);
            if (r.begin) {
                PairState& p = pairs_[key];
                // Only the step from 0 to 1 is announced. Begin, begin, end, end counts 1, 2, 1,
                // 0, so the first and the last record alone reach the handlers.
                if (p.overlaps++ > 0) continue;
                p = PairState{r.a, r.b, r.aliveA, r.aliveB, 1, r.trigger, true};
                DeliverPair(*r.a, *r.b, r.aliveA, r.aliveB,
                            r.trigger ? EventKind::Begin : EventKind::Collision, r.normal);
            } else {
                auto it = pairs_.find(key);
                if (it == pairs_.end() || --it->second.overlaps > 0) continue;
                // Solid pairs are dropped here too, but without an end event.
                pairs_.erase(it);
                if (r.trigger) DeliverPair(*r.a, *r.b, r.aliveA, r.aliveB, EventKind::End, {});
            }
        }
        recorded_.clear();
    };
    processRecords();
    std::vector<std::pair<uint64_t, uint64_t>> fresh;
    for (auto& [key, p] : pairs_) {
        if (p.fresh) {
            fresh.push_back(key);
            continue;
        }
        // Contacts ended by a stay handler go to recorded_ and leave pairs_ untouched while this
        // loop walks it.
        if (!p.trigger || !Alive(p.aliveA) || !Alive(p.aliveB)) continue;
        // A collider disabled by an earlier handler is alive but has no fixture, and its end is
        // still waiting in recorded_.
        if (!p.a->InWorld() || !p.b->InWorld()) continue;
        DeliverPair(*p.a, *p.b, p.aliveA, p.aliveB, EventKind::Stay, {});
    }
    for (const auto& key : fresh) {
        if (auto it = pairs_.find(key); it != pairs_.end()) it->second.fresh = false;
    }
    // Delivers the ends that stay handlers caused in this same call, not after the next step.
    processRecords();
}

}  // namespace engine
