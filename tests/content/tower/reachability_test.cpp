// Every room can be left for its neighbours, and every door reached, with jumps alone.
//
// A probe with the hero's body and moves stands on the floor of a room built from the real
// templates. A best-first search tries short jump patterns at every decision point (a landing or
// a claw grip refills the jumps, as the hero's contacts do; a long pause also counts) until the
// probe is in the next room (or touches the door). Each candidate sequence is played from the
// start in a fresh scene, so what the search finds is one uninterrupted run of the engine's
// physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <queue>
#include <set>
#include <tuple>

#include "content/game_scene.h"
#include "content/tower/tower_fixture.h"
#include "content/tower/tower_flights.h"
#include "content/tower/tower_layout.h"
#include "content/tower/tower_search.h"
#include "game/run/hero_tuning.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"
#include "game/tower/enemy_generator.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec2;
using testing::MakeProbeHero;
using testing::ProbeHero;
namespace L = tower_layout;

// The floor under test is floor 1: centre line at -3.3, floor surface at -4.75.
constexpr float kCentreY = -L::kRoomHeight;
constexpr float kSurfaceY = kCentreY + L::kFloorSurfaceY;
constexpr float kStandingY = kSurfaceY + game::hero_tuning::kColliderSize.y / 2.0f;

struct Jump {
    bool forward;
    int delay;  // ticks after the decision point or the previous jump of the pattern
};
using Pattern = std::vector<Jump>;

// The choices at a decision point: hops, chained jumps at several moments (the second at the
// first's apex is the highest), the away-and-back of a claw climb, and waiting.
const std::vector<Pattern> kPatterns{
    {{true, 0}},
    {{true, 0}, {true, 7}},
    {{true, 0}, {true, 4}},
    {{true, 0}, {true, 11}},
    {{false, 0}, {true, 1}},
    {{false, 0}, {true, 3}},
    {{false, 0}},
    {{true, 6}},
};
constexpr int kSettleTicks = 60;  // the longest wait for the next decision point
constexpr int kNodeBudget = 400;  // a hundred times what any room here needs

// Where a probe is at a decision point, for scoring and for telling states apart.
struct ProbeState {
    Vec2 position;
    Vec2 velocity;
    int jumpCount;
    bool leftJumpable;
    bool rightJumpable;
};

using Goal = std::function<bool(const ProbeHero&)>;
using Build = std::function<void(engine::Scene&)>;
// What lives in the room, placed once the probe stands there (enemies need their hero).
using Populate = std::function<void(engine::Scene&, SceneObject& hero)>;

// A fresh scene with the pieces and a probe standing at its start.
class Course {
public:
    Course(const Build& build, float startX, bool right, const Populate& populate) : right_(right) {
        log_.SetEchoToStderr(false);
        scene_ = std::make_unique<engine::Scene>(engine::SceneServices{&log_, &store_, nullptr});
        build(*scene_);
        probe_ = &MakeProbeHero(*scene_, {startX, kStandingY});
        if (populate) populate(*scene_, probe_->Object());
        for (int i = 0; i < 5; ++i) Tick();
    }

    // Runs a pattern, then waits for the next decision point; true as soon as the goal is met.
    bool Run(const Pattern& pattern, const Goal& goal) {
        for (const Jump& jump : pattern) {
            for (int i = 0; i < jump.delay; ++i) {
                Tick();
                if (goal(*probe_)) return true;
            }
            probe_->Jump(jump.forward == right_);
        }
        const int refills = probe_->refills;
        for (int i = 0; i < kSettleTicks && probe_->refills == refills; ++i) {
            Tick();
            if (goal(*probe_)) return true;
        }
        return goal(*probe_);
    }

    ProbeState State() const {
        return {probe_->Object().Position(), probe_->Body().Velocity(), probe_->jumpCount,
                probe_->leftJumpable, probe_->rightJumpable};
    }
    const ProbeHero& Probe() const { return *probe_; }

private:
    void Tick() { scene_->PhysicsTickOnce(); }

    bool right_;
    engine::Log log_;
    engine::MemoryStore store_;
    std::unique_ptr<engine::Scene> scene_;
    ProbeHero* probe_ = nullptr;
};

// How promising a state is: progress toward the goal side, and height gained near the wall.
using Score = std::function<float(const ProbeState&)>;

struct Found {
    bool reached = false;
    std::vector<int> patterns;
};

Found Search(const Build& build, float startX, bool right, const Goal& goal, const Score& score,
             const Populate& populate = {}) {
    struct Node {
        float score;
        int id;
        bool operator<(const Node& o) const {
            return score != o.score ? score < o.score : id > o.id;
        }
    };
    auto key = [](const ProbeState& s) {
        return std::make_tuple(static_cast<int>(std::lround(s.position.x * 20)),
                               static_cast<int>(std::lround(s.position.y * 20)),
                               static_cast<int>(std::lround(s.velocity.x * 2)),
                               static_cast<int>(std::lround(s.velocity.y * 2)), s.jumpCount,
                               (s.leftJumpable ? 1 : 0) + (s.rightJumpable ? 2 : 0));
    };
    Found found;
    std::vector<std::vector<int>> paths{{}};
    std::priority_queue<Node> open;
    std::set<std::tuple<int, int, int, int, int, int>> seen;
    {
        Course start(build, startX, right, populate);
        if (goal(start.Probe())) {
            found.reached = true;
            return found;
        }
        open.push({score(start.State()), 0});
    }
    // Every candidate is played from the start in a fresh scene: the search never puts a probe
    // back, so a sequence it finds is one uninterrupted run.
    for (int expanded = 0; !open.empty() && expanded < kNodeBudget; ++expanded) {
        const std::vector<int> path = paths[static_cast<size_t>(open.top().id)];
        open.pop();
        for (size_t p = 0; p < kPatterns.size(); ++p) {
            std::vector<int> next = path;
            next.push_back(static_cast<int>(p));
            Course course(build, startX, right, populate);
            bool reached = false;
            for (int step : next) {
                if (course.Run(kPatterns[static_cast<size_t>(step)], goal)) {
                    reached = true;
                    break;
                }
            }
            if (reached) {
                found = {true, next};
                return found;
            }
            const ProbeState s = course.State();
            if (!seen.insert(key(s)).second) continue;
            paths.push_back(next);
            open.push({score(s), static_cast<int>(paths.size()) - 1});
        }
    }
    return found;
}

std::string Describe(const std::vector<int>& patterns) {
    std::string s;
    for (int p : patterns) s += std::to_string(p) + " ";
    return s;
}

// Two rooms of floor 1 with the mid wall between them, under a ceiling of solid walls.
Build TwoRooms(const TowerTemplates& t, int midWall) {
    return [&t, midWall](engine::Scene& scene) {
        for (float x : {-L::kRoomWidth / 2.0f, L::kRoomWidth / 2.0f}) {
            scene.Clone(t.bottomWall[0], {x, kCentreY - L::kRoomHeight / 2.0f});
            scene.Clone(t.bottomWall[0], {x, kCentreY + L::kRoomHeight / 2.0f});
        }
        scene.Clone(t.sideWall, {-L::kRoomWidth, kCentreY});
        scene.Clone(t.sideWall, {L::kRoomWidth, kCentreY});
        scene.Clone(t.midWall[static_cast<size_t>(midWall)], {0.0f, kCentreY});
    };
}

// One room of floor 1 standing on a door wall.
Build DoorRoom(const TowerTemplates& t, int doorWall) {
    return [&t, doorWall](engine::Scene& scene) {
        scene.Clone(t.bottomWall[static_cast<size_t>(doorWall)],
                    {0.0f, kCentreY - L::kRoomHeight / 2.0f});
        scene.Clone(t.bottomWall[0], {0.0f, kCentreY + L::kRoomHeight / 2.0f});
        scene.Clone(t.sideWall, {-L::kRoomWidth / 2.0f, kCentreY});
        scene.Clone(t.sideWall, {L::kRoomWidth / 2.0f, kCentreY});
    };
}

// The probe is the hero as far as the search needs it: in a run of the assembled game, the hero's
// jump, with its own body, impulse, gravity and drag, traces exactly the probe's path, tick by
// tick, so what the search proves for the probe holds for the hero.
TEST(ProbeHeroTest, JumpsExactlyAsTheHeroOfTheAssembledGame) {
    constexpr Vec2 kHighAbove{0.0f, 40.0f};  // clear of the tower
    constexpr int kTicks = 60;
    const auto path = [](engine::Scene& scene, engine::SceneObject& jumper,
                         const std::function<void()>& jump) {
        jumper.SetPosition(kHighAbove);
        jumper.Get<engine::RigidBody>()->SetVelocity({0.0f, 0.0f});
        jump();
        std::vector<Vec2> points;
        for (int i = 0; i < kTicks; ++i) {
            scene.PhysicsTickOnce();
            points.push_back(jumper.Position());
        }
        return points;
    };

    engine::Log log;
    log.SetEchoToStderr(false);
    engine::MemoryStore store;
    LoadedScene game = BuildScene({.services = {&log, &store, nullptr}, .seed = 5});
    engine::Scene& scene = *game.scene;
    scene.Step(engine::Scene::kPhysicsStep);
    scene.Find("UIManager")->Get<game::UIManager>()->RestartButton();
    for (int i = 0; i < 40; ++i) scene.Step(engine::Scene::kPhysicsStep);  // placed and falling
    engine::SceneObject& hero = *scene.Find("Player");
    auto& control = *hero.Get<game::PlayerControl>();
    control.playerStats->jumpCount = 1;
    const std::vector<Vec2> heroPath = path(scene, hero, [&control] { control.RightJump(); });

    engine::Scene probeScene(engine::SceneServices{&log, &store, nullptr});
    ProbeHero& probe = MakeProbeHero(probeScene, kHighAbove);
    probeScene.PhysicsTickOnce();
    const std::vector<Vec2> probePath =
        path(probeScene, probe.Object(), [&probe] { ASSERT_TRUE(probe.Jump(true)); });

    ASSERT_EQ(heroPath.size(), probePath.size());
    for (size_t i = 0; i < heroPath.size(); ++i) {
        EXPECT_EQ(heroPath[i], probePath[i]) << "tick " << i;
    }
    EXPECT_GT(heroPath.back().x, kHighAbove.x + 1.0f) << "the jump carried the hero";
}

// One enemy acting in the room of floor 1, as the enemy generator places it, with its slimes'
// and archer's missiles and the rider's bump pushing the probe about.
Populate WithEnemy(const engine::Template& enemy, Vec2 offset) {
    return [&enemy, offset](engine::Scene& scene, SceneObject& hero) {
        SceneObject& screens = scene.CreateObject("Screens");
        screens.SetActive(false);
        auto& ui = screens.Add<game::UIManager>();  // no menu open: the enemy acts
        SceneObject& host = scene.CreateObject("Floor 1");
        auto& generator = host.Add<game::EnemyGenerator>();
        generator.playerReference = &hero;
        generator.uiManagerReference = &ui;
        generator.Place(enemy, host, Vec2{0.0f, kCentreY - L::kRoomHeight / 2.0f} + offset);
    };
}

class ReachabilityTest : public ::testing::Test {
protected:
    const TowerTemplates& Templates() const { return testing::Shared().templates; }
};

TEST_F(ReachabilityTest, EveryMidWallLetsTheHeroIntoTheNextRoom) {
    // The hero is through once its whole body is past the wall.
    const float through =
        L::kMidWallWidth / 2.0f + game::hero_tuning::kColliderSize.x / 2.0f + 0.05f;
    for (int variant = 0; variant < 4; ++variant) {
        for (bool right : {true, false}) {
            const float side = right ? 1.0f : -1.0f;
            const Goal goal = [side, through](const ProbeHero& p) {
                return side * p.Object().Position().x > through;
            };
            const Score score = [side](const ProbeState& s) {
                const float progress = side * s.position.x;
                const float height = s.position.y - kStandingY;
                return progress + (std::abs(s.position.x) < 0.8f ? 1.5f : 0.2f) * height;
            };
            // From the far side of the room and from close to the wall.
            for (float start : {-3.05f, -0.9f}) {
                SCOPED_TRACE("mid wall " + std::to_string(variant) +
                             (right ? ", to the right" : ", to the left") + ", from x " +
                             std::to_string(side * start));
                const Found found =
                    Search(TwoRooms(Templates(), variant), side * start, right, goal, score);
                EXPECT_TRUE(found.reached) << "patterns: " << Describe(found.patterns);
            }
        }
    }
}

TEST_F(ReachabilityTest, EveryDoorCanBeReachedFromAnywhereInItsRoom) {
    const Goal goal = [](const ProbeHero& p) { return p.Touched("Door"); };
    for (int variant = 1; variant <= 4; ++variant) {
        const float doorX = L::kDoorWalls[static_cast<size_t>(variant - 1)].doorX;
        for (float start : {-1.35f, -0.7f, 0.0f, 0.7f, 1.35f}) {
            SCOPED_TRACE("door wall " + std::to_string(variant) + ", from x " +
                         std::to_string(start));
            const bool right = doorX > start;
            const Score score = [doorX](const ProbeState& s) {
                return -std::abs(s.position.x - doorX);
            };
            const Found found = Search(DoorRoom(Templates(), variant), start, right, goal, score);
            EXPECT_TRUE(found.reached) << "patterns: " << Describe(found.patterns);
        }
    }
}

// The same with an enemy in the room: an archer hovering over the middle, a rider patrolling,
// a skeleton shield, a slime dripping from the ceiling.
TEST_F(ReachabilityTest, EveryDoorCanStillBeReachedWithAnEnemyInTheRoom) {
    const Goal goal = [](const ProbeHero& p) { return p.Touched("Door"); };
    const TowerTemplates& t = Templates();
    const std::vector<std::pair<const char*, Populate>> enemies = {
        {"archer", WithEnemy(t.skeletonArcher, {0.5f, 1.8f})},
        {"rider", WithEnemy(t.goblinRider, game::EnemyGenerator::kGoblinRiderOffset)},
        {"shield", WithEnemy(t.skeletonShield, game::EnemyGenerator::kSkeletonShieldOffset)},
        {"slime",
         WithEnemy(t.slime, {0.3f, L::kRoomHeight - L::kFloorTop - L::kSlimeSize.y / 2.0f})},
    };
    for (const auto& [kind, populate] : enemies) {
        for (int variant = 1; variant <= 4; ++variant) {
            const float doorX = L::kDoorWalls[static_cast<size_t>(variant - 1)].doorX;
            for (float start : {-1.35f, 0.0f, 1.35f}) {
                SCOPED_TRACE(std::string(kind) + ", door wall " + std::to_string(variant) +
                             ", from x " + std::to_string(start));
                const Score score = [doorX](const ProbeState& s) {
                    return -std::abs(s.position.x - doorX);
                };
                const Found found =
                    Search(DoorRoom(t, variant), start, doorX > start, goal, score, populate);
                EXPECT_TRUE(found.reached) << "patterns: " << Describe(found.patterns);
            }
        }
    }
}

// And every mid wall with a rider patrolling each of the two rooms (the one enemy with a body).
TEST_F(ReachabilityTest, EveryMidWallCanStillBePassedWithRidersInBothRooms) {
    const float through =
        L::kMidWallWidth / 2.0f + game::hero_tuning::kColliderSize.x / 2.0f + 0.05f;
    const TowerTemplates& t = Templates();
    const Populate riders = [&t](engine::Scene& scene, SceneObject& hero) {
        for (float x : {-L::kRoomWidth / 2.0f, L::kRoomWidth / 2.0f})
            WithEnemy(t.goblinRider, Vec2{x, 0.0f} + game::EnemyGenerator::kGoblinRiderOffset)(
                scene, hero);
    };
    for (int variant = 0; variant < 4; ++variant) {
        for (bool right : {true, false}) {
            const float side = right ? 1.0f : -1.0f;
            const Goal goal = [side, through](const ProbeHero& p) {
                return side * p.Object().Position().x > through;
            };
            const Score score = [side](const ProbeState& s) {
                const float height = s.position.y - kStandingY;
                return side * s.position.x + (std::abs(s.position.x) < 0.8f ? 1.5f : 0.2f) * height;
            };
            SCOPED_TRACE("mid wall " + std::to_string(variant) +
                         (right ? ", to the right" : ", to the left"));
            const Found found =
                Search(TwoRooms(t, variant), side * -0.9f, right, goal, score, riders);
            EXPECT_TRUE(found.reached) << "patterns: " << Describe(found.patterns);
        }
    }
}

// The search's hero, which tells claws and pads by their shapes instead of the engine's contact
// events, flies exactly as the probe does (and so as the hero of the game does): jumps, claw
// grips, slides and landings.
TEST(TowerSearchTest, TheSearchHeroFliesAsTheProbeDoes) {
    const std::vector<search::Piece> pieces{
        {"Bottom Wall 0", {0.0f, -L::kRoomHeight / 2.0f}},
        {"Bottom Wall 0", {L::kRoomWidth, -L::kRoomHeight / 2.0f}},
        {"Side Wall", {-L::kRoomWidth / 2.0f, 0.0f}},
        {"Mid Wall 2", {L::kRoomWidth / 2.0f, 0.0f}},
    };
    const float standing = L::kFloorSurfaceY + game::hero_tuning::kColliderSize.y / 2.0f;
    const std::vector<int> jumps{0, 9, 30, 34, 60};
    constexpr int kTicks = 120;
    search::HeroState from;
    from.at = {0.6f, standing};
    from.jumps = testing::kProbeJumps;
    const std::vector<Vec2> searched = search::Flight(pieces, from, jumps, kTicks);

    engine::Log log;
    log.SetEchoToStderr(false);
    engine::MemoryStore store;
    engine::Scene scene(engine::SceneServices{&log, &store, nullptr});
    const TowerTemplates& t = testing::Shared().templates;
    for (const search::Piece& p : pieces) {
        const engine::Template* piece = p.name == "Side Wall"    ? &t.sideWall
                                        : p.name == "Mid Wall 2" ? &t.midWall[2]
                                                                 : &t.bottomWall[0];
        scene.Clone(*piece, p.at);
    }
    ProbeHero& probe = MakeProbeHero(scene, from.at);
    scene.PhysicsTickOnce();
    probe.Object().SetPosition(from.at);
    probe.Body().SetVelocity({0.0f, 0.0f});
    probe.jumpCount = testing::kProbeJumps;
    int grips = 0;
    for (int i = 0; i < kTicks; ++i) {
        for (int at : jumps) {
            if (at == i) probe.Jump(true);
        }
        const int before = probe.refills;
        scene.PhysicsTickOnce();
        grips += probe.refills != before;
        ASSERT_NEAR(probe.Object().Position().x, searched[static_cast<size_t>(i)].x, 1e-4f)
            << "tick " << i;
        ASSERT_NEAR(probe.Object().Position().y, searched[static_cast<size_t>(i)].y, 1e-4f)
            << "tick " << i;
    }
    EXPECT_GT(grips, 1) << "the flight met claws and pads";
    float highest = standing;
    for (const Vec2& at : searched) highest = std::max(highest, at.y);
    EXPECT_GT(highest, standing + 0.5f) << "and climbed";
}

// Every floor of whole runs to floor 200, as the region generator builds them, is proven
// passable: from every spot of every room's floor, every state the hero's moves lead to can still
// reach the door (no pocket, no closed room, no way out of the tower, no door that breaks and
// keeps the hero), with the blink and with jumps alone. The rooms' proofs carry most floors; ten
// thousand seeds: build/release/downspire_tower_proof.
TEST(TowerProofTest, EveryFloorOfManyRunsCanBeLeftThroughItsDoor) {
    constexpr int kSeeds = 6;
    constexpr int kLastFloor = 200;
    search::Flights flights;
    search::Prover withBlinks({.blinks = true}, flights);
    search::Prover jumpsAlone({.blinks = false}, flights);
    int floors = 0;
    int needBlink = 0;
    int broken = 0;
    search::ForEachRun(
        1, kSeeds, kLastFloor, 2, [&](uint64_t seed, const std::vector<search::FloorPlan>& run) {
            for (const search::FloorPlan& plan : run) {
                if (plan.liveTop) continue;  // the next test's
                ++floors;
                const search::Verdict verdict = withBlinks.Prove(plan);
                EXPECT_TRUE(verdict.proven)
                    << "seed " << seed << ", floor " << plan.number << ": " << verdict.why;
                const search::Verdict jumps = jumpsAlone.Prove(plan);
                needBlink += !jumps.proven;
                broken += verdict.broken + jumps.broken;
            }
        });
    EXPECT_EQ(floors, kSeeds * kLastFloor);
    EXPECT_EQ(needBlink, 0) << "every floor can be passed with jumps alone";
    EXPECT_EQ(broken, 0) << "a broken door takes the hero who broke it";
    std::printf(
        "floors checked %d, floors that need a blink %d, door broken and hero not through %d, "
        "windows %zu, flights %ld\n",
        floors, needBlink, broken, flights.Windows(), flights.Flown());
}

// After each sub-region step the topmost live floor, with the floors above it gone, holds a hero
// who climbs back up: no move leaves the tower through its top. A way up is a climb, made of
// jumps (the tool tries the blink there too). Passed, its door broken, such a floor also shows the
// pockets every passed floor shows at a broken door's edges, which only a hero back above his
// hole meets: counted here, not yet mended (docs/content.md).
TEST(TowerProofTest, TheTopOfTheLiveTowerHoldsAClimber) {
    constexpr int kSeeds = 2;
    constexpr int kLastFloor = 200;
    search::Flights flights;
    search::Prover jumpsAlone({.blinks = false}, flights);
    int tops = 0;
    int pockets = 0;
    search::ForEachRun(
        1, kSeeds, kLastFloor, 2, [&](uint64_t seed, const std::vector<search::FloorPlan>& run) {
            for (const search::FloorPlan& plan : run) {
                if (!plan.liveTop) continue;
                ++tops;
                const search::Verdict jumps = jumpsAlone.Prove(plan);
                EXPECT_FALSE(jumps.leaves)
                    << "seed " << seed << ", top floor " << plan.number << ": " << jumps.why;
                pockets += !jumps.proven;
            }
        });
    EXPECT_EQ(tops, kSeeds * (kLastFloor - 30) / 10) << "one after each sub-region step";
    std::printf("live tops %d, with a pocket at a broken door's edge %d, windows %zu\n", tops,
                pockets, flights.Windows());
}

// The rooms' proofs and the search of each floor as a whole agree, floor by floor.
TEST(TowerProofTest, TheRoomsProofsAgreeWithTheWholeFloors) {
    search::Flights flights;
    search::Prover prover({.blinks = true}, flights);
    for (const search::FloorPlan& plan : search::GenerateRun(3, 30)) {
        const search::Verdict rooms = prover.Prove(plan);
        const search::Verdict whole = prover.ProveWhole(plan);
        EXPECT_TRUE(rooms.byRooms) << "floor " << plan.number << ": " << rooms.why;
        EXPECT_EQ(rooms.proven, whole.proven) << "floor " << plan.number << ": " << whole.why;
    }
}

// The proof fails where the tower cannot be passed: a room walled in without a door, a floor
// without its side walls, out of which the hero jumps, and a door that breaks under the hero
// without letting him through (a wall lies right under it).
TEST(TowerProofTest, FloorsThatCannotBePassedAreCaught) {
    const float wallY = -L::kRoomHeight / 2.0f;
    const float ceilingY = L::kRoomHeight / 2.0f;
    const float half = L::kRoomWidth / 2.0f;
    const search::Piece door{"Bottom Wall 2", {half, wallY}, true};
    struct Case {
        const char* name;
        std::vector<search::Piece> pieces;
        bool doorKeepsTheHero = false;
    };
    const std::vector<Case> cases{
        {"a wall to the ceiling between the rooms",
         {{"Bottom Wall 0", {-half, wallY}},
          door,
          {"Bottom Wall 0", {-half, ceilingY}},
          {"Bottom Wall 0", {half, ceilingY}},
          {"Side Wall", {-L::kRoomWidth, 0.0f}},
          {"Side Wall", {0.0f, 0.0f}},
          {"Side Wall", {L::kRoomWidth, 0.0f}}}},
        {"no side walls",
         {{"Bottom Wall 0", {-half, wallY}},
          door,
          {"Bottom Wall 0", {-half, ceilingY}},
          {"Bottom Wall 0", {half, ceilingY}},
          {"Mid Wall 0", {0.0f, 0.0f}}}},
        {"a whole door with a wall right under it",
         {{"Bottom Wall 0", {-half, wallY}},
          {"Bottom Wall 2", {half, wallY}},
          {"Bottom Wall 0", {half, wallY - L::kWallThickness}},
          {"Bottom Wall 0", {-half, ceilingY}},
          {"Bottom Wall 0", {half, ceilingY}},
          {"Side Wall", {-L::kRoomWidth, 0.0f}},
          {"Mid Wall 0", {0.0f, 0.0f}},
          {"Side Wall", {L::kRoomWidth, 0.0f}}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        search::Flights flights;
        search::Prover prover({.blinks = false}, flights);
        const search::FloorPlan plan{2, 2, c.pieces};
        const search::Verdict verdict = prover.Prove(plan);
        const search::Verdict whole = prover.ProveWhole(plan);
        EXPECT_FALSE(verdict.proven);
        EXPECT_FALSE(whole.proven);
        EXPECT_FALSE(verdict.why.empty());
        EXPECT_EQ(verdict.broken > 0, c.doorKeepsTheHero) << verdict.why;
        EXPECT_EQ(whole.broken > 0, c.doorKeepsTheHero) << whole.why;
    }
}

}  // namespace
}  // namespace content
