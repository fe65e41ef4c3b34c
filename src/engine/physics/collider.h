#pragma once
// A collider shape on an object: a box, a circle or an edge, solid or a trigger. It becomes a
// fixture of the nearest body at or above its object, or of a static body of its own.
// Disabling the component or deactivating the object takes it out of the world. A collider that
// moves relative to its body is rebuilt, except in a kinematic body, where its shape is moved in
// place, so that what it touches stays touched (no end and new begin on every move).
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/scene_object.h"

class b2Body;
class b2Fixture;

namespace engine {

class RigidBody;

enum class ShapeKind { Box, Circle, Edge };

struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vec2 size{1.0f, 1.0f};  // box: full width and height
    float radius = 0.5f;    // circle
    Vec2 offset;            // box and circle centre in the object's local space
    Vec2 a, b;              // edge end points in local space

    static Shape Box(Vec2 size, Vec2 offset = {}) {
        return {ShapeKind::Box, size, 0.5f, offset, {}, {}};
    }
    static Shape Circle(float radius, Vec2 offset = {}) {
        return {ShapeKind::Circle, {}, radius, offset, {}, {}};
    }
    static Shape Edge(Vec2 a, Vec2 b) { return {ShapeKind::Edge, {}, 0.0f, {}, a, b}; }
};

class Collider final : public Component, public TransformListener {
public:
    explicit Collider(Shape shape, bool trigger = false) : shape_(shape), trigger_(trigger) {}
    ~Collider() override;

    const Shape& GetShape() const { return shape_; }
    void SetShape(const Shape& shape);
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    // Collision filtering: two colliders meet when each one's mask has the other's category.
    void SetFilter(uint16_t category, uint16_t mask);
    uint16_t Category() const { return category_; }
    uint16_t Mask() const { return mask_; }

    // The body this collider's fixture belongs to (null for its own static body, or when out of
    // the world).
    RigidBody* AttachedBody() const { return attachedTo_; }
    bool InWorld() const { return fixture_ != nullptr; }
    uint64_t Serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;
    void TransformChanged() override;

    // Engine use.
    void CreateFixture(b2Body& body, RigidBody* owner);
    void DestroyFixture();
    void Reattach();

private:
    void Rebuild();
    // Moves the fixture of a child collider in its kinematic body by `delta` (body frame)
    // without taking it out of the world; false when only a rebuild will do.
    bool ShiftInBody(Vec2 delta);

    Shape shape_;
    bool trigger_;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    uint16_t category_ = 0x0001;
    uint16_t mask_ = 0xFFFF;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownStatic_ = nullptr;
    RigidBody* attachedTo_ = nullptr;
    Vec2 attachedOffset_;
    float attachedRotation_ = 0.0f;  // relative to the body, degrees
    Vec2 attachedScale_{1.0f, 1.0f};
    uint64_t serial_ = 0;
};

}  // namespace engine
