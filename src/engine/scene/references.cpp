#include "engine/scene/references.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <typeinfo>
#include <utility>

#include "engine/scene/scene_object.h"

namespace engine {

bool ReferenceWired(bool set, const char* field, const char* file, int line) {
    if (set) return true;
#ifndef NDEBUG
    std::fprintf(stderr, "fatal: scene reference %s is not wired (%s:%d)\n", field, file, line);
    std::abort();
#else
    // Scenes of the simulator may run on several threads; the set of reported places is shared.
    static std::mutex mutex;
    static std::set<std::pair<const char*, int> > reported;
    std::lock_guard lock(mutex);
    if (reported.emplace(file, line).second) {
        std::fprintf(stderr, "error: scene reference %s is not wired (%s:%d)\n", field, file, line);
    }
    return false;
#endif
}

std::string NumberFromOne(std::size_t index) { return std::to_string(index + 1); }

void References::Group(std::string_view prefix, const ReferenceOwner& members) {
    const std::size_t outer = prefix_.size();
    prefix_ += prefix;
    members.VisitReferences(*this);
    prefix_.resize(outer);
}

namespace {

class SiteVisitor : public References {
public:
    SiteVisitor(const Component& component, const std::function<void(const ReferenceSite&)>& visit)
        : component_(component), visit_(visit) {}

protected:
    void Visit(std::string_view field, bool set, Need need) override {
        visit_(ReferenceSite{component_.Object(), component_, field, set, need});
    }

private:
    const Component& component_;
    const std::function<void(const ReferenceSite&)>& visit_;
};

#ifndef NDEBUG
void Stop(const ReferenceSite& site, std::span<const std::string_view> unbuilt) {
    if (site.set || site.need != Need::Required) return;
    const std::string name = ComponentName(site.component) + "." + std::string(site.field);
    if (std::find(unbuilt.begin(), unbuilt.end(), name) != unbuilt.end()) return;
    std::fprintf(stderr, "fatal: scene reference %s of %s is not wired\n", name.c_str(),
                 ObjectPath(site.object).c_str());
    std::abort();
}
#endif

}  // namespace

void WalkReferences(Component& component, const std::function<void(const ReferenceSite&)>& visit) {
    if (component.Destroyed()) return;
    SiteVisitor visitor(component, visit);
    component.VisitReferences(visitor);
}

void WalkReferences(const SceneObject& root,
                    const std::function<void(const ReferenceSite&)>& visit) {
    if (root.Destroyed()) return;
    for (const auto& component : root.Components()) WalkReferences(*component, visit);
    for (const auto& child : root.Children()) WalkReferences(*child, visit);
}

std::string ComponentName(const Component& component) { return ClassName(typeid(component)); }

std::string ClassName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string full = status == 0 ? name.get() : type.name();
    const auto colons = full.rfind("::");
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

void CheckReferencesWired([[maybe_unused]] const SceneObject& root,
                          [[maybe_unused]] std::span<const std::string_view> unbuilt) {
#ifndef NDEBUG
    WalkReferences(root, [unbuilt](const ReferenceSite& site) { Stop(site, unbuilt); });
#endif
}

void CheckReferencesWired([[maybe_unused]] Component& component,
                          [[maybe_unused]] std::span<const std::string_view> unbuilt) {
#ifndef NDEBUG
    WalkReferences(component, [unbuilt](const ReferenceSite& site) { Stop(site, unbuilt); });
#endif
}

}  // namespace engine
