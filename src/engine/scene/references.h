#pragma once
// Scene references: the fields of a component that the scene data sets, each declared once, as a
// member that names itself and says whether the game needs it:
//
//     engine::Required<PlayerStats*> playerStats{this, "playerStats"};
//     engine::Optional<engine::AudioSource*> bowSound{this, "bowSound"};
//
// The field joins its component's list as it is constructed (reference_list.h), so the component
// reports it without a line of its own: VisitReferences walks the list. A field reads like what
// it holds: a pointer (`playerStats->X()`, `if (bowSound)`, `x.playerStats = &stats`), or a
// handle, a spawn template, a table (std::array) or a list (std::vector) of them, whose entries
// are reported as field[i]. A table of small structs of references is a table of groups
// (ReferenceGroup): each entry's fields are reported under the entry's prefix.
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
#include <utility>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/reference_list.h"
#include "engine/scene/template.h"

namespace engine {

class Component;
class SceneObject;

enum class Need { Required, Optional };

// How an entry of a table or list is named between the brackets; null names it by its index.
using EntryName = std::string (*)(std::size_t index);
// Entry 0 as "1": for tables of things the player counts from one.
std::string NumberFromOne(std::size_t index);

class References {
public:
    virtual ~References() = default;

    template <class T>
    References& Required(std::string_view field, const T& target) {
        return Field(field, target, Need::Required);
    }
    template <class T>
    References& Optional(std::string_view field, const T& target) {
        return Field(field, target, Need::Optional);
    }

    template <class T>
    References& Field(std::string_view field, const T* target, Need need, EntryName = nullptr) {
        Leaf(field, target != nullptr, need);
        return *this;
    }
    template <class T>
    References& Field(std::string_view field, const Handle<T>& target, Need need,
                      EntryName = nullptr) {
        Leaf(field, static_cast<bool>(target), need);
        return *this;
    }
    // A spawn template counts as set when it has a recipe.
    References& Field(std::string_view field, const Template& target, Need need,
                      EntryName = nullptr) {
        Leaf(field, static_cast<bool>(target.build), need);
        return *this;
    }
    // A table of references: each entry is reported as field[i].
    template <class T, std::size_t N>
    References& Field(std::string_view field, const std::array<T, N>& targets, Need need,
                      EntryName entry = nullptr) {
        for (std::size_t i = 0; i < N; ++i) Field(Indexed(field, i, entry), targets[i], need);
        return *this;
    }
    // A list the game fills as it runs: each entry as field[i], however many there are now.
    template <class T>
    References& Field(std::string_view field, const std::vector<T>& targets, Need need,
                      EntryName entry = nullptr) {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            Field(Indexed(field, i, entry), targets[i], need);
        }
        return *this;
    }

protected:
    // `set`: the field holds a target. Called once per field, in declaration order.
    virtual void Visit(std::string_view field, bool set, Need need) = 0;

private:
    friend class ReferenceGroup;

    void Leaf(std::string_view field, bool set, Need need) {
        if (prefix_.empty()) {
            Visit(field, set, need);
        } else {
            Visit(prefix_ + std::string(field), set, need);
        }
    }
    // Reports the fields of `members` with `prefix` before their names.
    void Group(std::string_view prefix, const ReferenceOwner& members);
    static std::string Indexed(std::string_view field, std::size_t i, EntryName entry) {
        return std::string(field) + "[" + (entry ? entry(i) : std::to_string(i)) + "]";
    }

    std::string prefix_;  // of the groups being reported
};

// A reference field (the aliases Required and Optional below): a pointer, or a handle, template,
// table or list, which the field is (it derives from it, so its members are the field's).
template <class T, Need kNeed>
class Reference final : public ReferenceField, public T {
public:
    // `entry` names a table's or list's entries.
    Reference(ReferenceOwner* owner, const char* field, EntryName entry = nullptr)
        : ReferenceField(*owner), T(), field_(field), entry_(entry) {}
    // Takes the value only: the field stays in its own owner's list.
    Reference& operator=(const Reference& other) { return *this = static_cast<const T&>(other); }
    Reference& operator=(T value) {
        static_cast<T&>(*this) = std::move(value);
        return *this;
    }

    void Report(References& refs) const override {
        refs.Field(field_, static_cast<const T&>(*this), kNeed, entry_);
    }

private:
    const char* field_;
    EntryName entry_;
};

template <class T, Need kNeed>
class Reference<T*, kNeed> final : public ReferenceField {
public:
    Reference(ReferenceOwner* owner, const char* field) : ReferenceField(*owner), field_(field) {}
    Reference& operator=(const Reference& other) { return *this = other.target_; }
    Reference& operator=(T* target) {
        target_ = target;
        return *this;
    }

    operator T*() const { return target_; }
    T* Get() const { return target_; }
    T* operator->() const { return target_; }

    void Report(References& refs) const override { refs.Field(field_, target_, kNeed); }

private:
    T* target_ = nullptr;
    const char* field_;
};

template <class T>
using Required = Reference<T, Need::Required>;
template <class T>
using Optional = Reference<T, Need::Optional>;

// A struct of reference fields inside a component, reported under a prefix: derive from it,
// `using ReferenceGroup::ReferenceGroup;`, and declare the fields with `this`. A table of groups
// is built by Groups.
class ReferenceGroup : public ReferenceField, public ReferenceOwner {
public:
    ReferenceGroup(ReferenceOwner* owner, std::string prefix)
        : ReferenceField(*owner), prefix_(std::move(prefix)) {}

    void Report(References& refs) const override { refs.Group(prefix_, *this); }

protected:
    ~ReferenceGroup() = default;

private:
    std::string prefix_;
};

// A table of N groups of `owner`, entry i reported under `prefix(i)`.
template <class G, std::size_t N, class Prefix>
std::array<G, N> Groups(ReferenceOwner* owner, Prefix prefix) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<G, N>{G(owner, prefix(I))...};
    }
    (std::make_index_sequence<N>{});
}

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
