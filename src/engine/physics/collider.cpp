/*
 * Keeps one Box2D fixture in step with a collider's settings, its object's pose and the RigidBody
 * it hangs from. Reattach chooses the host, CreateFixture builds the shape in that host's frame,
 * and DestroyFixture undoes either form of hosting. Shape and trigger changes go through Rebuild,
 * while friction, bounciness and filter are written to the live fixture. TransformChanged then
 * follows later moves, by moving the own static body, by shifting the shape or by rebuilding.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
constexpr float kRadPerDeg = 3.14159265f / 180.0f;

}  // namespace

Collider::~Collider() { DestroyFixture(); }

// Box2D keeps its own copy of the shape in the fixture, so a new shape needs a new fixture. Out of
// the world the value is only stored, and CreateFixture reads it later.
void Collider::SetShape(const Shape& shape) {
    shape_ = shape;
    Rebuild();
}

// Rebuilds instead of switching the sensor flag, because the fixture's density depends on the
// trigger setting too.
void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    Rebuild();
}

// Box2D mixes friction into a contact when the contact is created, so contacts that already exist
// keep the old value.
void Collider::SetFriction(float friction) {
    friction_ = friction;
    if (fixture_) fixture_->SetFriction(friction);
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    if (fixture_) fixture_->SetRestitution(bounciness);
}

void Collider::SetFilter(uint16_t category, uint16_t mask) {
    category_ = category;
    mask_ = mask;
    if (!fixture_) return;
    b2Filter f;
    f.categoryBits = category;
    f.maskBits = mask;
    // Box2D flags the fixture's existing contacts for filtering again, so no rebuild is needed.
    fixture_->SetFilterData(f);
}

void Collider::OnEnable() { Reattach(); }

void Collider::OnDisable() { DestroyFixture(); }

void Collider::Rebuild() {
    if (!fixture_) return;
    DestroyFixture();
    Reattach();
}

// Looks only at the nearest RigidBody: when that one is disabled, the collider gets a static body
// of its own and does not go to a body higher up.
void Collider::Reattach() {
    if (!ActiveAndEnabled()) return;
    RigidBody* nearest = Object().GetInParents<RigidBody>();
    const bool nearestActive = nearest && nearest->ActiveAndEnabled();
    RigidBody* rb = nearestActive && nearest->Body() ? nearest : nullptr;
    // A null rb equals a null attachedTo_, so a collider already on its own static body stays
    // there as well.
    if (fixture_ && rb == attachedTo_) return;
    DestroyFixture();
    // The body is being created right now and collects this collider itself.
    if (nearestActive && !nearest->Body()) return;
    if (rb) {
        rb->AttachCollider(*this);
        return;
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    const Vec2 p = Object().Position();
    def.position.Set(p.x, p.y);
    def.angle = Object().Rotation() * kRadPerDeg;
    ownStatic_ = GetScene().Physics().World().CreateBody(&def);
    Object().AddTransformListener(this);
    CreateFixture(*ownStatic_, nullptr);
}

void Collider::CreateFixture(b2Body& body, RigidBody* owner) {
    PhysicsWorld& world = GetScene().Physics();
    // The serial is given once and survives rebuilds, so PhysicsWorld files the end and the new
    // begin of a rebuilt collider under the same pair. Zero means not numbered yet; the first
    // number handed out is 1.
    if (serial_ == 0) serial_ = world.NextColliderSerial();
    // The shape lives in the body's frame: place it by our pose relative to the body's object.
    const SceneObject& bodyObject = owner ? owner->Object() : Object();
    const Vec2 s = Object().WorldScale();
    // Mirrored objects have negative scale, but sizes must stay positive: width 1 at scale -2
    // gives a half width of 1.
    const Vec2 scale{std::fabs(s.x), std::fabs(s.y)};
    const float relRot = (Object().Rotation() - bodyObject.Rotation()) * kRadPerDeg;
    auto toBody = [&](Vec2 local) { return bodyObject.WorldToLocal(Object().LocalToWorld(local)); };
    b2PolygonShape box;
    b2CircleShape circle;
    b2EdgeShape edge;
    b2FixtureDef def;
    switch (shape_.kind) {
        case ShapeKind::Box: {
            const Vec2 c = toBody(shape_.offset);
            box.SetAsBox(std::max(0.001f, shape_.size.x * scale.x * 0.5f),
                         std::max(0.001f, shape_.size.y * scale.y * 0.5f), {c.x, c.y}, relRot);
            def.shape = &box;
            break;
        }
        case ShapeKind::Circle: {
            const Vec2 c = toBody(shape_.offset);
            circle.m_p.Set(c.x, c.y);
            // A circle cannot become an ellipse, so the larger axis decides: radius 0.5 at scale
            // (2, 3) gives 1.5.
            circle.m_radius = std::max(0.001f, shape_.radius * std::max(scale.x, scale.y));
            def.shape = &circle;
            break;
        }
        case ShapeKind::Edge: {
            const Vec2 a = toBody(shape_.a);
            const Vec2 b = toBody(shape_.b);
            edge.SetTwoSided({a.x, a.y}, {b.x, b.y});
            def.shape = &edge;
            break;
        }
    }
    def.isSensor = trigger_;
    def.friction = friction_;
    def.restitution = bounciness_;
    // Zero density keeps triggers out of the mass and inertia Box2D computes for the body.
    def.density = trigger_ ? 0.0f : 1.0f;
    def.filter.categoryBits = category_;
    def.filter.maskBits = mask_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = body.CreateFixture(&def);
    attachedTo_ = owner;
    // A collider on the body's own object cannot move relative to it, so only one on another
    // object listens and remembers its pose.
    if (owner && &owner->Object() != &Object()) {
        attachedOffset_ = toBody({});
        attachedRotation_ = Object().Rotation() - bodyObject.Rotation();
        attachedScale_ = Object().WorldScale();
        Object().AddTransformListener(this);
    }
}

void Collider::DestroyFixture() {
    if (!fixture_) return;
    b2Fixture* fixture = fixture_;
    // Destroying the fixture makes Box2D report the end of its touching contacts; the world
    // records these for the next DeliverEvents.
    fixture_ = nullptr;
    if (attachedTo_) {
        RigidBody* owner = attachedTo_;
        attachedTo_ = nullptr;
        if (&owner->Object() != &Object()) Object().RemoveTransformListener(this);
        // The body may already be on its way out and take the fixture with it.
        if (owner->Body() == fixture->GetBody()) {
            fixture->GetBody()->DestroyFixture(fixture);
            owner->DetachCollider(*this);
        }
        return;
    }
    Object().RemoveTransformListener(this);
    if (ownStatic_) {
        GetScene().Physics().World().DestroyBody(ownStatic_);
        ownStatic_ = nullptr;
    }
}

void Collider::TransformChanged() {
    if (!fixture_) return;
    if (ownStatic_) {
        const Vec2 p = Object().Position();
        ownStatic_->SetTransform({p.x, p.y}, Object().Rotation() * kRadPerDeg);
        ownStatic_->SetAwake(true);
        return;
    }
    // A child collider of a body: rebuild only when it moved relative to the body.
    if (attachedTo_) {
        // When the whole body moves, this offset stays the same apart from rounding, which the
        // tolerance below absorbs.
        const Vec2 now = attachedTo_->Object().WorldToLocal(Object().Position());
        const Vec2 delta = now - attachedOffset_;
        if (delta.Length() <= 1e-5f) return;
        if (!ShiftInBody(delta)) Rebuild();
    }
}

// Limited to kinematic bodies because the mass and centre of a dynamic one depend on where its
// shapes lie, and nothing here recomputes them.
bool Collider::ShiftInBody(Vec2 delta) {
    if (!attachedTo_ || attachedTo_->Type() != BodyType::Kinematic) return false;
    const float rotation = Object().Rotation() - attachedTo_->Object().Rotation();
    // The comparison is exact: a rounding difference costs only a rebuild.
    if (rotation != attachedRotation_ || Object().WorldScale() != attachedScale_) return false;
    b2Shape* shape = fixture_->GetShape();
    const b2Vec2 d(delta.x, delta.y);
    if (shape->GetType() == b2Shape::e_polygon) {
        auto* polygon = static_cast<b2PolygonShape*>(shape);
        // A pure translation leaves the polygon's normals as they are, so vertices and centroid
        // are all that must move.
        for (int i = 0; i < polygon->m_count; ++i) polygon->m_vertices[i] += d;
        polygon->m_centroid += d;
    } else if (shape->GetType() == b2Shape::e_circle) {
        static_cast<b2CircleShape*>(shape)->m_p += d;
    } else {
        return false;
    }
    // The next delta counts from here: after a shift from 1.0 to 1.25, a move to 1.5 yields 0.25
    // again.
    attachedOffset_ = attachedOffset_ + delta;
    // An awake kinematic body has its fixtures' bounds refreshed at the end of the next step.
    fixture_->GetBody()->SetAwake(true);
    return true;
}

}  // namespace engine
