#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/store/sqlite_store.h"
#include "support/temp_dir.h"

namespace {

// One committed write of the SQLite store: the cost of every coin or key the game saves.
void BM_StoreSetInt(benchmark::State& state) {
    test_support::TempDir dir;
    engine::Log log;
    log.SetEchoToStderr(false);
    engine::OpenResult store = engine::OpenSqliteStore(dir.Path(), log);
    if (store == nullptr) {
        state.SkipWithError("the store could not be opened");
        return;
    }
    int value = 0;
    for (auto _ : state) store->SetInt("coins", ++value);
}
BENCHMARK(BM_StoreSetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
