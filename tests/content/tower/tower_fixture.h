#pragma once
// A headless scene with the real tower templates and generators, and a probe hero: a body with
// the hero's physics that reacts to the floor triggers the way the hero does, for the tests of
// the tower's pieces, generation and reachability.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/art.h"
#include "content/tower/tower_templates.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/progression/story_menu.h"
#include "game/shell/ui_manager.h"

namespace content::testing {

// The smallest jump budget any character starts a run with.
inline constexpr int kProbeJumps = 2;

// The hero's body (content::AddHeroBody, with the run's gravity and drag) and its jumps, without
// the rest of the game: jumps as the hero does, refilled by "Jump Count Restart" and "Mantis
// Claw" contacts; a claw stops the fall, blocks jumps toward its side and slows the slide down
// it. Also records the names of everything it begins to touch. Every number comes from
// game/run/hero_tuning.h, and a test in reachability_test.cpp checks that the probe flies
// exactly as the hero of the assembled game does.
class ProbeHero : public engine::Component {
public:
    int maxJumpCount = kProbeJumps;
    int jumpCount = kProbeJumps;
    bool leftJumpable = true;
    bool rightJumpable = true;
    int refills = 0;
    std::vector<std::string> begun;
    std::vector<std::string> ended;

    // A left or right jump if the budget and the claws allow it.
    bool Jump(bool right);
    bool Touched(std::string_view name) const;
    engine::RigidBody& Body() const { return *Object().Get<engine::RigidBody>(); }

    void ContactBegin(engine::Collider& other) override;
    void ContactStay(engine::Collider& other) override;
    void ContactEnd(engine::Collider& other) override;
};

ProbeHero& MakeProbeHero(engine::Scene& scene, engine::Vec2 at);

// Art and templates are made once for the whole test program.
struct SharedTower {
    engine::SpriteLibrary library;
    Art art{library};
    TowerTemplates templates = MakeTowerTemplates(art);
};
const SharedTower& Shared();

class TowerTest : public ::testing::Test {
protected:
    static constexpr uint64_t kSeed = 20240611;

    TowerTest();
    ~TowerTest() override;

    void Frame() { scene->Step(engine::Scene::kPhysicsStep); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    const TowerTemplates& Templates() const { return Shared().templates; }
    engine::SceneObject& CloneAt(const engine::Template& t, engine::Vec2 at) {
        return scene->Clone(t, at);
    }

    engine::Log log;
    engine::MemoryStore store;
    std::unique_ptr<engine::Scene> scene;
    engine::SceneObject* host = nullptr;
    TowerGenerators generators;
    game::StoryMenu* storyMenu = nullptr;
    // What the generated slimes and enemies are handed: a screen manager that never starts
    // (with a menu open, so the tower keeps still unless a test closes it) and a stand-in for
    // the hero far above the tower.
    game::UIManager* ui = nullptr;
    engine::SceneObject* heroStandIn = nullptr;
};

// Children of `parent` carrying a T, in order.
template <class T>
std::vector<engine::SceneObject*> ChildrenWith(const engine::SceneObject& parent) {
    std::vector<engine::SceneObject*> found;
    for (const auto& c : parent.Children()) {
        if (!c->Destroyed() && c->Get<T>()) found.push_back(c.get());
    }
    return found;
}

std::vector<engine::SceneObject*> ChildrenNamed(const engine::SceneObject& parent,
                                                std::string_view name);
// Active descendants of `root` with that name.
int CountActive(const engine::SceneObject& root, const std::string& name);

}  // namespace content::testing
