#pragma once
// An entity of the scene: a name, an own active flag, a transform relative to its parent,
// children and components. World values are derived from the parent chain on demand.
#include <cstddef>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/template.h"

namespace engine {

class Scene;

// Implemented by the physics components so that moving an object moves its bodies.
class TransformListener {
public:
    virtual void TransformChanged() = 0;

protected:
    ~TransformListener() = default;
};

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();
    static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) { block_pool::Release(block, size); }

    Scene& GetScene() const { return scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsStatic() const { return static_; }
    void SetStatic(bool isStatic) { static_ = isStatic; }
    bool Destroyed() const { return !life_.Alive(); }
    // False while a template is being built into this object: no hooks run yet.
    bool Awake() const { return awake_; }
    // For a part of a template that most clones never switch on (a hazard slot): the object
    // stands switched off with its name, place and children, and `recipe` builds its components
    // (and any further children) when SetActive(true) is first called on it, before any of their
    // hooks run, so that they start as if they had been there all along. Until then it has no
    // components. An object that is already switched on is built at once.
    void BuildWhenSwitchedOn(std::shared_ptr<const Recipe> recipe);
    bool BuildPending() const { return pendingBuild_ != nullptr; }
    const LifeToken& GetLifeToken() const { return life_.Token(); }

    SceneObject* Parent() const { return parent_; }
    // Keeps the world position unless keepWorld is false.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    // Live children in order (destroyed ones are skipped by the finders, not by this list).
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject* FindChild(std::string_view name) const;
    SceneObject* FindDescendant(std::string_view name) const;
    bool IsDescendantOf(const SceneObject& ancestor) const;

    Vec2 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p);
    Vec2 Position() const;
    void SetPosition(Vec2 p);
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s);
    Vec2 WorldScale() const;
    // Degrees about the view axis, counter-clockwise.
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);
    // Maps a point from this object's local space to world space and back.
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        owned->wantsFrameTick_ =
            !std::is_same_v<decltype(&T::FrameTick), void (Component::*)(float)>;
        owned->wantsPhysicsTick_ =
            !std::is_same_v<decltype(&T::PhysicsTick), void (Component::*)(float)>;
        owned->componentType_ = &kComponentType<T>;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (const auto& c : components_) {
            if (auto* t = ComponentCast<T>(c.get()); t && !c->Destroyed()) return t;
        }
        return nullptr;
    }
    // The component T that the scene data puts on this object beside the caller's. Absent, it is
    // a wiring fault reported like REQUIRE_REF (debug and sanitizer builds stop; a release build
    // logs the place once) and the result is null, so that the caller returns. An optional
    // sibling keeps Get and a plain `if`.
    template <class T>
    T* Require(std::source_location where = std::source_location::current()) const {
        T* t = Get<T>();
        if (!t) ReportMissing(typeid(T), where);
        return t;
    }
    template <class T>
    T* GetInParents() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (T* t = o->Get<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Engine use: physics bodies write their simulated pose without echoing it back.
    void SetWorldPoseFromPhysics(Vec2 position, float degrees);
    void AddTransformListener(TransformListener* l);
    void RemoveTransformListener(TransformListener* l);

private:
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> c);
    void ReportMissing(const std::type_info& type, const std::source_location& where) const;
    void RefreshHierarchyActive(bool parentActive);
    void RunPendingBuild();
    void NotifyTransformChanged();

    Scene& scene_;
    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<TransformListener*> transformListeners_;
    std::shared_ptr<const Recipe> pendingBuild_;
    Vec2 localPosition_;
    Vec2 localScale_{1.0f, 1.0f};
    float localRotation_ = 0.0f;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool static_ = false;
    bool awake_ = false;  // false while a template is being built: no hooks fire yet
    LifeFlag life_;
};

using ObjectHandle = Handle<SceneObject>;

// The names from the scene's root down, joined by '/' ("Game/Managers/SaveManager").
std::string ObjectPath(const SceneObject& object);

}  // namespace engine
