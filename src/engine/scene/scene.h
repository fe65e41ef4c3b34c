#pragma once
// The scene: owns every object, runs the loop step and the delayed calls, defers destruction.
//
// One Step(elapsed):
//   1. as many physics ticks as the elapsed time needs (capped, so a stall never spirals); each
//      is: pending Start calls, every PhysicsTick, the Box2D step, then the recorded contact and
//      collision events;
//   2. pending Start calls, pointer presses on the canvas buttons, then one FrameTick of
//      everything;
//   3. delayed calls that are due;
//   4. deletion of everything destroyed during the step.
// Destroy marks the object gone at once (handles empty, no more events, its bodies leave the
// world) and takes it out of the scene at the end of the step, where it is deleted. A step that
// destroys more than a couple of hundred objects (a region of the tower) leaves the deletion of
// the rest to the next steps, one destroyed subtree or a couple of hundred objects each, so that
// it does not also pay for freeing all of them.
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace engine {

class PhysicsWorld;
class PreferenceStore;
class AudioDevice;
class UISystem;
class WallClock;
class InputHooks;
class Clipboard;

struct SceneServices {
    Log* log = nullptr;                // required
    PreferenceStore* store = nullptr;  // required
    AudioDevice* audio = nullptr;      // null: silent
    const WallClock* clock = nullptr;  // null: the clock stands at 0
    Clipboard* clipboard = nullptr;    // null: nothing can be copied or pasted
};

class Scene {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr int kMaxPhysicsTicksPerStep = 8;

    explicit Scene(SceneServices services);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& Clone(const Template& t, SceneObject* parent = nullptr);
    SceneObject& Clone(const Template& t, Vec2 worldPosition, SceneObject* parent = nullptr);
    void Destroy(SceneObject& object);
    void Destroy(SceneObject& object, float delaySeconds);

    // Advances the game by `elapsed` seconds of wall time.
    void Step(double elapsed);
    // Only the physics part of a step: used by the benchmarks and tests of the physics tick.
    void PhysicsTickOnce();

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    SceneObject* Find(std::string_view name) const;  // depth first over all live objects

    double Time() const { return time_; }
    float FrameDelta() const { return frameDelta_; }
    uint64_t PhysicsTicks() const { return physicsTicks_; }
    float InterpolationAlpha() const { return static_cast<float>(accumulator_ / kPhysicsStep); }
    // The part of a physics tick that the last step left over; a replay starts its scene with the
    // leftover its recording began with, so that the same frames hold the same physics ticks.
    double Accumulator() const { return accumulator_; }
    void SetAccumulator(double seconds);
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Inside Step: false for what a script does between two steps.
    bool Stepping() const { return stepping_; }

    PhysicsWorld& Physics() { return *physics_; }
    UISystem& UI() { return *ui_; }
    const UISystem& UI() const { return *ui_; }
    Input& GetInput() { return input_; }
    // Null: the input is the player's own. The hooks must outlive the scene or be unset first.
    void SetInputHooks(InputHooks* hooks) { inputHooks_ = hooks; }
    InputHooks* GetInputHooks() const { return inputHooks_; }
    RandomStreams& Random() { return random_; }
    Log& GetLog() { return *services_.log; }
    PreferenceStore& Store() { return *services_.store; }
    AudioDevice* Audio() { return services_.audio; }
    Clipboard* GetClipboard() { return services_.clipboard; }
    // Seconds since 1970-01-01 00:00 UTC by the device's clock (0 without one).
    int64_t WallSeconds() const;

    // The one live instance of a class that keeps one (a class-wide `Instance`). It is held by
    // the scene, not the class: scenes alive side by side (a race's ghost beside the player's
    // game) each have their own, and a new scene starts without. Null until a component claims
    // it, and again once that component is destroyed.
    template <class T>
    T* InstanceOf() const {
        const auto it = instances_.find(std::type_index(typeid(T)));
        return it == instances_.end() ? nullptr : static_cast<T*>(it->second.Get());
    }
    template <class T>
    void SetInstanceOf(T& holder) {
        instances_[std::type_index(typeid(T))] = HandleTo<Component>(&holder);
    }

    // Debug and sanitizer builds (see references.h): stops the program at a required reference
    // under `root` left unset, and from now on at one of any component added during a step (the
    // clones the game makes as it runs) after its first Start, except those named in `unbuilt` as
    // "Component.field" (parts of the game not built yet; the list must outlive the scene). Release
    // builds check nothing.
    void CheckReferencesFromNowOn(const SceneObject& root,
                                  std::span<const std::string_view> unbuilt);

    size_t ObjectCount() const { return objectCount_; }
    size_t ComponentCount() const { return components_.size(); }

private:
    friend class SceneObject;
    friend class Component;

    struct DelayedCall {
        double due;
        uint64_t order;
        LifeToken alive;
        const Component* owner;
        std::function<void()> fn;
        bool operator>(const DelayedCall& o) const {
            return due != o.due ? due > o.due : order > o.order;
        }
    };

    SceneObject& CloneAt(const Template& t, SceneObject* parent, const Vec2* worldPosition);
    void Wake(SceneObject& object);
    void ActivateComponents(SceneObject& object);
    void DeactivateComponents(SceneObject& object);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void Register(Component& c);
    void RunPendingStarts();
    void RunPhysicsTick();
    void RunDueCalls();
    void FlushDestroyed(size_t canDelete);
    size_t DeleteSomeRemoved();
    void MarkDestroyed(SceneObject& object);
    void MarkGone(SceneObject& object);
    void Schedule(const Component& owner, float seconds, std::function<void()> fn);
    void Cancel(const Component& owner);
    std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(SceneObject* parent);

    SceneServices services_;
    Input input_;
    InputHooks* inputHooks_ = nullptr;
    RandomStreams random_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<UISystem> ui_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> components_;
    std::vector<Component*> frameTickers_;
    std::vector<Component*> physicsTickers_;
    std::vector<Component*> pendingStarts_;
    std::vector<SceneObject*> destroyed_;
    // Destroyed objects out of the scene and still to be deleted, with their subtree sizes.
    std::vector<std::pair<std::unique_ptr<SceneObject>, size_t>> removed_;
    size_t nextToDelete_ = 0;
    std::unordered_map<std::type_index, Handle<Component>> instances_;
    bool checkReferences_ = false;
    std::span<const std::string_view> unbuilt_;
    std::priority_queue<DelayedCall, std::vector<DelayedCall>, std::greater<>> calls_;
    uint64_t callOrder_ = 0;
    double time_ = 0.0;
    double accumulator_ = 0.0;
    float frameDelta_ = 0.0f;
    uint64_t physicsTicks_ = 0;
    size_t objectCount_ = 0;
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
    bool stepping_ = false;
    bool anyDestroyed_ = false;
};

}  // namespace engine
