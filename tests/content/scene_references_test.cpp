// Every scene reference of the assembled game, walked over every component once the first run
// has built its tower (by the walk of the scene's own check): a required reference left unset
// fails, naming the component and the field; the references of unbuilt parts are exactly those of
// game/unbuilt.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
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

// What the walk of the scene's check meets, as "Type.field".
struct Collected {
    std::set<std::string> unset;    // required references without a target
    std::set<std::string> visited;  // every required or optional field seen
    std::set<std::string> wired;    // required references with a target
};

Collected Collect(const engine::Scene& scene) {
    Collected c;
    for (const auto& root : scene.Roots()) {
        engine::WalkReferences(*root, [&c](const engine::ReferenceSite& site) {
            const std::string name =
                engine::ComponentName(site.component) + "." + std::string(site.field);
            c.visited.insert(name);
            if (site.need != engine::Need::Required) return;
            (site.set ? c.wired : c.unset).insert(name);
        });
    }
    return c;
}

class SceneReferencesTest : public testing::TestWithParam<uint64_t> {};

// Debug and sanitizer builds already stop inside BuildScene and at every clone's wake; this
// names every unset reference at once, in release builds too, on several towers.
TEST_P(SceneReferencesTest, EveryRequiredReferenceOfTheAssembledGameIsWired) {
    engine::Log log;
    log.SetEchoToStderr(false);
    engine::MemoryStore store;
    LoadedScene loaded = BuildScene({.services = {&log, &store, nullptr}, .seed = GetParam()});
    engine::Scene& scene = *loaded.scene;
    scene.Step(engine::Scene::kPhysicsStep);
    // A run builds the tower, so its pieces are walked too.
    scene.Find("UIManager")->Get<game::UIManager>()->RestartButton();
    for (int i = 0; i < 50; ++i) scene.Step(engine::Scene::kPhysicsStep);

    const Collected collector = Collect(scene);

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

INSTANTIATE_TEST_SUITE_P(Seeds, SceneReferencesTest, testing::Values(1u, 7u, 2027u, 90210u));

}  // namespace
}  // namespace content
