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
        seen.push_back(std::string(field) + (set ? "=set" : "=unset") +
                       (need == Need::Required ? "" : "?"));
    }
};

TEST(ReferencesTest, ListsPointersHandlesAndTablesInOrder) {
    int target = 0;
    int* none = nullptr;
    std::array<int*, 2> table{&target, nullptr};
    Listing listing;
    listing.Required("a", &target)
        .Optional("b", none)
        .Required("table", table)
        .Optional("handle", Handle<Component>());
    EXPECT_EQ(listing.seen, (std::vector<std::string>{"a=set", "b=unset?", "table[0]=set",
                                                      "table[1]=unset", "handle=unset?"}));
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
    EXPECT_DEATH(UsesReference(nullptr), "scene reference ref is not wired");
}
#endif

}  // namespace
}  // namespace engine
