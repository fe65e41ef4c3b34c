#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/wall_clock.h"
#include "engine/input/input_hooks.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/references.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
size_t CountSubtree(const SceneObject& o) {
    size_t n = 1;
    for (const auto& c : o.Children()) n += CountSubtree(*c);
    return n;
}

// Objects deleted per step (but at least one waiting subtree): a ten-room floor is about three
// hundred, a slime piece or an arrow one.
constexpr size_t kDeletedPerStep = 200;
}  // namespace

int64_t Scene::WallSeconds() const { return services_.clock ? services_.clock->UnixSeconds() : 0; }

Scene::Scene(SceneServices services)
    : services_(services),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      ui_(std::make_unique<UISystem>(*this)) {}

Scene::~Scene() {
    // Everything still live hears OnDisable (bodies leave the world), then the objects go, while
    // the physics world they used still exists.
    for (size_t i = components_.size(); i-- > 0;) DisableComponent(*components_[i]);
    // Handles held outside the scene must read empty once it is gone.
    for (auto& root : roots_) {
        if (!root->Destroyed()) MarkGone(*root);
    }
    roots_.clear();
    removed_.clear();
}

void Scene::MarkGone(SceneObject& object) {
    object.life_.Kill();
    for (auto& c : object.components_) c->life_.Kill();
    for (auto& child : object.children_) MarkGone(*child);
}

std::vector<std::unique_ptr<SceneObject>>& Scene::SiblingsOf(SceneObject* parent) {
    return parent ? parent->children_ : roots_;
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    if (parent && parent->Destroyed()) parent = nullptr;
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& o = *owned;
    o.parent_ = parent;
    o.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    o.awake_ = parent ? parent->awake_ : true;
    SiblingsOf(parent).push_back(std::move(owned));
    ++objectCount_;
    return o;
}

SceneObject& Scene::Clone(const Template& t, SceneObject* parent) {
    return CloneAt(t, parent, nullptr);
}

SceneObject& Scene::Clone(const Template& t, Vec2 worldPosition, SceneObject* parent) {
    return CloneAt(t, parent, &worldPosition);
}

SceneObject& Scene::CloneAt(const Template& t, SceneObject* parent, const Vec2* worldPosition) {
    if (parent && parent->Destroyed()) parent = nullptr;
    const bool wake = parent ? parent->awake_ : true;
    SceneObject& root = CreateObject(t.name + std::string(kCloneSuffix), parent);
    root.awake_ = false;
    if (t.build) t.build(root);
    if (worldPosition) root.SetPosition(*worldPosition);
    if (wake) Wake(root);
    return root;
}

void Scene::CheckReferencesFromNowOn(const SceneObject& root,
                                     std::span<const std::string_view> unbuilt) {
    unbuilt_ = unbuilt;
#ifndef NDEBUG
    checkReferences_ = true;
#endif
    CheckReferencesWired(root, unbuilt_);
}

void Scene::Wake(SceneObject& object) {
    object.awake_ = true;
    if (object.activeInHierarchy_) ActivateComponents(object);
    for (size_t i = 0; i < object.children_.size(); ++i) Wake(*object.children_[i]);
}

void Scene::Register(Component& c) {
    // What the game makes as it runs; a test's script between two steps may build pieces by hand.
    c.checkAtStart_ = checkReferences_ && stepping_;
    components_.push_back(&c);
    if (c.wantsFrameTick_) frameTickers_.push_back(&c);
    if (c.wantsPhysicsTick_) physicsTickers_.push_back(&c);
}

void Scene::ActivateComponents(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.activeInHierarchy_ || object.Destroyed()) return;
        EnableComponent(*object.components_[i]);
    }
}

void Scene::DeactivateComponents(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) DisableComponent(*object.components_[i]);
}

void Scene::EnableComponent(Component& c) {
    if (!c.awakened_) {
        c.awakened_ = true;
        c.EarlyStart();
    }
    if (c.live_ || !c.ActiveAndEnabled()) return;
    c.live_ = true;
    c.OnEnable();
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.push_back(&c);
    }
}

void Scene::DisableComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    c.OnDisable();
}

void Scene::Destroy(SceneObject& object) {
    if (object.Destroyed()) return;
    MarkDestroyed(object);
    destroyed_.push_back(&object);
    anyDestroyed_ = true;
}

void Scene::Destroy(SceneObject& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    ObjectHandle handle = HandleTo(&object);
    calls_.push(DelayedCall{time_ + delaySeconds, callOrder_++, object.GetLifeToken(), nullptr,
                            [this, handle] {
                                if (SceneObject* o = handle.Get()) Destroy(*o);
                            }});
}

void Scene::MarkDestroyed(SceneObject& object) {
    // Gone from the call on: handles read empty first, then the live components hear OnDisable
    // (so physics bodies leave the world now, not at the end of the step).
    object.life_.Kill();
    for (auto& c : object.components_) c->life_.Kill();
    for (auto& child : object.children_) {
        if (!child->Destroyed()) MarkDestroyed(*child);
    }
    for (auto& c : object.components_) DisableComponent(*c);
}

void Scene::FlushDestroyed(size_t canDelete) {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    std::vector<SceneObject*> roots;
    for (SceneObject* o : destroyed_) {
        bool underDestroyed = false;
        for (SceneObject* p = o->parent_; p; p = p->parent_) underDestroyed |= p->Destroyed();
        if (!underDestroyed) roots.push_back(o);
    }
    destroyed_.clear();
    auto gone = [](Component* c) { return c->Destroyed(); };
    std::erase_if(components_, gone);
    std::erase_if(frameTickers_, gone);
    std::erase_if(physicsTickers_, gone);
    std::erase_if(pendingStarts_, gone);
    for (SceneObject* o : roots) {
        const size_t count = CountSubtree(*o);
        objectCount_ -= count;
        auto& siblings = SiblingsOf(o->parent_);
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [o](const auto& p) { return p.get() == o; });
        if (it == siblings.end()) continue;
        if (count <= canDelete) {
            canDelete -= count;
        } else {
            removed_.emplace_back(std::move(*it), count);
        }
        siblings.erase(it);
    }
}

size_t Scene::DeleteSomeRemoved() {
    size_t deleted = 0;
    while (nextToDelete_ < removed_.size() &&
           (deleted == 0 || deleted + removed_[nextToDelete_].second <= kDeletedPerStep)) {
        deleted += removed_[nextToDelete_].second;
        removed_[nextToDelete_].first.reset();
        ++nextToDelete_;
    }
    if (nextToDelete_ == removed_.size()) {
        removed_.clear();
        nextToDelete_ = 0;
    }
    return deleted;
}

void Scene::Schedule(const Component& owner, float seconds, std::function<void()> fn) {
    calls_.push(DelayedCall{time_ + std::max(0.0f, seconds), callOrder_++, owner.GetLifeToken(),
                            &owner, std::move(fn)});
}

void Scene::Cancel(const Component& owner) {
    decltype(calls_) kept;
    while (!calls_.empty()) {
        if (calls_.top().owner != &owner) kept.push(calls_.top());
        calls_.pop();
    }
    calls_ = std::move(kept);
}

void Scene::RunDueCalls() {
    // Calls scheduled while running these wait for the next step, even with a zero delay.
    const uint64_t limit = callOrder_;
    std::vector<DelayedCall> due;
    while (!calls_.empty() && calls_.top().due <= time_ + 1e-6 && calls_.top().order < limit) {
        due.push_back(calls_.top());
        calls_.pop();
    }
    for (DelayedCall& call : due) {
        if (call.alive && *call.alive) call.fn();
    }
}

void Scene::RunPendingStarts() {
    std::vector<Component*> waiting;
    // Checked once every Start of this pass has run: a few copy a reference to their parts then.
    // Destroyed ones are still in memory until the end of the step, and the check skips them.
    std::vector<Component*> started;
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        if (c->Destroyed() || c->started_) {
            c->startQueued_ = false;
            continue;
        }
        if (!c->ActiveAndEnabled()) {
            waiting.push_back(c);
            continue;
        }
        c->startQueued_ = false;
        c->started_ = true;
        c->Start();
        if (c->checkAtStart_) started.push_back(c);
    }
    pendingStarts_.swap(waiting);
    for (Component* c : started) CheckReferencesWired(*c, unbuilt_);
}

void Scene::RunPhysicsTick() {
    RunPendingStarts();
    physics_->SavePreviousPoses();
    const size_t n = physicsTickers_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = physicsTickers_[i];
        if (c->live_ && c->started_ && !c->Destroyed()) c->PhysicsTick(kPhysicsStep);
    }
    physics_->Step(kPhysicsStep);
    physics_->DeliverEvents();
    ++physicsTicks_;
}

void Scene::PhysicsTickOnce() { RunPhysicsTick(); }

void Scene::SetAccumulator(double seconds) {
    accumulator_ = std::clamp(seconds, 0.0, static_cast<double>(kPhysicsStep));
}

void Scene::Step(double elapsed) {
    if (inputHooks_) inputHooks_->BeginFrame(input_);
    stepping_ = true;
    elapsed = std::clamp(elapsed, 0.0, 0.25);
    time_ += elapsed;
    frameDelta_ = static_cast<float>(elapsed);
    accumulator_ += elapsed;
    int ticks = 0;
    while (accumulator_ + 1e-9 >= kPhysicsStep && ticks < kMaxPhysicsTicksPerStep) {
        RunPhysicsTick();
        accumulator_ -= kPhysicsStep;
        ++ticks;
    }
    // After a stall keep at most one step of debt instead of spiralling.
    accumulator_ = std::clamp(accumulator_, 0.0, static_cast<double>(kPhysicsStep));
    RunPendingStarts();
    ui_->ProcessPointers(input_);
    ui_->ProcessNavigation(input_);
    const size_t n = frameTickers_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = frameTickers_[i];
        if (c->live_ && c->started_ && !c->Destroyed()) c->FrameTick(frameDelta_);
    }
    RunDueCalls();
    const size_t deleted = DeleteSomeRemoved();
    FlushDestroyed(deleted < kDeletedPerStep ? kDeletedPerStep - deleted : 0);
    input_.EndFrame();
    stepping_ = false;
}

SceneObject* Scene::Find(std::string_view name) const {
    for (const auto& r : roots_) {
        if (r->Destroyed()) continue;
        if (r->Name() == name) return r.get();
        if (SceneObject* found = r->FindDescendant(name)) return found;
    }
    return nullptr;
}

}  // namespace engine
