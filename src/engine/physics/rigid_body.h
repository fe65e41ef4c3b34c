#pragma once
// A physics body on Box2D. Colliders on the same object and on descendants (without a body of
// their own in between) become its fixtures. Settings made before the body exists are kept and
// applied when it is created (when the object becomes active); deactivating or destroying the
// object takes the body out of the world.
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/scene_object.h"

class b2Body;

namespace engine {

class Collider;
class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

class RigidBody final : public Component, public TransformListener {
public:
    explicit RigidBody(BodyType type = BodyType::Dynamic) : type_(type) {}
    ~RigidBody() override;

    BodyType Type() const { return type_; }
    void SetType(BodyType type);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    void AddImpulse(Vec2 impulse);
    // Applied during the next physics step only.
    void AddForce(Vec2 force);
    // Applied on every physics step until changed.
    void SetConstantForce(Vec2 force) { constantForce_ = force; }
    Vec2 ConstantForce() const { return constantForce_; }
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool FixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    // Takes the body out of the world for good (its colliders fall back to static ones).
    void Remove();

    // Interpolated world position for rendering between the last two physics states.
    Vec2 InterpolatedPosition(float alpha) const { return Lerp(previous_, current_, alpha); }

    void OnEnable() override;
    void OnDisable() override;
    void TransformChanged() override;

    // Engine use.
    b2Body* Body() const { return body_; }
    void AttachCollider(Collider& c);
    void DetachCollider(Collider& c);
    void SavePreviousPose() { previous_ = current_; }
    void PullPose();
    void ApplyStepForces();

private:
    void CreateBody();
    void DestroyBody();
    void ApplyMass();

    BodyType type_;
    b2Body* body_ = nullptr;
    std::vector<Collider*> colliders_;
    Vec2 pendingVelocity_;
    Vec2 pendingForce_;
    Vec2 constantForce_;
    Vec2 previous_;
    Vec2 current_;
    float gravityScale_ = 1.0f;
    float linearDrag_ = 0.0f;
    float mass_ = 1.0f;
    bool fixedRotation_ = true;
    bool removed_ = false;
    size_t worldIndex_ = 0;
    friend class PhysicsWorld;
};

}  // namespace engine
