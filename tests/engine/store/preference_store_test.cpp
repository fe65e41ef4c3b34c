// The behaviour every store shares, run on the in-memory and the SQLite store alike.
#include "engine/store/preference_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// One store under test: the name becomes part of the test name, and the function opens a fresh
// store in the given directory.
struct StoreKind {
    const char* name;
    std::unique_ptr<PreferenceStore> (*open)(const std::filesystem::path& dir, Log& log);
};

std::unique_ptr<PreferenceStore> OpenMemory(const std::filesystem::path&, Log&) {
    return std::make_unique<MemoryStore>();
}

// Turns the SQLite opener's result into the base pointer, so that both kinds fit one function
// type.
std::unique_ptr<PreferenceStore> OpenSqlite(const std::filesystem::path& dir, Log& log) {
    return OpenSqliteStore(dir, log);
}

class PreferenceStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        log_.SetEchoToStderr(false);
        store_ = GetParam().open(dir_.Path(), log_);
        // A failed open ends SetUp() fatally, and the test body, which uses the pointer unchecked,
        // is not run.
        ASSERT_NE(store_, nullptr);
    }

    // Declared first and so destroyed last: the store closes before its directory and log go.
    test_support::TempDir dir_;
    Log log_;
    std::unique_ptr<PreferenceStore> store_;
};

TEST_P(PreferenceStoreTest, MissingKeyGivesDefault) {
    EXPECT_FALSE(store_->HasKey("coins"));
    EXPECT_EQ(store_->GetInt("coins", 17), 17);
}

TEST_P(PreferenceStoreTest, SetOverwritesAndKeepsFullIntRange) {
    store_->SetInt("coins", 5);
    store_->SetInt("coins", -12);
    store_->SetInt("low", INT_MIN);
    store_->SetInt("high", INT_MAX);
    EXPECT_TRUE(store_->HasKey("coins"));
    // The defaults differ from the stored values, so a lost key could not pass for a saved one.
    EXPECT_EQ(store_->GetInt("coins", 0), -12);
    EXPECT_EQ(store_->GetInt("low", 0), INT_MIN);
    EXPECT_EQ(store_->GetInt("high", 0), INT_MAX);
}

TEST_P(PreferenceStoreTest, EntriesAreSortedByKey) {
    store_->SetInt("b", 2);
    store_->SetInt("a", 1);
    store_->SetInt("c", 3);
    // Written as b, a, c, so the order here cannot be the order of writing.
    EXPECT_EQ(store_->Entries(),
              (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}, {"c", 3}}));
}

TEST_P(PreferenceStoreTest, DeleteAllForgetsEveryKey) {
    store_->SetInt("a", 1);
    store_->SetInt("b", 2);
    store_->DeleteAll();
    EXPECT_TRUE(store_->Entries().empty());
    EXPECT_EQ(store_->GetInt("a", -1), -1);
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreTest,
                         testing::Values(StoreKind{"Memory", OpenMemory},
                                         StoreKind{"Sqlite", OpenSqlite}),
                         [](const testing::TestParamInfo<StoreKind>& kind) {
                             // Googletest allows letters, digits and underscores here, and the
                             // names must differ.
                             return std::string(kind.param.name);
                         });

}  // namespace
}  // namespace engine
