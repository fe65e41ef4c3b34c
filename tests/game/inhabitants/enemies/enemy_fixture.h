#pragma once
// The real enemy templates in a bare tower scene, with a probe hero (the hero's body, named
// "Player", carrying run statistics that never tick, so a test can put it on a rest floor) and
// the screen manager's menu flag closed: the enemies act.
#include <string>

#include "content/tower/tower_fixture.h"
#include "game/run/player_stats.h"
#include "game/tower/enemy_generator.h"

namespace game::testing {

class EnemyTest : public content::testing::TowerTest {
protected:
    EnemyTest() {
        ui->menuOpen = false;
        floor = &scene->CreateObject("Floor 1");
        hero = &content::testing::MakeProbeHero(*scene, {0.0f, 50.0f});
        hero->Body().SetGravityScale(0.0f);
        stats = &hero->Object().Add<PlayerStats>();
        stats->SetEnabled(false);
        generators.enemyGenerator->playerReference = &hero->Object();
    }

    engine::SceneObject& Place(const engine::Template& enemy, engine::Vec2 at) {
        return generators.enemyGenerator->Place(enemy, *floor, at);
    }
    // Puts the hero somewhere and holds it there.
    void HeroAt(engine::Vec2 at) {
        hero->Object().SetPosition(at);
        hero->Body().SetVelocity({0.0f, 0.0f});
    }
    void Seconds(float s) { Frames(static_cast<int>(s / engine::Scene::kPhysicsStep + 0.5f)); }
    // Live objects of that name anywhere in the scene.
    int Live(std::string_view name) const {
        int n = 0;
        for (const auto& root : scene->Roots()) n += CountAll(*root, name);
        return n;
    }
    engine::SceneObject* FindLive(std::string_view name) const { return scene->Find(name); }

    engine::SceneObject* floor = nullptr;
    content::testing::ProbeHero* hero = nullptr;
    PlayerStats* stats = nullptr;

private:
    static int CountAll(const engine::SceneObject& o, std::string_view name) {
        if (o.Destroyed()) return 0;
        int n = o.Name() == name ? 1 : 0;
        for (const auto& c : o.Children()) n += CountAll(*c, name);
        return n;
    }
};

}  // namespace game::testing
