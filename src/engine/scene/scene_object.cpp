#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/references.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
constexpr size_t kUsualComponents = 4;
}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Explicit order: children, then our components, while every member is still intact.
    children_.clear();
    components_.clear();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || Destroyed()) return;
    // Built while still switched off, so that no hook sees a half-built object.
    if (active) RunPendingBuild();
    activeSelf_ = active;
    RefreshHierarchyActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// An unchanged result ends the walk: a child whose own flag is off stays off whatever its parent
// does, so its subtree is not visited.
void SceneObject::RefreshHierarchyActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Parents switch on before their children and off after them, as a whole subtree.
    if (now && awake_) scene_.ActivateComponents(*this);
    for (auto& child : children_) child->RefreshHierarchyActive(now);
    if (!now && awake_) scene_.DeactivateComponents(*this);
}

void SceneObject::BuildWhenSwitchedOn(std::shared_ptr<const Recipe> recipe) {
    pendingBuild_ = std::move(recipe);
    if (activeSelf_) RunPendingBuild();
}

void SceneObject::RunPendingBuild() {
    if (!pendingBuild_ || Destroyed()) return;
    // Moving it out first clears pendingBuild_, so a recipe that switches its own object cannot
    // start itself again, while the local pointer keeps it alive during the call.
    const std::shared_ptr<const Recipe> recipe = std::move(pendingBuild_);
    if (*recipe) (*recipe)(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    // Refusing the object itself and its descendants keeps the tree free of cycles, in which the
    // walks up the parents would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(*this))) return;
    const Vec2 worldPos = Position();
    const float worldRot = Rotation();
    auto& from = scene_.SiblingsOf(parent_);
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Ownership is taken before the erase, which would otherwise delete this object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    scene_.SiblingsOf(parent_).push_back(std::move(self));
    // World scale is not kept, only position and rotation: at world rotation 90 under a parent at
    // 30, the local rotation becomes 60.
    if (keepWorld) {
        localPosition_ = parent_ ? parent_->WorldToLocal(worldPos) : worldPos;
        localRotation_ = parent_ ? worldRot - parent_->Rotation() : worldRot;
    }
    RefreshHierarchyActive(parent_ ? parent_->activeInHierarchy_ : true);
    NotifyTransformChanged();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (!c->Destroyed() && c->name_ == name) return c.get();
    }
    return nullptr;
}

// Searches each child's subtree before the next child, so a deep match under an early child wins
// over a later direct child.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->Destroyed()) continue;
        if (c->name_ == name) return c.get();
        if (SceneObject* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

void SceneObject::SetLocalPosition(Vec2 p) {
    localPosition_ = p;
    NotifyTransformChanged();
}

Vec2 SceneObject::Position() const {
    return parent_ ? parent_->LocalToWorld(localPosition_) : localPosition_;
}

void SceneObject::SetPosition(Vec2 p) { SetLocalPosition(parent_ ? parent_->WorldToLocal(p) : p); }

void SceneObject::SetLocalScale(Vec2 s) {
    localScale_ = s;
    NotifyTransformChanged();
}

Vec2 SceneObject::WorldScale() const {
    return parent_ ? Scale(parent_->WorldScale(), localScale_) : localScale_;
}

void SceneObject::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    NotifyTransformChanged();
}

float SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() + localRotation_ : localRotation_;
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees);
}

// Scales, then rotates, then moves: with the object at (10, 0), world scale 2 and rotation 90,
// local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec2 SceneObject::LocalToWorld(Vec2 local) const {
    return Position() + Rotate(Scale(local, WorldScale()), Rotation());
}

Vec2 SceneObject::WorldToLocal(Vec2 world) const {
    const Vec2 s = WorldScale();
    const Vec2 unrotated = Rotate(world - Position(), -Rotation());
    // An axis scaled to zero has no inverse; it gives 0 instead of a division by zero.
    return {s.x != 0.0f ? unrotated.x / s.x : 0.0f, s.y != 0.0f ? unrotated.y / s.y : 0.0f};
}

void SceneObject::SetWorldPoseFromPhysics(Vec2 position, float degrees) {
    localPosition_ = parent_ ? parent_->WorldToLocal(position) : position;
    localRotation_ = parent_ ? degrees - parent_->Rotation() : degrees;
}

void SceneObject::AddTransformListener(TransformListener* l) { transformListeners_.push_back(l); }

void SceneObject::RemoveTransformListener(TransformListener* l) {
    std::erase(transformListeners_, l);
}

void SceneObject::NotifyTransformChanged() {
    if (!awake_) return;
    for (TransformListener* l : transformListeners_) l->TransformChanged();
    for (auto& c : children_) c->NotifyTransformChanged();
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component& ref = *c;
    // Most pieces carry a few components: one allocation instead of the vector's doublings.
    if (components_.empty()) components_.reserve(kUsualComponents);
    components_.push_back(std::move(c));
    scene_.Register(ref);
    // A component added to an awake, switched-on object is enabled before Add returns; otherwise
    // that waits until the object is activated.
    if (awake_ && activeInHierarchy_ && !Destroyed()) scene_.EnableComponent(ref);
}

void SceneObject::ReportMissing(const std::type_info& type,
                                const std::source_location& where) const {
    const std::string what = ClassName(type) + " of " + ObjectPath(*this);
    ReferenceWired(false, what.c_str(), where.file_name(), static_cast<int>(where.line()));
}

std::string ObjectPath(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

}  // namespace engine
