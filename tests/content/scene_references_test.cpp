// Every scene reference of the assembled game, walked over every component once the first run
// has built its tower: a required reference left unset fails, naming the component and the
// field; the references of unbuilt parts are exactly those of game/unbuilt.h.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/shell/ui_manager.h"
#include "game/unbuilt.h"

namespace content {
namespace {

std::string TypeName(const engine::Component& component) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), &std::free);
    std::string full = status == 0 ? name.get() : typeid(component).name();
    const auto colons = full.rfind("::");
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

class Collector : public engine::References {
public:
    std::string owner;
    std::set<std::string> unset;    // "Type.field" of required references without a target
    std::set<std::string> visited;  // every required or optional field seen, "Type.field"
    std::set<std::string> wired;    // required references with a target

protected:
    void Visit(std::string_view field, bool set, engine::Need need) override {
        const std::string name = owner + "." + std::string(field);
        visited.insert(name);
        if (!set && need == engine::Need::Required) unset.insert(name);
        if (set && need == engine::Need::Required) wired.insert(name);
    }
};

void Walk(const engine::SceneObject& object, Collector& collector) {
    for (const auto& component : object.Components()) {
        collector.owner = TypeName(*component);
        component->VisitReferences(collector);
    }
    for (const auto& child : object.Children()) Walk(*child, collector);
}

TEST(SceneReferencesTest, EveryRequiredReferenceOfTheAssembledGameIsWired) {
    engine::Log log;
    log.SetEchoToStderr(false);
    engine::MemoryStore store;
    LoadedScene loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = 7});
    engine::Scene& scene = *loaded.scene;
    scene.Step(engine::Scene::kPhysicsStep);
    // A run builds the tower, so its pieces are walked too.
    scene.Find("UIManager")->Get<game::UIManager>()->RestartButton();
    for (int i = 0; i < 50; ++i) scene.Step(engine::Scene::kPhysicsStep);

    Collector collector;
    for (const auto& root : scene.Roots()) Walk(*root, collector);

    const std::set<std::string> unbuilt(game::kUnbuiltReferences.begin(),
                                        game::kUnbuiltReferences.end());
    std::vector<std::string> missing;
    std::set_difference(collector.unset.begin(), collector.unset.end(), unbuilt.begin(),
                        unbuilt.end(), std::back_inserter(missing));
    EXPECT_TRUE(missing.empty()) << "unset required references:\n  " << [&] {
        std::string s;
        for (const auto& m : missing) s += m + "\n  ";
        return s;
    }();
    for (const auto& name : unbuilt) {
        EXPECT_TRUE(collector.visited.count(name)) << name << " is listed as unbuilt but no "
                                                   << "component declares it";
        EXPECT_FALSE(collector.wired.count(name))
            << name << " is wired now: take it off the unbuilt list";
    }
}

}  // namespace
}  // namespace content
