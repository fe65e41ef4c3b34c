/*
 * Runs small scenes through the physics world and checks motion, contact events and which bodies
 * exist. The fixture builds dynamic balls and static boxes, a Listener component logs the events
 * its object receives, and Frame steps the scene so that these events are delivered. A frame lasts
 * 0.02 s here, one physics step, so expected counts and distances follow from the number of
 * frames. Changes to bodies made between frames count at once, while the contact events they cause
 * arrive with a later frame.
 */
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene_fixture.h"

namespace engine {
namespace {

using testing::SceneTest;

// Counts contact events by the other side's name.
struct Listener : Component {
    void ContactBegin(Collider& other) override { log.push_back("begin " + other.Object().Name()); }
    void ContactStay(Collider& other) override { log.push_back("stay " + other.Object().Name()); }
    void ContactEnd(Collider& other) override { log.push_back("end " + other.Object().Name()); }
    void CollisionBegin(const Collision& c) override {
        log.push_back("hit " + c.other->Object().Name());
        // Overwritten on each hit, so it holds the normal of the latest one.
        normalY = c.normalY;
    }
    // Compares whole entries, so "begin a" does not count "begin ab".
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log) n += e == entry;
        return n;
    }
    std::vector<std::string> log;
    float normalY = 0.0f;
};

class PhysicsTest : public SceneTest {
protected:
    // Gravity is off by default, so a ball stays where a trigger test puts it unless the test asks
    // for a fall.
    SceneObject& Ball(const char* name, Vec2 at, float gravityScale = 0.0f) {
        auto& o = scene->CreateObject(name);
        o.SetPosition(at);
        o.Add<RigidBody>(BodyType::Dynamic).SetGravityScale(gravityScale);
        o.Add<Collider>(Shape::Circle(0.25f));
        return o;
    }
    // Gets no RigidBody, which makes the collider a static one.
    SceneObject& Box(const char* name, Vec2 at, Vec2 size, bool trigger) {
        auto& o = scene->CreateObject(name);
        o.SetPosition(at);
        o.Add<Collider>(Shape::Box(size), trigger);
        return o;
    }
};

TEST_F(PhysicsTest, GravityPullsDynamicBodiesAtMinusNinePointEightOne) {
    auto& ball = Ball("ball", {0, 0}, 1.0f);
    Frames(50);  // one second
    const Vec2 v = ball.Get<RigidBody>()->Velocity();
    EXPECT_NEAR(v.y, -9.81f, 0.05f);
    // Free fall for one second covers 9.81 / 2, about 4.9 units; 4.5 leaves room for the error of
    // stepping.
    EXPECT_LT(ball.Position().y, -4.5f);
    ball.Get<RigidBody>()->SetGravityScale(0.0f);
    // Turning gravity off stops the acceleration but keeps the speed gained so far, so the later
    // velocity must equal this one.
    const float vy = ball.Get<RigidBody>()->Velocity().y;
    Frames(10);
    EXPECT_NEAR(ball.Get<RigidBody>()->Velocity().y, vy, 1e-4);
}

TEST_F(PhysicsTest, ImpulseForceAndDragActOnVelocity) {
    auto& ball = Ball("ball", {0, 0});
    auto& rb = *ball.Get<RigidBody>();
    rb.SetMass(2.0f);
    rb.AddImpulse({4, 0});
    // Read before a frame is stepped, so the impulse must change the velocity at once: 4 / 2 = 2.
    EXPECT_NEAR(rb.Velocity().x, 2.0f, 1e-4) << "impulse / mass";
    rb.SetVelocity({0, 0});
    rb.SetConstantForce({2, 0});
    Frames(50);
    EXPECT_NEAR(rb.Velocity().x, 1.0f, 0.02f) << "a continuous force of 2 on mass 2 for 1 s";
    // The force has to go first: with acceleration 1 and drag 5 the velocity would settle near 0.2
    // instead of fading out.
    rb.SetConstantForce({});
    rb.SetLinearDrag(5.0f);
    Frames(50);
    // Drag 5 for one second leaves about e^-5, or 0.007, of the velocity of 1.
    EXPECT_LT(rb.Velocity().x, 0.01f);
}

TEST_F(PhysicsTest, KinematicBodiesMoveByVelocityAndIgnoreGravity) {
    auto& o = scene->CreateObject("platform");
    auto& rb = o.Add<RigidBody>(BodyType::Kinematic);
    o.Add<Collider>(Shape::Box({1, 1}));
    rb.SetVelocity({1.5f, 0});
    Frames(50);
    EXPECT_NEAR(o.Position().x, 1.5f, 1e-3);
    EXPECT_NEAR(o.Position().y, 0.0f, 1e-6);
}

TEST_F(PhysicsTest, TriggerContactsBeginStayOncePerStepAndEnd) {
    auto& ball = Ball("ball", {0, 0});
    auto& listener = ball.Add<Listener>();
    Box("zone", {0, 0}, {1, 1}, true);
    Frame();
    // The step that begins a contact sends no stay for it, so the four frames after it give
    // exactly four.
    EXPECT_EQ(listener.log, (std::vector<std::string>{"begin zone"}));
    Frames(4);
    EXPECT_EQ(listener.Count("stay zone"), 4) << "once per step while overlapping";
    ball.SetPosition({5, 0});
    Frame();
    EXPECT_EQ(listener.log.back(), "end zone");
    Frames(3);
    // Still 4: neither the step that ended the contact nor those after it add a stay.
    EXPECT_EQ(listener.Count("stay zone"), 4);
}

TEST_F(PhysicsTest, EachColliderPairOfABodyReportsOnceToTheBodyObject) {
    auto& ball = Ball("ball", {0, 0});
    auto& listener = ball.Add<Listener>();
    // The foot has no RigidBody of its own, so its collider joins the ball's body and its events
    // also reach the ball's listener.
    scene->CreateObject("foot", &ball).Add<Collider>(Shape::Box({0.2f, 0.2f}, {0, -0.2f}));
    Box("zone", {0, 0}, {2, 2}, true);
    Frames(2);
    EXPECT_EQ(listener.Count("begin zone"), 2) << "one per collider of the body";
    // Two collider pairs, each with one stay: the first frame begins them and only the second one
    // counts.
    EXPECT_EQ(listener.Count("stay zone"), 2);
    ball.SetPosition({9, 0});
    Frame();
    EXPECT_EQ(listener.Count("end zone"), 2);
    EXPECT_EQ(scene->Physics().ActiveTriggerPairs(), 0u);
}

TEST_F(PhysicsTest, EventsReachTheColliderObjectAndItsBodyObject) {
    auto& ball = Ball("hero", {0, 0});
    auto& bodyListener = ball.Add<Listener>();
    auto& feet = scene->CreateObject("feet", &ball);
    feet.Add<Collider>(Shape::Box({0.3f, 0.1f}), true);
    auto& feetListener = feet.Add<Listener>();
    // Solid on purpose: the ball's own circle touches it too, but that is logged as "hit pad", so
    // the single "begin pad" on the body comes from the feet sensor.
    Box("pad", {0, 0}, {1, 1}, false);
    Frame();
    EXPECT_EQ(feetListener.Count("begin pad"), 1);
    EXPECT_EQ(bodyListener.Count("begin pad"), 1)
        << "the sensor of a child reports to the body's object";
}

TEST_F(PhysicsTest, NoStayAfterDestroyAndDestroyInsideAHandlerIsSafe) {
    // Whichever zone reports first destroys the other one in the same delivery.
    struct Eater : Component {
        void ContactBegin(Collider& other) override {
            ++begins;
            const char* prey = other.Object().Name() == "a" ? "b" : "a";
            // Find returns null once the prey is gone, so a further begin would destroy nothing.
            if (SceneObject* o = GetScene().Find(prey)) GetScene().Destroy(*o);
        }
        int begins = 0;
    };
    auto& hero = Ball("hero", {0, 0});
    auto& eater = hero.Add<Eater>();
    auto& listener = hero.Add<Listener>();
    Box("a", {0, 0}, {0.5f, 0.5f}, true);
    Box("b", {0, 0}, {0.5f, 0.5f}, true);
    Frames(5);
    EXPECT_EQ(eater.begins, 1) << "the destroyed zone's pending begin is never delivered";
    // Which zone reports first is left open, so the stays of both are added up: five frames less
    // the one that began the contact gives 4.
    const int stays = listener.Count("stay a") + listener.Count("stay b");
    EXPECT_EQ(stays, 4) << "the survivor stays once per step, the destroyed one never";
    EXPECT_EQ(scene->Physics().ActiveTriggerPairs(), 1u);
}

TEST_F(PhysicsTest, SolidTouchesRaiseCollisionBeginWithANormalFromTheOther) {
    auto& ball = Ball("ball", {0, 1}, 1.0f);
    auto& listener = ball.Add<Listener>();
    Box("ground", {0, 0}, {4, 1}, false);
    Frames(60);
    EXPECT_EQ(listener.Count("hit ground"), 1);
    EXPECT_GT(listener.normalY, 0.9f) << "points from the ground up to the ball";
    // The ground is 1 high around y = 0, so its top is at 0.5, and the ball's radius of 0.25 puts
    // its centre at 0.75.
    EXPECT_NEAR(ball.Position().y, 0.75f, 0.03f) << "resting on the ground";
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsLeaveTheWorld) {
    auto& ball = Ball("ball", {0, 0});
    auto& listener = ball.Add<Listener>();
    auto& zone = Box("zone", {0, 0}, {1, 1}, true);
    const size_t bodies = scene->Physics().BodyCount();
    Frame();
    zone.Get<Collider>()->SetEnabled(false);
    // The body is gone before another frame runs, but the listener hears of the end only with the
    // next frame.
    EXPECT_EQ(scene->Physics().BodyCount(), bodies - 1);
    Frame();
    EXPECT_EQ(listener.Count("end zone"), 1);
    zone.Get<Collider>()->SetEnabled(true);
    Frame();
    // The ball never moved, so enabling the collider again begins a new contact with the zone
    // already overlapped.
    EXPECT_EQ(listener.Count("begin zone"), 2);
    ball.SetActive(false);
    EXPECT_EQ(scene->Physics().BodyCount(), bodies - 1);
    ball.SetActive(true);
    EXPECT_EQ(scene->Physics().BodyCount(), bodies);
}

TEST_F(PhysicsTest, InactiveTemplateSlotsCostNoBodies) {
    // The recipe switches each slot off after adding its collider, so the count of 1 below also
    // shows that this order leaves no body behind.
    Template wall{"Bottom Wall", [](SceneObject& root) {
                      root.Add<Collider>(Shape::Box({3.6f, 0.3f}));
                      for (int i = 0; i < 7; ++i) {
                          auto& slot = root.GetScene().CreateObject("Thorn", &root);
                          slot.Add<Collider>(Shape::Box({0.3f, 0.3f}), true);
                          slot.SetActive(false);
                      }
                  }};
    auto& clone = scene->Clone(wall, Vec2{0, -3.3f});
    EXPECT_EQ(scene->Physics().BodyCount(), 1u);
    // Wakes one of the seven slots, which adds a single body to that of the wall.
    clone.Children()[0]->SetActive(true);
    EXPECT_EQ(scene->Physics().BodyCount(), 2u);
    scene->Destroy(clone);
    EXPECT_EQ(scene->Physics().BodyCount(), 0u) << "bodies leave the world at the destroy call";
}

TEST_F(PhysicsTest, RemovingABodyLeavesItsCollidersAsStaticOnes) {
    auto& ball = Ball("ball", {0, 0}, 1.0f);
    auto& rb = *ball.Get<RigidBody>();
    rb.Remove();
    Frames(10);
    // With its body still in place the ball would have fallen about 0.2 units in these ten frames.
    EXPECT_NEAR(ball.Position().y, 0.0f, 1e-6);
    EXPECT_TRUE(ball.Get<Collider>()->InWorld());
    // No attached body marks a collider that stands in the world as static.
    EXPECT_EQ(ball.Get<Collider>()->AttachedBody(), nullptr);
}

TEST_F(PhysicsTest, MovingAStaticColliderMovesItsBody) {
    auto& ball = Ball("ball", {5, 0});
    auto& listener = ball.Add<Listener>();
    auto& zone = Box("zone", {0, 0}, {1, 1}, true);
    Frame();
    // The object is moved directly, without a RigidBody, so the collider has to carry the new
    // position into the world by itself.
    zone.SetPosition({5, 0});
    Frame();
    EXPECT_EQ(listener.Count("begin zone"), 1);
}

TEST_F(PhysicsTest, InterpolationBlendsTheLastTwoPhysicsStates) {
    auto& o = scene->CreateObject("mover");
    auto& rb = o.Add<RigidBody>(BodyType::Kinematic);
    rb.SetVelocity({1, 0});
    Frame();
    // Two steps are needed to have two states: at speed 1 they lie at x = 0.02 and 0.04, and a
    // factor of 0.5 gives 0.03.
    Frame();
    EXPECT_NEAR(rb.InterpolatedPosition(0.0f).x, 0.02f, 1e-4);
    EXPECT_NEAR(rb.InterpolatedPosition(0.5f).x, 0.03f, 1e-4);
    EXPECT_NEAR(rb.InterpolatedPosition(1.0f).x, 0.04f, 1e-4);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A part moving inside a kinematic body (a patrolling rider) keeps what it touches touched: its
// shape moves in place, and the overlap only ends when it has really moved off.
TEST_F(PhysicsTest, AChildColliderMovingInAKinematicBodyKeepsItsContacts) {
    auto& ball = Ball("ball", {0.3f, 0});
    auto& listener = ball.Add<Listener>();
    auto& root = scene->CreateObject("rider");
    root.Add<RigidBody>(BodyType::Kinematic);
    auto& part = scene->CreateObject("part", &root);
    part.Add<Collider>(Shape::Box({1, 1}), true);
    Frame();
    ASSERT_EQ(listener.Count("begin part"), 1);
    for (int i = 1; i <= 10; ++i) {
        // Ends at x = 0.3 after ten moves. The box then spans -0.2 to 0.8 and still covers the
        // ball at 0.3, so the contact should last throughout.
        part.SetLocalPosition({0.03f * static_cast<float>(i), 0});
        Frame();
    }
    EXPECT_EQ(listener.Count("begin part"), 1) << "no new begin for a move within the overlap";
    EXPECT_EQ(listener.Count("end part"), 0);
    part.SetLocalPosition({3, 0});
    Frame();
    EXPECT_EQ(listener.Count("end part"), 1) << "the moved shape is where the part is";
    part.SetLocalPosition({0.3f, 0});
    Frames(2);  // the broad phase sees the moved shape at the end of the first step
    EXPECT_EQ(listener.Count("begin part"), 2);
}

}  // namespace
}  // namespace engine
