/*
 * Wraps a Box2D body whose settings outlive it: setters store each value and also write it to the
 * live body, and CreateBody applies the stored ones. Around each world step, ApplyStepForces feeds
 * forces in and PullPose carries the result to the object, while TransformChanged carries the
 * game's own moves the other way. CreateBody takes over the colliders below the object, and
 * DestroyBody releases them and keeps the velocity for the next body.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
constexpr float kDegPerRad = 180.0f / 3.14159265f;
b2BodyType ToBox2D(BodyType t) {
    switch (t) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Colliders below `object` whose nearest body is `rb`.
void CollectColliders(SceneObject& object, RigidBody& rb, std::vector<Collider*>& out) {
    if (!object.ActiveInHierarchy() || object.Destroyed()) return;
    // Stops at another RigidBody even if it is disabled, which matches Collider::Reattach:
    // colliders under a disabled body become static.
    if (const RigidBody* own = object.Get<RigidBody>(); own && own != &rb) return;
    for (const auto& c : object.Components()) {
        if (auto* col = ComponentCast<Collider>(c.get()); col && col->ActiveAndEnabled())
            out.push_back(col);
    }
    for (const auto& child : object.Children()) CollectColliders(*child, rb, out);
}
}  // namespace

RigidBody::~RigidBody() {
    if (body_) DestroyBody();
}

void RigidBody::SetType(BodyType type) {
    type_ = type;
    if (body_) {
        body_->SetType(ToBox2D(type));
        // Changing the type makes Box2D recompute the mass from fixture densities, so mass_ has to
        // be put back.
        ApplyMass();
    }
}

Vec2 RigidBody::Velocity() const {
    if (!body_) return pendingVelocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody::SetVelocity(Vec2 v) {
    pendingVelocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

// Without a body the impulse becomes a velocity change kept for CreateBody: impulse 6 on mass 2
// adds 3.
void RigidBody::AddImpulse(Vec2 impulse) {
    if (body_) {
        body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    } else if (mass_ > 0.0f) {
        pendingVelocity_ += impulse / mass_;
    }
}

// Forces add up until ApplyStepForces uses them, so those given while there is no body wait for
// the first step with one.
void RigidBody::AddForce(Vec2 force) { pendingForce_ += force; }

void RigidBody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void RigidBody::SetLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void RigidBody::SetMass(float mass) {
    // The lower bound keeps mass_ usable as a divisor and the body's mass positive: SetMass(0)
    // stores 0.0001.
    mass_ = std::max(mass, 0.0001f);
    ApplyMass();
}

void RigidBody::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_) body_->SetFixedRotation(fixed);
}

void RigidBody::Remove() {
    // OnEnable checks this flag, so enabling the component again creates no body.
    removed_ = true;
    SetEnabled(false);
}

void RigidBody::OnEnable() {
    if (!removed_) CreateBody();
}

void RigidBody::OnDisable() { DestroyBody(); }

void RigidBody::CreateBody() {
    if (body_) return;
    PhysicsWorld& world = GetScene().Physics();
    b2BodyDef def;
    def.type = ToBox2D(type_);
    const Vec2 p = Object().Position();
    def.position.Set(p.x, p.y);
    def.angle = Object().Rotation() / kDegPerRad;
    def.gravityScale = gravityScale_;
    def.linearDamping = linearDrag_;
    def.fixedRotation = fixedRotation_;
    def.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.World().CreateBody(&def);
    // Both ends of the interpolation start at the spawn point, so the first drawn frame does not
    // slide in from elsewhere.
    previous_ = current_ = p;
    world.AddBody(*this);
    Object().AddTransformListener(this);
    std::vector<Collider*> colliders;
    CollectColliders(Object(), *this, colliders);
    for (Collider* c : colliders) {
        // The collider may already sit on a static body of its own, which must go before
        // CreateFixture overwrites its pointers.
        c->DestroyFixture();
        AttachCollider(*c);
    }
    ApplyMass();
}

void RigidBody::DestroyBody() {
    if (!body_) return;
    const b2Vec2 v = body_->GetLinearVelocity();
    pendingVelocity_ = {v.x, v.y};
    std::vector<Collider*> orphans;
    // Each DestroyFixture calls back into DetachCollider, which erases from colliders_; looping
    // over the swapped-out list keeps the iteration valid.
    orphans.swap(colliders_);
    // Must happen while body_ is still set, because the collider compares it with its fixture's
    // body before destroying the fixture.
    for (Collider* c : orphans) c->DestroyFixture();
    GetScene().Physics().RemoveBody(*this);
    GetScene().Physics().World().DestroyBody(body_);
    body_ = nullptr;
    Object().RemoveTransformListener(this);
    // Colliders that stay in play fall back to static ones, as if the body had never been there.
    for (Collider* c : orphans) {
        if (c->ActiveAndEnabled()) c->Reattach();
    }
}

void RigidBody::AttachCollider(Collider& c) {
    if (!body_) return;
    c.CreateFixture(*body_, this);
    colliders_.push_back(&c);
    ApplyMass();
}

void RigidBody::DetachCollider(Collider& c) {
    std::erase(colliders_, &c);
    // Box2D has just recomputed the mass from the remaining fixtures, so mass_ is applied again.
    ApplyMass();
}

// Lets Box2D derive mass, centre and inertia from the shapes, then scales the inertia to the
// wanted mass. If the shapes give mass 4 and mass_ is 2, the inertia is halved; the centre stays
// as computed.
void RigidBody::ApplyMass() {
    if (!body_ || type_ != BodyType::Dynamic) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass > 0.0f) md.I *= mass_ / md.mass;
    md.mass = mass_;
    body_->SetMassData(&md);
}

void RigidBody::PullPose() {
    if (!body_ || type_ == BodyType::Static) return;
    const b2Vec2 p = body_->GetPosition();
    current_ = {p.x, p.y};
    Object().SetWorldPoseFromPhysics(current_, body_->GetAngle() * kDegPerRad);
}

// With a constant force of (0, 2) and a pending (3, 0), this step applies (3, 2) and the next one
// (0, 2).
void RigidBody::ApplyStepForces() {
    if (!body_) return;
    const Vec2 f = pendingForce_ + constantForce_;
    pendingForce_ = {};
    // Applying a force here wakes the body, so a zero force is skipped to let resting bodies
    // sleep.
    if (f.x != 0.0f || f.y != 0.0f) body_->ApplyForceToCenter({f.x, f.y}, true);
}

void RigidBody::TransformChanged() {
    if (!body_) return;
    // Moved by the game: a teleport, so no interpolation smear either.
    const Vec2 p = Object().Position();
    body_->SetTransform({p.x, p.y}, Object().Rotation() / kDegPerRad);
    // A sleeping body is not simulated, so after a move it would hang at the new place without
    // falling.
    body_->SetAwake(true);
    previous_ = current_ = p;
}

}  // namespace engine
