#pragma once
// Base of every unit of logic attached to a scene object. The scene calls the hooks:
//   EarlyStart  once, when the object is first active in the hierarchy
//   Start       once, before the component's first tick
//   FrameTick   once per rendered frame; PhysicsTick once per fixed 0.02 s step
//   OnEnable / OnDisable when the component starts or stops being active and enabled
//   Contact*    trigger overlaps; CollisionBegin solid touches (delivered after the step)
// Inactive objects and disabled components get no ticks and no events.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/block_pool.h"
#include "engine/scene/handle.h"
#include "engine/scene/reference_list.h"

namespace engine {

class SceneObject;
class Scene;
class Collider;

struct Collision {
    Collider* other = nullptr;
    float normalX = 0.0f;  // contact normal pointing from the other collider to ours
    float normalY = 0.0f;
};

class Component;

// One address per component class, so that a final class is recognised by a pointer compare
// instead of a dynamic_cast (the lookups of bodies and colliders run for every piece built).
template <class T>
inline constexpr char kComponentType = 0;

// The component as a T, or null. Exact for final classes; others go through dynamic_cast.
template <class T>
T* ComponentCast(Component* c);

// Its reference fields (references.h) join the list it inherits, which VisitReferences walks.
class Component : public ReferenceOwner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;
    // Tower pieces come and go by the thousand: their blocks are recycled (block_pool.h).
    static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) { block_pool::Release(block, size); }

    SceneObject& Object() const { return *object_; }
    Scene& GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool ActiveAndEnabled() const;
    bool Destroyed() const { return !life_.Alive(); }

    // Runs fn after `seconds` of game time, unless this component's object was destroyed first.
    void CallLater(float seconds, std::function<void()> fn);
    // Drops every pending delayed call of this component.
    void CancelCalls();

    const LifeToken& GetLifeToken() const { return life_.Token(); }

    virtual void EarlyStart() {}
    virtual void Start() {}
    virtual void FrameTick(float /*dt*/) {}
    virtual void PhysicsTick(float /*dt*/) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void ContactBegin(Collider& /*other*/) {}
    virtual void ContactStay(Collider& /*other*/) {}
    virtual void ContactEnd(Collider& /*other*/) {}
    virtual void CollisionBegin(const Collision& /*collision*/) {}

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false;          // OnEnable delivered and OnDisable not yet
    bool checkAtStart_ = false;  // its references are checked after its first Start
    bool wantsFrameTick_ = false;
    bool wantsPhysicsTick_ = false;
    const void* componentType_ = nullptr;  // kComponentType of the class it was added as
    LifeFlag life_;

    template <class T>
    friend T* ComponentCast(Component* c);
};

template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_final_v<T>) {
        return c && c->componentType_ == &kComponentType<std::remove_cv_t<T>> ? static_cast<T*>(c)
                                                                              : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

}  // namespace engine
