#include "content/tower/tower_fixture.h"

#include "content/hero/hero_template.h"
#include "game/run/hero_tuning.h"
#include "game/tower/enemy_generator.h"
#include "game/tower/region_generator.h"

namespace content::testing {

namespace tuning = game::hero_tuning;

bool ProbeHero::Jump(bool right) {
    if (jumpCount < 1 || !(right ? rightJumpable : leftJumpable)) return false;
    // The old velocity is cleared first, so a jump out of a fast fall starts just like one from
    // rest.
    Body().SetVelocity({0.0f, 0.0f});
    Body().AddImpulse({right ? tuning::kXForce : -tuning::kXForce, tuning::kYForce});
    --jumpCount;
    return true;
}

bool ProbeHero::Touched(std::string_view name) const {
    for (const std::string& n : begun) {
        if (n == name) return true;
    }
    return false;
}

void ProbeHero::ContactBegin(engine::Collider& other) {
    const std::string& name = other.Object().Name();
    begun.push_back(name);
    if (name == "Mantis Claw") {
        Body().SetVelocity({Body().Velocity().x, 0.0f});
        const float clawX = other.Object().Position().x;
        const float x = Object().Position().x;
        // With a claw at x = -3 and the hero at -2.5, leftJumpable is cleared and only the jump
        // away from the claw remains; an equal x blocks neither side.
        if (clawX < x) leftJumpable = false;
        if (clawX > x) rightJumpable = false;
    }
    if (name == "Mantis Claw" || name == "Jump Count Restart") {
        // A refill sets the budget rather than adding to it: with 1 jump left and a maximum of 2,
        // the hero has 2, not 3.
        jumpCount = maxJumpCount;
        ++refills;
    }
}

void ProbeHero::ContactStay(engine::Collider& other) {
    if (other.Object().Name() != "Mantis Claw") return;
    const float vy = Body().Velocity().y;
    // At a vertical speed of exactly zero, which ContactBegin sets on a claw, gravity keeps its
    // last value until the hero moves up or down.
    if (vy < 0.0f) Body().SetGravityScale(tuning::kMantisClawGravity);
    if (vy > 0.0f) Body().SetGravityScale(tuning::kNormalGravity);
}

void ProbeHero::ContactEnd(engine::Collider& other) {
    ended.push_back(other.Object().Name());
    if (other.Object().Name() != "Mantis Claw") return;
    Body().SetGravityScale(tuning::kNormalGravity);
    leftJumpable = true;
    rightJumpable = true;
}

ProbeHero& MakeProbeHero(engine::Scene& scene, engine::Vec2 at) {
    engine::SceneObject& hero = scene.CreateObject("Player");
    hero.SetPosition(at);
    engine::RigidBody& body = AddHeroBody(hero);
    body.SetGravityScale(tuning::kNormalGravity);
    body.SetLinearDrag(tuning::kNormalDrag);
    return hero.Add<ProbeHero>();
}

const SharedTower& Shared() {
    static const SharedTower shared;
    return shared;
}

TowerTest::TowerTest() {
    log.SetEchoToStderr(false);
    scene = std::make_unique<engine::Scene>(engine::SceneServices{&log, &store, nullptr});
    scene->Random().Seed(kSeed);
    host = &scene->CreateObject("Tower");
    generators = AddTowerGenerators(*host, Shared().templates);
    // The tower reads only the book flags; asleep, the story menu starts no screen of its own.
    engine::SceneObject& story = scene->CreateObject("Story", host);
    story.SetActive(false);
    storyMenu = &story.Add<game::StoryMenu>();
    generators.regionGenerator->storyMenu = storyMenu;
    engine::SceneObject& screens = scene->CreateObject("Screens");
    screens.SetActive(false);
    ui = &screens.Add<game::UIManager>();
    ui->menuOpen = true;
    heroStandIn = &scene->CreateObject("Hero Stand-in");
    heroStandIn->SetPosition({0.0f, 1000.0f});
    generators.regionGenerator->playerReference = heroStandIn;
    generators.regionGenerator->uiManager = ui;
    generators.enemyGenerator->playerReference = heroStandIn;
    generators.enemyGenerator->uiManager = ui;
}

TowerTest::~TowerTest() = default;

std::vector<engine::SceneObject*> ChildrenNamed(const engine::SceneObject& parent,
                                                std::string_view name) {
    std::vector<engine::SceneObject*> found;
    for (const auto& c : parent.Children()) {
        if (!c->Destroyed() && c->Name() == name) found.push_back(c.get());
    }
    return found;
}

int CountActive(const engine::SceneObject& root, const std::string& name) {
    int n = 0;
    for (const auto& c : root.Children()) {
        if (c->Destroyed()) continue;
        // An inactive child is not counted but is still searched; ActiveInHierarchy then turns
        // down everything beneath it. The root itself is never counted.
        if (c->ActiveInHierarchy() && c->Name() == name) ++n;
        n += CountActive(*c, name);
    }
    return n;
}

}  // namespace content::testing
