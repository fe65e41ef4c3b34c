#include "engine/scene/references.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene_fixture.h"

namespace engine {
namespace {

class Listing : public References {
public:
    std::vector<std::string> seen;

protected:
    void Visit(std::string_view field, bool set, Need need) override {
        // A question mark marks an optional reference, so a required one that is missing reads
        // "=unset" alone.
        seen.push_back(std::string(field) + (set ? "=set" : "=unset") +
                       (need == Need::Required ? "" : "?"));
    }
};

TEST(ReferencesTest, ListsPointersHandlesAndTablesInOrder) {
    int target = 0;
    int* none = nullptr;
    std::array<int*, 2> table{&target, nullptr};
    Listing listing;
    // The calls chain, and the order of the chain is the order of the visits.
    listing.Required("a", &target)
        .Optional("b", none)
        .Required("table", table)
        .Optional("handle", Handle<Component>());
    EXPECT_EQ(listing.seen, (std::vector<std::string>{"a=set", "b=unset?", "table[0]=set",
                                                      "table[1]=unset", "handle=unset?"}));
}

TEST(ReferencesTest, ATemplateIsSetWhenItHasARecipe) {
    // The second template has a name but an empty recipe, so it counts as unset.
    const std::array<Template, 2> templates{Template{"a", [](SceneObject&) {}}, Template{"b", {}}};
    Listing listing;
    listing.Required("templates", templates).Optional("none", Template{});
    EXPECT_EQ(listing.seen,
              (std::vector<std::string>{"templates[0]=set", "templates[1]=unset", "none=unset?"}));
}

TEST(ReferencesTest, AListIsVisitedEntryByEntry) {
    int target = 0;
    const std::vector<int*> list{nullptr, &target};
    Listing listing;
    // An empty list gives no visit even when it is required, so it leaves no line in the result.
    listing.Optional("list", list).Required("empty", std::vector<int*>{});
    EXPECT_EQ(listing.seen, (std::vector<std::string>{"list[0]=unset?", "list[1]=set?"}));
}

int UsesReference(const int* ref) {
    REQUIRE_REF_OR(ref, -1);
    return *ref;
}

TEST(ReferencesTest, AWiredReferencePassesThrough) {
    const int value = 4;
    EXPECT_EQ(UsesReference(&value), 4);
}

#ifndef NDEBUG
TEST(ReferencesDeathTest, AMissingRequiredReferenceStopsTheDebugBuild) {
    // The message holds the parameter's name, so renaming ref in UsesReference breaks the match.
    EXPECT_DEATH(UsesReference(nullptr), "scene reference ref is not wired");
}
#endif

// A component with one required reference, and a scene to check.
class Needy final : public Component {
public:
    Required<SceneObject*> target{this, "target"};
};

// Two entries of a table of groups: a required and an optional field each.
struct Pair : ReferenceGroup {
    using ReferenceGroup::ReferenceGroup;
    Required<SceneObject*> left{this, "left"};
    Optional<SceneObject*> right{this, "Right"};
};

// The check stops at a required field left unset, not at an optional one.
class OnlyOptional final : public Component {
public:
    Optional<SceneObject*> target{this, "target"};
};

// Clones its template at its next physics tick; wires the clone's Needy, or switches its part
// off, when asked to.
class Maker final : public Component {
public:
    explicit Maker(const Template& piece) : piece_(piece) {}
    bool wire = false;
    bool switchOff = false;
    SceneObject* made = nullptr;
    void PhysicsTick(float) override {
        if (made) return;
        made = &GetScene().Clone(piece_);
        SceneObject& part = *made->FindChild("part");
        if (wire) part.Get<Needy>()->target = &Object();
        if (switchOff) part.SetActive(false);
    }

private:
    const Template& piece_;
};

class SceneCheckTest : public testing::SceneTest {
protected:
    // The assembled scene: a root with one wired component, checked from now on, and a maker
    // that clones the template in the next step, wired or not.
    void Assemble(std::span<const std::string_view> unbuilt = {}) {
        game = &scene->CreateObject("Game");
        scene->CreateObject("Holder", game).Add<Needy>().target = game;
        maker = &game->Add<Maker>(needyTemplate);
        scene->CheckReferencesFromNowOn(*game, unbuilt);
    }
    Needy& NeedyOf(SceneObject& clone) { return *clone.FindChild("part")->Get<Needy>(); }

    SceneObject* game = nullptr;
    Maker* maker = nullptr;
    // A template whose clone carries an unset Needy on its child "part".
    const Template needyTemplate{"Needy piece", [](SceneObject& root) {
                                     root.GetScene().CreateObject("part", &root).Add<Needy>();
                                 }};
};

// Every kind of field, reported by its declaration alone.
class EveryKind final : public Component {
public:
    Required<SceneObject*> pointer{this, "pointer"};
    Optional<SceneObject*> maybe{this, "maybe"};
    Required<Handle<Component>> handle{this, "handle"};
    Required<Template> piece{this, "piece"};
    Required<std::array<SceneObject*, 2>> table{this, "table"};
    Required<std::array<SceneObject*, 2>> counted{this, "counted", NumberFromOne};
    Optional<std::vector<Handle<Component>>> list{this, "list"};
    std::array<Pair, 2> pairs =
        Groups<Pair, 2>(this, [](std::size_t i) { return "pair" + std::to_string(i + 1) + "_"; });
};

TEST_F(SceneCheckTest, AComponentReportsEveryFieldItDeclaresInOrder) {
    SceneObject& object = scene->CreateObject("Holder");
    EveryKind& every = object.Add<EveryKind>();
    Listing unset;
    every.VisitReferences(unset);
    EXPECT_EQ(unset.seen,
              (std::vector<std::string>{
                  "pointer=unset", "maybe=unset?", "handle=unset", "piece=unset", "table[0]=unset",
                  "table[1]=unset", "counted[1]=unset", "counted[2]=unset", "pair1_left=unset",
                  "pair1_Right=unset?", "pair2_left=unset", "pair2_Right=unset?"}));

    // The fields read like what they hold.
    every.pointer = &object;
    every.handle = HandleTo(&object.Add<Needy>());
    every.piece = Template{"piece", [](SceneObject&) {}};
    every.table[1] = &object;
    every.counted = {&object, &object};
    every.list.push_back(every.handle);
    every.list.emplace_back();
    every.pairs[1].left = every.pointer;
    EXPECT_EQ(every.pointer->Name(), "Holder");
    EXPECT_FALSE(every.maybe);
    EXPECT_EQ(every.piece.name, "piece");
    Listing set;
    every.VisitReferences(set);
    EXPECT_EQ(set.seen, (std::vector<std::string>{
                            "pointer=set", "maybe=unset?", "handle=set", "piece=set",
                            "table[0]=unset", "table[1]=set", "counted[1]=set", "counted[2]=set",
                            "list[0]=set?", "list[1]=unset?", "pair1_left=unset",
                            "pair1_Right=unset?", "pair2_left=set", "pair2_Right=unset?"}));
}

TEST_F(SceneCheckTest, TheWalkNamesTheObjectPathTheComponentAndTheField) {
    SceneObject& root = scene->CreateObject("Game");
    scene->CreateObject("Holder", &root).Add<Needy>().target = &root;
    scene->CreateObject("Empty", &root).Add<Needy>();
    std::vector<std::string> seen;
    WalkReferences(root, [&seen](const ReferenceSite& site) {
        seen.push_back(ObjectPath(site.object) + " " + ComponentName(site.component) + "." +
                       std::string(site.field) + (site.set ? "=set" : "=unset"));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Game/Holder Needy.target=set",
                                              "Game/Empty Needy.target=unset"}));
}

TEST_F(SceneCheckTest, ACloneWiredRightAfterCloningRuns) {
    Assemble();
    maker->wire = true;
    Frames(3);
    ASSERT_NE(maker->made, nullptr);
    EXPECT_EQ(NeedyOf(*maker->made).target, game);
}

TEST_F(SceneCheckTest, AnUnbuiltReferenceIsLeftUnsetOnPurpose) {
    static constexpr std::array<std::string_view, 1> kUnbuilt{"Needy.target"};
    Assemble(kUnbuilt);
    Frames(3);
    ASSERT_NE(maker->made, nullptr);
    EXPECT_EQ(NeedyOf(*maker->made).target, nullptr);
}

// A bare scene checks nothing, and neither does a test that builds a piece by hand between two
// steps of the assembled one.
TEST_F(SceneCheckTest, PiecesBuiltOutsideTheGamesStepsAreNotChecked) {
    SceneObject& bare = scene->Clone(needyTemplate);
    Frames(2);
    Assemble();
    maker->made = &bare;
    SceneObject& byHand = scene->Clone(needyTemplate);
    Frames(2);
    EXPECT_EQ(NeedyOf(bare).target, nullptr);
    EXPECT_EQ(NeedyOf(byHand).target, nullptr);
}

TEST_F(SceneCheckTest, RequireGivesTheSiblingTheDataPutsThere) {
    SceneObject& holder = scene->CreateObject("Holder");
    Needy& needy = holder.Add<Needy>();
    EXPECT_EQ(holder.Require<Needy>(), &needy);
}

#ifndef NDEBUG
TEST_F(SceneCheckTest, AMissingRequiredSiblingStopsTheDebugBuild) {
    SceneObject& root = scene->CreateObject("Game");
    SceneObject& holder = scene->CreateObject("Holder", &root);
    EXPECT_DEATH(holder.Require<Needy>(),
                 "fatal: scene reference Needy of Game/Holder is not wired \\(.*references_test");
}

TEST_F(SceneCheckTest, AnUnsetRequiredReferenceOfTheAssembledSceneStopsTheDebugBuild) {
    SceneObject& root = scene->CreateObject("Game");
    SceneObject& holder = scene->CreateObject("Holder", &root);
    holder.Add<OnlyOptional>();
    CheckReferencesWired(root, {});
    holder.Add<Needy>();
    EXPECT_DEATH(scene->CheckReferencesFromNowOn(root, {}),
                 "fatal: scene reference Needy.target of Game/Holder is not wired");
}

TEST_F(SceneCheckTest, ACloneLeftUnwiredStopsTheDebugBuildAtItsFirstStart) {
    Assemble();
    EXPECT_DEATH(Frames(2),
                 "fatal: scene reference Needy.target of Needy piece.Clone./part is not wired");
}

TEST_F(SceneCheckTest, ASwitchedOffPartIsCheckedWhenItFirstStarts) {
    Assemble();
    maker->switchOff = true;
    Frames(3);
    ASSERT_NE(maker->made, nullptr);
    maker->made->FindChild("part")->SetActive(true);
    EXPECT_DEATH(Frame(), "fatal: scene reference Needy.target of Needy piece.Clone./part");
}
#endif

}  // namespace
}  // namespace engine
