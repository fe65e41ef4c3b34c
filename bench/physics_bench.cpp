// One physics step of a world the size of a deep tower, through our engine layer and on bare
// Box2D with the same bodies, so the cost of the layer (event recording, pair bookkeeping, pose
// sync) shows as a ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"

namespace {

// Fills two worlds with the same walls, sensors and falling boxes, then times one step of each.
// The position functions and KickFor depend on nothing but their arguments, so EngineWorld and
// BareWorld get equal layouts and equal kicks. Two benchmarks step one world each; the third steps
// both in turn and divides their summed times. A size, position or kick changed in one world has
// to change in the other too, or the ratio compares different work.
constexpr int kStatics = 300;
constexpr int kDynamics = 50;
constexpr int kSensors = 100;

// Static boxes in rows like floors, sensors sprinkled over them, bodies dropping in between.
b2Vec2 StaticAt(int i) {
    // Ten walls to a row, 3.6 apart like their width, so a row is one unbroken floor. The row
    // number needs the integer division before the cast: wall 23 is column 3 of row 2, at x =
    // -5.4, y = -6.6.
    return {static_cast<float>(i % 10) * 3.6f - 16.2f, -static_cast<float>(i / 10) * 3.3f};
}
b2Vec2 SensorAt(int i) {
    return {static_cast<float>(i % 10) * 3.6f - 15.0f, -static_cast<float>(i / 10) * 3.3f + 0.5f};
}
b2Vec2 DynamicAt(int i) {
    // Starts each body 1.5 above the centre line of its floor, so it has room to fall before it
    // lands.
    return {static_cast<float>(i % 10) * 3.6f - 16.0f, -static_cast<float>(i / 10) * 3.3f + 1.5f};
}
b2Vec2 KickFor(int i, int round) {
    // Pseudo-random but repeatable: x runs from -5 to 5 and y from 4 to 7, always upward. Body 2
    // in round 1 gets 17 % 11 - 5 = 1 and 4 + 3 % 4 = 7.
    return {static_cast<float>(((i * 7 + round * 3) % 11) - 5),
            static_cast<float>(4 + (i + round) % 4)};
}

struct EngineWorld {
    engine::Log log;
    engine::MemoryStore store;
    // Declared after the log and the store it is given pointers to, so that it is destroyed before
    // them.
    std::unique_ptr<engine::Scene> scene;
    std::vector<engine::RigidBody*> bodies;
    int steps = 0;

    EngineWorld() {
        log.SetEchoToStderr(false);
        scene = std::make_unique<engine::Scene>(engine::SceneServices{&log, &store, nullptr});
        for (int i = 0; i < kStatics; ++i) {
            auto& o = scene->CreateObject("Wall");
            o.SetPosition({StaticAt(i).x, StaticAt(i).y});
            o.Add<engine::Collider>(engine::Shape::Box({3.6f, 0.4f}));
        }
        for (int i = 0; i < kSensors; ++i) {
            auto& o = scene->CreateObject("Heart");
            o.SetPosition({SensorAt(i).x, SensorAt(i).y});
            o.Add<engine::Collider>(engine::Shape::Circle(0.3f), true);
        }
        for (int i = 0; i < kDynamics; ++i) {
            auto& o = scene->CreateObject("Body");
            o.SetPosition({DynamicAt(i).x, DynamicAt(i).y});
            auto& rb = o.Add<engine::RigidBody>(engine::BodyType::Dynamic);
            rb.SetGravityScale(4.0f);
            rb.SetLinearDrag(3.0f);
            o.Add<engine::Collider>(engine::Shape::Box({0.4f, 0.5f})).SetFriction(0.0f);
            bodies.push_back(&rb);
        }
    }
    void Step() {
        // Kicks on the first step and every 25th after it, half a second of game time, so the
        // bodies keep making and breaking contacts instead of settling. The increment comes first,
        // so KickFor sees rounds 1, 26, 51.
        if (steps++ % 25 == 0) {
            for (size_t i = 0; i < bodies.size(); ++i) {
                auto k = KickFor(static_cast<int>(i), steps);
                // Cleared first, so that speed left from the last kick does not add to this one.
                bodies[i]->SetVelocity({0, 0});
                bodies[i]->AddImpulse({k.x, k.y});
            }
        }
        scene->PhysicsTickOnce();
    }
};

struct BareWorld : b2ContactListener {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<b2Body*> bodies;
    int steps = 0;
    int events = 0;

    BareWorld() {
        // The world keeps this address for its callbacks, so a BareWorld must stay where it was
        // built.
        world.SetContactListener(this);
        b2PolygonShape wall;
        // SetAsBox takes half sizes: 1.8 by 0.2 is the engine world's 3.6 by 0.4 wall.
        // CreateFixture clones the shape, so these locals may end with the constructor.
        wall.SetAsBox(1.8f, 0.2f);
        b2CircleShape sensor;
        sensor.m_radius = 0.3f;
        b2PolygonShape hero;
        hero.SetAsBox(0.2f, 0.25f);
        for (int i = 0; i < kStatics; ++i) {
            b2BodyDef def;
            def.position = StaticAt(i);
            world.CreateBody(&def)->CreateFixture(&wall, 0.0f);
        }
        for (int i = 0; i < kSensors; ++i) {
            b2BodyDef def;
            def.position = SensorAt(i);
            b2FixtureDef f;
            f.shape = &sensor;
            f.isSensor = true;
            world.CreateBody(&def)->CreateFixture(&f);
        }
        for (int i = 0; i < kDynamics; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = DynamicAt(i);
            def.gravityScale = 4.0f;
            def.linearDamping = 3.0f;
            def.fixedRotation = true;
            b2Body* b = world.CreateBody(&def);
            b2FixtureDef f;
            f.shape = &hero;
            f.density = 1.0f;
            f.friction = 0.0f;
            b->CreateFixture(&f);
            bodies.push_back(b);
        }
    }
    // A pair that touches and parts once adds two.
    void BeginContact(b2Contact*) override { ++events; }
    void EndContact(b2Contact*) override { ++events; }
    void Step() {
        if (steps++ % 25 == 0) {
            for (size_t i = 0; i < bodies.size(); ++i) {
                auto k = KickFor(static_cast<int>(i), steps);
                bodies[i]->SetLinearVelocity({0, 0});
                // Scaled by the mass, so the kick is the change of velocity itself: with a mass
                // near 0.2, a kick of 5 is an impulse of about 1 and gives a speed of 5.
                bodies[i]->ApplyLinearImpulseToCenter(
                    {k.x * bodies[i]->GetMass(), k.y * bodies[i]->GetMass()}, true);
            }
        }
        world.Step(0.02f, 8, 3);
    }
};

void BM_PhysicsStepEngine(benchmark::State& state) {
    // Built before the loop, so making the scene is not timed.
    EngineWorld w;
    for (auto _ : state) w.Step();
    state.counters["bodies"] = static_cast<double>(w.scene->Physics().BodyCount());
}
BENCHMARK(BM_PhysicsStepEngine)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepBareBox2D(benchmark::State& state) {
    BareWorld w;
    for (auto _ : state) w.Step();
    // 300 walls, 100 sensors and 50 boxes make 450.
    state.counters["bodies"] = static_cast<double>(w.world.GetBodyCount());
}
BENCHMARK(BM_PhysicsStepBareBox2D)->Unit(benchmark::kMicrosecond);

// Both worlds stepped alternately in one loop, so the ratio is measured under the same load.
void BM_PhysicsStepEngineOverBox2D(benchmark::State& state) {
    EngineWorld engineWorld;
    BareWorld bareWorld;
    using Clock = std::chrono::steady_clock;
    // The braces matter: a default-initialized duration holds no defined value, and these are
    // summed into.
    Clock::duration engineTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engineWorld.Step();
        // Ends the engine's share and starts Box2D's, so no time falls between the two.
        const auto t1 = Clock::now();
        bareWorld.Step();
        const auto t2 = Clock::now();
        engineTime += t1 - t0;
        bareTime += t2 - t1;
    }
    const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count();
    const double bareUs = std::chrono::duration<double, std::micro>(bareTime).count();
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineUs / n;
    state.counters["box2d_us"] = bareUs / n;
    // A ratio of the totals, not a mean of ratios, so one odd step weighs little: 300 us over 200
    // us gives 1.5.
    state.counters["ratio"] = bareUs > 0 ? engineUs / bareUs : 0.0;
}
BENCHMARK(BM_PhysicsStepEngineOverBox2D)->Unit(benchmark::kMicrosecond);

}  // namespace
