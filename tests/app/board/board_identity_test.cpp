// The player's id and display name in the store: the id is made once and kept, the name is
// filtered by the rule the server applies (server/board/names.py) and reads back as stored.
#include "app/board/board_identity.h"

#include <gtest/gtest.h>

#include "engine/store/memory_store.h"

namespace app::board {
namespace {

TEST(BoardIdentityTest, DisplayNamesArePrintableAndBounded) {
    struct Case {
        const char* given;
        const char* shown;
    };
    // The same cases as the server's names test, where they overlap.
    const Case cases[] = {
        {"Ada", "Ada"},
        {"  two   spaces  ", "two spaces"},
        {"tab\tand\nnewline", "tab and newline"},
        {"\x1b[31mred\x1b[0m", "[31mred [0m"},
        {"\xc3\xa9 \xc3\xbc ok", "ok"},
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx"},
        {"fifteen chars x y", "fifteen chars x"},
        {"", ""},
        {"\x7f\x01", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterDisplayName(c.given), c.shown) << c.given;
}

TEST(BoardIdentityTest, TheIdIsMadeOnceAndTheNameReadsBack) {
    engine::MemoryStore store;
    const std::string id = EnsurePlayerId(store, 0x0123456789abcdefull);
    EXPECT_EQ(id, "0123456789abcdef");
    EXPECT_EQ(EnsurePlayerId(store, 42), id);  // kept, not made again
    EXPECT_EQ(EnsurePlayerId(store, 0xffffffff00000001ull), id);
    engine::MemoryStore other;
    EXPECT_EQ(EnsurePlayerId(other, 0xffffffff00000001ull), "ffffffff00000001");

    EXPECT_EQ(StoredDisplayName(store), "");
    for (const char* name : {"Ada", "sixteen chars ok", "a", "ab cd"}) {
        EXPECT_EQ(SetDisplayName(store, name), name);
        EXPECT_EQ(StoredDisplayName(store), name);
    }
    EXPECT_EQ(SetDisplayName(store, "\tLongest name of all time"), "Longest name of");
    EXPECT_EQ(StoredDisplayName(store), "Longest name of");
    // A store written by hand (a byte no name has) reads back filtered.
    store.SetInt("Leaderboard Name 1", static_cast<int>(0x41074200u));
    EXPECT_EQ(StoredDisplayName(store), "A B");
}

}  // namespace
}  // namespace app::board
