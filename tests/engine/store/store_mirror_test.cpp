// The store hands its files to a mirror after every committed change (the web build keeps them
// in IndexedDB): each handed-over copy opens as a whole change, a batch in one copy; a mirror
// that refuses from the start leaves a store that writes nothing, and one that refuses later
// undoes the change it refused and ends saving, as a failed write does.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/store/sqlite_store.h"
#include "engine/store/store_files.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Keeps the bytes of every file it is handed, one snapshot per Keep.
class RecordingMirror final : public StoreMirror {
public:
    using Snapshot = std::map<std::string, std::string>;  // file name -> bytes

    std::string refusal;
    size_t refuseFrom = 1000;  // the first Keep that is refused
    std::vector<Snapshot> kept;
    size_t calls = 0;

    std::string Refusal() const override { return refusal; }
    bool Keep(const std::vector<fs::path>& files) override {
        if (++calls > refuseFrom) {
            refusal = "the quota is used up";
            return false;
        }
        Snapshot snapshot;
        for (const fs::path& file : files) {
            if (fs::exists(file)) {
                snapshot[file.filename().string()] = test_support::ReadBytes(file);
            }
        }
        kept.push_back(std::move(snapshot));
        return true;
    }
};

class StoreMirrorTest : public testing::Test {
protected:
    StoreMirrorTest() { log_.SetEchoToStderr(false); }

    OpenResult Open() { return OpenSqliteStore(dir_.Path(), log_, &mirror_); }

    // The values a snapshot holds, opened as the page would open it at its next start.
    std::vector<std::pair<std::string, int>> Restored(const RecordingMirror::Snapshot& snapshot) {
        const test_support::TempDir restored;
        for (const auto& [name, bytes] : snapshot) {
            std::ofstream(restored.Path() / name, std::ios::binary) << bytes;
        }
        Log log;
        log.SetEchoToStderr(false);
        const OpenResult store = OpenSqliteStore(restored.Path(), log);
        return store ? store->Entries() : std::vector<std::pair<std::string, int>>{};
    }

    bool Logged(const std::string& text) const {
        for (const std::string& line : log_.Lines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    test_support::TempDir dir_;
    Log log_;
    RecordingMirror mirror_;
};

TEST_F(StoreMirrorTest, EveryCommittedChangeIsHandedOverWholeABatchInOneCopy) {
    OpenResult store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("Currency Coins", 10);
    {
        const PreferenceStore::Batch batch(*store);
        store->SetInt("Currency Coins", 20);
        store->SetInt("Currency Crystal", 7);
        // Nothing of an open batch is handed over.
        EXPECT_EQ(mirror_.kept.size(), 1u);
    }
    store->DeleteAll();
    ASSERT_EQ(mirror_.kept.size(), 3u);
    using Rows = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(Restored(mirror_.kept[0]), (Rows{{"Currency Coins", 10}}));
    EXPECT_EQ(Restored(mirror_.kept[1]), (Rows{{"Currency Coins", 20}, {"Currency Crystal", 7}}));
    EXPECT_EQ(Restored(mirror_.kept[2]), Rows{});
    EXPECT_TRUE(store->SavesProgress());
}

TEST_F(StoreMirrorTest, AMirrorRefusedFromTheStartLeavesAStoreThatWritesNothing) {
    mirror_.refusal = "the browser keeps no data for this page";
    OpenResult store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->SavesProgress());
    store->SetInt("Currency Coins", 10);
    EXPECT_EQ(store->GetInt("Currency Coins", 0), 10);  // play goes on
    EXPECT_EQ(mirror_.calls, 0u);
    EXPECT_FALSE(fs::exists(dir_.Path() / SqliteStore::kFileName));
    EXPECT_TRUE(Logged("progress will not be saved this session: the browser keeps no data"));
}

TEST_F(StoreMirrorTest, AChangeTheMirrorRefusesIsUndoneAndSavingEnds) {
    mirror_.refuseFrom = 1;
    OpenResult store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("Currency Coins", 10);
    {
        const PreferenceStore::Batch batch(*store);
        store->SetInt("Currency Coins", 20);
        store->SetInt("Currency Crystal", 7);
    }
    // The copy kept holds the last whole change, and so does the game's.
    EXPECT_EQ(store->GetInt("Currency Coins", 0), 10);
    EXPECT_FALSE(store->HasKey("Currency Crystal"));
    EXPECT_FALSE(store->SavesProgress());
    store->SetInt("Currency Coins", 30);
    EXPECT_EQ(mirror_.calls, 2u);
    EXPECT_TRUE(Logged("the quota is used up"));
    EXPECT_TRUE(Logged("nothing more is saved this session"));
}

}  // namespace
}  // namespace engine
