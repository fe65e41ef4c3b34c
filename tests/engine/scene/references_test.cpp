/*
 * Checks how a component's references are listed and how a missing one is caught. Listing turns
 * each visit into a line of text, so a test can compare names, set state and need in order.
 */
#include "engine/scene/references.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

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

}  // namespace
}  // namespace engine
