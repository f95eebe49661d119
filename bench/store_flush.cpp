// The cost of one key-value store commit (flush and commit): a few changed keys out
// of a few hundred, on a real SQLite file. (The engine commits at most once a second;
// store_write_behind measures a second of play as a whole.)
//
// Besides the time, each run reports the bytes the process wrote per commit:
// `written_bytes` counts every byte handed to write() (the recent-changes log's
// records and, amortised, the folds into the database), `disk_bytes` what reached the
// block device (0 on tmpfs). Targets: under 50 us and under 8 KB per commit.

#include <string>

#include <benchmark/benchmark.h>

#include "bench/StoreBench.h"
#include "engine/platform/SqliteKeyValueStore.h"

namespace {

using store_bench::keyName;
using store_bench::ProcessIo;
using store_bench::readProcessIo;
using store_bench::ScratchDirectory;

// 300 keys of the three kinds, in the proportions of the game's state.
void fillStore(eng::KeyValueStore& store, int keys) {
    for (int i = 0; i < keys; ++i) {
        switch (i % 3) {
        case 0: store.setStringForKey(keyName(i), "123456789.000000"); break;
        case 1: store.setIntegerForKey(keyName(i), i); break;
        default: store.setBoolForKey(keyName(i), true); break;
        }
    }
    store.flush();
    store.commit();
}

void BM_CommitSixChangedKeysOfThreeHundred(benchmark::State& state) {
    constexpr int kKeys = 300;
    constexpr int kChanged = 6;
    ScratchDirectory directory;
    eng::SqliteKeyValueStore store(directory.file("store.db"));
    fillStore(store, kKeys);

    long long generation = 0;
    const ProcessIo before = readProcessIo();
    for (auto _ : state) {
        ++generation;
        // Keys spread over the whole table, so that each lands on a page of its own.
        for (int k = 0; k < kChanged; ++k) {
            store.setStringForKey(keyName(k * (kKeys / kChanged)), std::to_string(generation) + ".500000");
        }
        store.flush();
        store.commit();
    }
    const ProcessIo after = readProcessIo();
    state.counters["written_bytes"] =
        benchmark::Counter(static_cast<double>(after.written - before.written), benchmark::Counter::kAvgIterations);
    state.counters["disk_bytes"] =
        benchmark::Counter(static_cast<double>(after.disk - before.disk), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CommitSixChangedKeysOfThreeHundred)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
