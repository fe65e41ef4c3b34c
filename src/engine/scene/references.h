#pragma once
// Scene references: the fields of a component that the scene data sets, declared once per
// component in its VisitReferences.
//
// A component lists each reference field with `Required` or `Optional`:
//
//     void UIManager::VisitReferences(engine::References& refs) {
//         refs.Required("playerStats", playerStats).Optional("adsManager", adsManager);
//     }
//
// Debug and sanitizer builds check the whole game when it wakes (CheckReferencesWired): the
// assembled scene once it is wired and awake, and from then on every component that the game adds
// as it runs (clones of templates) once it has had its first Start: their makers wire them right
// after cloning, and a few components copy a reference to their parts at their start. A required
// reference left unset stops the program with the object's path, the component and the field;
// release builds skip the check. Code that uses a required reference does so through REQUIRE_REF,
// which turns a missing wire into a loud failure: debug and sanitizer builds stop with the field
// and the place; a release build logs the place once and the caller returns. Optional references
// (the game works without them) keep a plain `if`.
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/template.h"

namespace engine {

class Component;
class SceneObject;

enum class Need { Required, Optional };

class References {
public:
    virtual ~References() = default;

    template <class T>
    References& Required(std::string_view field, const T* target) {
        Visit(field, target != nullptr, Need::Required);
        return *this;
    }
    template <class T>
    References& Optional(std::string_view field, const T* target) {
        Visit(field, target != nullptr, Need::Optional);
        return *this;
    }
    template <class T>
    References& Required(std::string_view field, const Handle<T>& target) {
        Visit(field, static_cast<bool>(target), Need::Required);
        return *this;
    }
    template <class T>
    References& Optional(std::string_view field, const Handle<T>& target) {
        Visit(field, static_cast<bool>(target), Need::Optional);
        return *this;
    }
    // A spawn template counts as set when it has a recipe.
    References& Required(std::string_view field, const Template& target) {
        Visit(field, static_cast<bool>(target.build), Need::Required);
        return *this;
    }
    References& Optional(std::string_view field, const Template& target) {
        Visit(field, static_cast<bool>(target.build), Need::Optional);
        return *this;
    }
    // A table of references: each entry is reported as field[i].
    template <class T, std::size_t N>
    References& Required(std::string_view field, const std::array<T, N>& targets) {
        for (std::size_t i = 0; i < N; ++i) Required(Indexed(field, i), targets[i]);
        return *this;
    }
    template <class T, std::size_t N>
    References& Optional(std::string_view field, const std::array<T, N>& targets) {
        for (std::size_t i = 0; i < N; ++i) Optional(Indexed(field, i), targets[i]);
        return *this;
    }

    // A list the game fills as it runs: each entry as field[i], however many there are now.
    template <class T>
    References& Required(std::string_view field, const std::vector<T>& targets) {
        for (std::size_t i = 0; i < targets.size(); ++i) Required(Indexed(field, i), targets[i]);
        return *this;
    }
    template <class T>
    References& Optional(std::string_view field, const std::vector<T>& targets) {
        for (std::size_t i = 0; i < targets.size(); ++i) Optional(Indexed(field, i), targets[i]);
        return *this;
    }

protected:
    // `set`: the field holds a target. Called once per field, in declaration order.
    virtual void Visit(std::string_view field, bool set, Need need) = 0;

private:
    static std::string Indexed(std::string_view field, std::size_t i) {
        return std::string(field) + "[" + std::to_string(i) + "]";
    }
};

// One reference as the walk of a subtree meets it.
struct ReferenceSite {
    const SceneObject& object;
    const Component& component;
    std::string_view field;
    bool set;
    Need need;
};

// Every reference of every live component under `root` (root included), depth first; or of one
// live component.
void WalkReferences(const SceneObject& root,
                    const std::function<void(const ReferenceSite&)>& visit);
void WalkReferences(Component& component, const std::function<void(const ReferenceSite&)>& visit);
// A class name without its namespaces ("SkeletonArcher"), of a type or of a component.
std::string ClassName(const std::type_info& type);
std::string ComponentName(const Component& component);

// Debug and sanitizer builds: stops the program at the first required reference under `root`
// left unset, unless `unbuilt` names it as "Component.field" (parts of the game not built yet).
// Release builds do nothing. The second form checks one component.
void CheckReferencesWired(const SceneObject& root, std::span<const std::string_view> unbuilt);
void CheckReferencesWired(Component& component, std::span<const std::string_view> unbuilt);

// True when `set`. Otherwise a wiring fault: aborts in builds with assertions, and in release
// writes one line for this place (the first time only) to stderr and returns false.
bool ReferenceWired(bool set, const char* field, const char* file, int line);

}  // namespace engine

// Returns from the calling function (with `value`, in the second form) when a required reference
// is unset, after the loud failure of ReferenceWired.
#define REQUIRE_REF(ref)                                                                         \
    do {                                                                                         \
        if (!::engine::ReferenceWired(static_cast<bool>(ref), #ref, __FILE__, __LINE__)) return; \
    } while (0)
#define REQUIRE_REF_OR(ref, value)                                                       \
    do {                                                                                 \
        if (!::engine::ReferenceWired(static_cast<bool>(ref), #ref, __FILE__, __LINE__)) \
            return value;                                                                \
    } while (0)
