#include "engine/scene/scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene_fixture.h"

namespace engine {
namespace {

using testing::SceneTest;

// Writes every hook it hears into a shared journal; the ticks only when asked, since most tests
// count them instead.
class Probe : public Component {
public:
    Probe(std::vector<std::string>& journal, std::string tag)
        : journal_(journal), tag_(std::move(tag)) {}
    // Deletion leaves its own note, apart from "disable", so a test can tell an object that counts
    // as gone from one whose memory is freed. The journal must therefore outlive the probe.
    ~Probe() override { Note("deleted"); }
    void EarlyStart() override { Note("early"); }
    void Start() override { Note("start"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void PhysicsTick(float) override {
        ++physicsTicks;
        if (noteTicks) Note("physics tick");
    }
    void FrameTick(float) override {
        ++frameTicks;
        if (noteTicks) Note("frame tick");
    }
    void ContactBegin(Collider& other) override { Note("begin " + other.Object().Name()); }
    void ContactStay(Collider& other) override { Note("stay " + other.Object().Name()); }
    void ContactEnd(Collider& other) override { Note("end " + other.Object().Name()); }
    void CollisionBegin(const Collision& c) override { Note("hit " + c.other->Object().Name()); }
    int physicsTicks = 0;
    int frameTicks = 0;
    bool noteTicks = false;

private:
    void Note(const std::string& what) { journal_.push_back(tag_ + ":" + what); }
    std::vector<std::string>& journal_;
    std::string tag_;
};

TEST_F(SceneTest, LifecycleRunsEarlyStartEnableThenStartBeforeTheFirstTick) {
    auto& j = journal;
    auto& o = scene->CreateObject("a");
    auto& p = o.Add<Probe>(j, "a");
    EXPECT_EQ(j, (std::vector<std::string>{"a:early", "a:enable"}));
    Frame();
    EXPECT_EQ(j, (std::vector<std::string>{"a:early", "a:enable", "a:start"}));
    EXPECT_EQ(p.physicsTicks, 1);
    EXPECT_EQ(p.frameTicks, 1);
    o.SetActive(false);
    Frames(3);
    EXPECT_EQ(p.physicsTicks, 1) << "inactive objects get no ticks";
    o.SetActive(true);
    Frame();
    // The second activation adds OnEnable alone: EarlyStart and Start run once in a component's
    // life.
    EXPECT_EQ(
        j, (std::vector<std::string>{"a:early", "a:enable", "a:start", "a:disable", "a:enable"}));
    EXPECT_EQ(p.physicsTicks, 2);
}

TEST_F(SceneTest, AnObjectCreatedInactiveWakesOnlyWhenFirstActivatedAndParentsGateChildren) {
    auto& j = journal;
    auto& parent = scene->CreateObject("parent");
    parent.SetActive(false);
    auto& child = scene->CreateObject("child", &parent);
    child.Add<Probe>(j, "c");
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_TRUE(j.empty());
    parent.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"c:early", "c:enable"}));
    // The child's own switch-off notes "c:disable". Turning the parent off and on must then add
    // nothing; had it woken the child, "c:enable" would be the last entry.
    child.SetActive(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(j.back(), "c:disable") << "a child switched off itself stays off";
}

TEST_F(SceneTest, DisabledComponentGetsNoTicksAndNoStartUntilEnabled) {
    auto& j = journal;
    auto& o = scene->CreateObject("a");
    auto& p = o.Add<Probe>(j, "a");
    // Disabling before the first step runs OnDisable at once and leaves Start pending; it comes in
    // the first step after the component is enabled again.
    p.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(p.physicsTicks, 0);
    EXPECT_EQ(j, (std::vector<std::string>{"a:early", "a:enable", "a:disable"}));
    p.SetEnabled(true);
    Frame();
    EXPECT_EQ(j.back(), "a:start");
    EXPECT_EQ(p.physicsTicks, 1);
}

TEST_F(SceneTest, StepRunsAsManyPhysicsTicksAsElapsedTimeNeedsAndCapsAStall) {
    auto& j = journal;
    auto& p = scene->CreateObject("a").Add<Probe>(j, "a");
    scene->Step(0.05);  // two ticks, 0.01 s left over
    EXPECT_EQ(p.physicsTicks, 2);
    EXPECT_EQ(p.frameTicks, 1);
    // The 0.01 s carried over and this 0.01 s make up one more full tick of 0.02 s. Without the
    // carry the count would stay at 2.
    scene->Step(0.01);
    EXPECT_EQ(p.physicsTicks, 3);
    scene->Step(10.0);  // a stall: capped
    EXPECT_EQ(p.physicsTicks, 3 + Scene::kMaxPhysicsTicksPerStep);
    // A step of no time can run at most one tick, from a remainder. If the cap had kept the rest
    // of the 10 s as a backlog, another full batch would run here.
    scene->Step(0.0);
    EXPECT_LE(p.physicsTicks, 3 + Scene::kMaxPhysicsTicksPerStep + 1)
        << "no spiral after the stall";
}

// One step of two physics ticks, with every kind of event in it: each tick is every physics
// tick, then the physics step, then its contact and collision events; then one frame tick; then
// the delayed calls that fell due; then the deletion of what was destroyed.
TEST_F(SceneTest, OneStepRunsPhysicsTicksStepAndEventsPerTickThenFrameTickThenCallsThenDeletion) {
    // In the first tick of the step it moves the hero into the zone, in the second onto the
    // crate as well (still in the zone): only the physics step after the ticks can find those
    // touches, so an event before the next tick's ticks shows the step came between them.
    struct Mover : Component {
        // Tick 1 falls in the Frame() that runs the starts, so ticks 2 and 3 are the two ticks of
        // the measured step.
        void PhysicsTick(float) override {
            ++ticks;
            if (ticks == 2) Object().SetPosition({0.0f, 0.0f});
            if (ticks == 3) Object().SetPosition({0.5f, 0.0f});
        }
        int ticks = 0;
    };
    auto& j = journal;
    auto& hero = scene->CreateObject("hero");
    hero.SetPosition({-10.0f, 0.0f});
    hero.Add<RigidBody>(BodyType::Dynamic).SetGravityScale(0.0f);
    hero.Add<Collider>(Shape::Circle(0.25f));
    auto& heroProbe = hero.Add<Probe>(j, "hero");
    hero.Add<Mover>();
    auto& other = scene->CreateObject("other");
    auto& otherProbe = other.Add<Probe>(j, "other");
    // Added with true, the zone reaches the hero as begin and stay events; the crate, added
    // without it, reaches it as a collision.
    scene->CreateObject("zone").Add<Collider>(Shape::Box({3.0f, 3.0f}), true);
    auto& crate = scene->CreateObject("crate");
    crate.SetPosition({1.0f, 0.0f});
    crate.Add<Collider>(Shape::Box({0.5f, 0.5f}));
    Frame();  // the starts, away from everything
    // Falls due at the end of the measured step. Destroying the other object from inside the call
    // shows that deletion comes after the delayed calls, since it is deleted in that same step.
    otherProbe.CallLater(2 * Scene::kPhysicsStep, [&] {
        j.push_back("delayed call");
        scene->Destroy(other);
    });
    heroProbe.noteTicks = otherProbe.noteTicks = true;
    j.clear();

    scene->Step(2 * Scene::kPhysicsStep);
    EXPECT_EQ(
        j, (std::vector<std::string>{"hero:physics tick", "other:physics tick", "hero:begin zone",
                                     "hero:physics tick", "other:physics tick", "hero:hit crate",
                                     "hero:stay zone", "hero:frame tick", "other:frame tick",
                                     "delayed call", "other:disable", "other:deleted"}));
}

// A class's one instance is the scene's: a second scene alive beside the first has its own, each
// class has its slot, and the slot reads as empty once its holder is destroyed.
TEST_F(SceneTest, EachSceneKeepsItsOwnInstanceOfAClassUntilTheHolderIsDestroyed) {
    Scene other(SceneServices{&log, &store, nullptr});
    auto& mine = scene->CreateObject("Mine").Add<Probe>(journal, "mine");
    auto& theirs = other.CreateObject("Theirs").Add<Probe>(journal, "theirs");
    EXPECT_EQ(scene->InstanceOf<Probe>(), nullptr);
    scene->SetInstanceOf(mine);
    EXPECT_EQ(scene->InstanceOf<Probe>(), &mine);
    EXPECT_EQ(other.InstanceOf<Probe>(), nullptr) << "a new scene starts without";
    other.SetInstanceOf(theirs);
    EXPECT_EQ(scene->InstanceOf<Probe>(), &mine);
    EXPECT_EQ(other.InstanceOf<Probe>(), &theirs);
    EXPECT_EQ(scene->InstanceOf<Component>(), nullptr) << "one slot per class";
    scene->Destroy(mine.Object());
    EXPECT_EQ(scene->InstanceOf<Probe>(), nullptr);
    EXPECT_EQ(other.InstanceOf<Probe>(), &theirs);
}

TEST_F(SceneTest, ClonesAreNamedAfterTheirTemplateAndWakeAtTheirFinalPlace) {
    struct WhereAmI : Component {
        void EarlyStart() override { seen = Object().Position(); }
        Vec2 seen;
    };
    Template t{"Thorn", [](SceneObject& root) {
                   root.Add<WhereAmI>();
                   root.GetScene().CreateObject("Spike", &root).SetLocalPosition({0, 1});
               }};
    auto& floor = scene->CreateObject("Floor");
    floor.SetPosition({10, -33});
    // The position is a world position even with a parent: taken as local to the floor it would
    // give (22, -66).
    auto& clone = scene->Clone(t, Vec2{12, -33}, &floor);
    EXPECT_EQ(clone.Name(), "Thorn(Clone)");
    EXPECT_EQ(clone.Parent(), &floor);
    EXPECT_EQ(clone.Get<WhereAmI>()->seen, (Vec2{12, -33}));
    EXPECT_EQ(clone.FindChild("Spike")->Position(), (Vec2{12, -32}));
    EXPECT_EQ(scene->Clone(t).Name(), "Thorn(Clone)") << "a clone of a template, not of a clone";
}

TEST_F(SceneTest, ASlotIsBuiltWhenFirstSwitchedOnAndItsHooksSeeItWhole) {
    auto& j = journal;
    // The recipe notes what it built; no hook may come before that.
    auto recipe = std::make_shared<const Recipe>([&j](SceneObject& slot) {
        slot.Add<Probe>(j, "slot");
        slot.GetScene().CreateObject("Spike", &slot).Add<Probe>(j, "spike");
        slot.Add<Collider>(Shape::Box({1.0f, 1.0f}), true);
        // Counts the slot's own Probe and Collider, not the spike's Probe. As the last thing the
        // recipe does, this note must come ahead of the hook notes, which shows that the hooks
        // wait until the whole slot is there.
        j.push_back("built with " + std::to_string(slot.Components().size()));
    });
    Template wall{"Wall", [recipe](SceneObject& root) {
                      for (const char* name : {"Slot 1", "Slot 2", "Slot 3"}) {
                          SceneObject& slot = root.GetScene().CreateObject(name, &root);
                          slot.SetActive(false);
                          slot.BuildWhenSwitchedOn(recipe);
                      }
                  }};
    SceneObject& clone = scene->Clone(wall);
    SceneObject& first = *clone.FindChild("Slot 1");
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(first.Components().empty()) << "a slot is only its name and place";
    EXPECT_TRUE(first.BuildPending());
    first.SetActive(true);
    const std::vector<std::string> built{"built with 2", "slot:early", "slot:enable", "spike:early",
                                         "spike:enable"};
    EXPECT_EQ(j, built);
    EXPECT_FALSE(first.BuildPending());
    EXPECT_TRUE(first.Get<Collider>()->InWorld());
    first.SetActive(false);
    // Drops the disable notes, so what follows comes from switching on again: two enables, no new
    // build and no EarlyStart.
    j.clear();
    first.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"slot:enable", "spike:enable"})) << "built once";
    // Switched on under a switched-off parent: built at once, its hooks wait for the parent.
    SceneObject& second = *clone.FindChild("Slot 2");
    clone.SetActive(false);
    j.clear();
    second.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"built with 2"}));
    EXPECT_FALSE(second.Get<Collider>()->InWorld());
    j.clear();
    clone.SetActive(true);
    // The first two entries are Slot 1, which had woken before and is just enabled. The other four
    // are Slot 2, built earlier but waking for the first time, so EarlyStart comes before
    // OnEnable. Slot 3 is still off and silent.
    EXPECT_EQ(j, (std::vector<std::string>{"slot:enable", "spike:enable", "slot:early",
                                           "slot:enable", "spike:early", "spike:enable"}));
    SceneObject& third = *clone.FindChild("Slot 3");
    scene->Destroy(third);
    // The reference is still good here, because deletion waits for the end of a step.
    third.SetActive(true);
    EXPECT_TRUE(third.Components().empty()) << "a destroyed slot is never built";
}

TEST_F(SceneTest, DestroyIsDeferredButTheObjectCountsAsGoneAtOnce) {
    auto& j = journal;
    auto& parent = scene->CreateObject("parent");
    auto& child = scene->CreateObject("child", &parent);
    auto& p = child.Add<Probe>(j, "c");
    ObjectHandle parentHandle = HandleTo(&parent);
    Handle<Probe> probeHandle = HandleTo(&p);
    const size_t before = scene->ObjectCount();
    scene->Destroy(parent);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(probeHandle) << "destroying a parent destroys its children";
    EXPECT_EQ(j.back(), "c:disable");
    EXPECT_EQ(scene->ObjectCount(), before) << "still held until the end of the step";
    EXPECT_EQ(scene->Find("child"), nullptr);
    // Ticks physics without the deletion that ends a step, so `p` can still be read. After the
    // Frame() below it must not be touched.
    scene->PhysicsTickOnce();
    EXPECT_EQ(p.physicsTicks, 0) << "no ticks once destroyed";
    Frame();
    EXPECT_EQ(scene->ObjectCount(), before - 2);
}

// A step that destroys a great many objects takes them all out of the scene at its end but
// leaves deleting the big subtrees to the steps after it.
TEST_F(SceneTest, ABigDestroyedSubtreeLeavesAtOnceAndIsDeletedInALaterStep) {
    auto& j = journal;
    auto& region = scene->CreateObject("region");
    for (int i = 0; i < 300; ++i) scene->CreateObject("piece", &region).Add<Probe>(j, "piece");
    auto& arrow = scene->CreateObject("arrow");
    arrow.Add<Probe>(j, "arrow");
    Frame();
    const size_t before = scene->ObjectCount();
    scene->Destroy(region);
    scene->Destroy(arrow);
    j.clear();
    Frame();
    // 302 is 300 pieces, their region and the arrow. The count drops at the end of this step, yet
    // the pieces' destructors run in the next one.
    EXPECT_EQ(scene->ObjectCount(), before - 302);
    EXPECT_TRUE(scene->Roots().empty());
    EXPECT_EQ(std::count(j.begin(), j.end(), "arrow:deleted"), 1) << "a small one goes at once";
    EXPECT_EQ(std::count(j.begin(), j.end(), "piece:deleted"), 0);
    Frame();
    EXPECT_EQ(std::count(j.begin(), j.end(), "piece:deleted"), 300);
}

TEST_F(SceneTest, DestroyAfterDelayWaitsThatManySeconds) {
    auto& o = scene->CreateObject("arrow");
    ObjectHandle h = HandleTo(&o);
    // 0.5 s is 25 ticks of 0.02 s: after 24 the arrow is still there, and 26 leave one tick to
    // spare for rounding.
    scene->Destroy(o, 0.5f);
    Frames(24);  // 0.48 s
    EXPECT_TRUE(h);
    Frames(2);
    EXPECT_FALSE(h);
}

TEST_F(SceneTest, DelayedCallsRunInDueOrderAndNotAfterTheirObjectIsDestroyed) {
    struct Caller : Component {};
    std::vector<int> ran;
    auto& a = scene->CreateObject("a").Add<Caller>();
    auto& b = scene->CreateObject("b").Add<Caller>();
    // Queued before the 0.04 s call but due after it, so the result {1, 2} follows the due times,
    // not the order of queueing.
    a.CallLater(0.1f, [&] { ran.push_back(2); });
    a.CallLater(0.04f, [&] { ran.push_back(1); });
    b.CallLater(0.06f, [&] { ran.push_back(99); });
    scene->Destroy(b.Object());
    Frames(10);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    a.CallLater(0.0f, [&] { ran.push_back(3); });
    a.CancelCalls();
    a.CallLater(0.02f, [&] { ran.push_back(4); });
    Frames(2);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4}));
}

TEST_F(SceneTest, ACallMadeFromADelayedCallWaitsForTheNextStep) {
    struct Caller : Component {};
    auto& a = scene->CreateObject("a").Add<Caller>();
    int count = 0;
    // It queues itself again with no delay. If a step also took calls queued while it runs them,
    // the first Frame() would never return. The function is captured by reference, so it has to
    // stay in scope while the scene steps.
    std::function<void()> again = [&] {
        ++count;
        a.CallLater(0.0f, again);
    };
    a.CallLater(0.0f, again);
    Frame();
    EXPECT_EQ(count, 1);
    Frame();
    EXPECT_EQ(count, 2);
}

TEST_F(SceneTest, TransformsComposeThroughTheHierarchy) {
    auto& parent = scene->CreateObject("p");
    parent.SetPosition({1, 2});
    parent.SetLocalScale({2, 2});
    parent.SetLocalRotation(90);
    auto& child = scene->CreateObject("c", &parent);
    // Scale, then rotate, then move: (1, 0) becomes (2, 0), turned by 90 degrees (0, 2), and with
    // the parent's (1, 2) added (1, 4).
    child.SetLocalPosition({1, 0});
    EXPECT_NEAR(child.Position().x, 1.0f, 1e-5);
    EXPECT_NEAR(child.Position().y, 4.0f, 1e-5);
    child.SetPosition({0, 0});
    EXPECT_NEAR(child.Position().x, 0.0f, 1e-5);
    EXPECT_NEAR(child.Position().y, 0.0f, 1e-5);
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().x, 0.0f, 1e-5) << "re-parenting keeps the world position";
    EXPECT_EQ(scene->Roots().size(), 2u);
}

TEST_F(SceneTest, ComponentsAddedOrDestroyedDuringATickAreSafe) {
    struct Spawner : Component {
        void PhysicsTick(float) override {
            // Each tick adds an object and destroys the ticking one, so the scene's contents
            // change in the middle of a tick. The new object stays and the old one goes at the end
            // of the step, leaving one after each of the five frames.
            auto& o = GetScene().CreateObject("spawned");
            o.Add<Spawner>();
            GetScene().Destroy(Object());
        }
    };
    scene->CreateObject("first").Add<Spawner>();
    Frames(5);
    EXPECT_EQ(scene->ObjectCount(), 1u);
    EXPECT_NE(scene->Find("spawned"), nullptr);
}

}  // namespace
}  // namespace engine
