// The key-value store as the game uses it while playing: the growth tick changes three
// counts of a few hundred keys and flushes, twenty times a second. Each iteration is one
// second of play on a real file, through four ways of keeping it:
//
// - WriteBehind: the engine's store; the twenty flushes only record, and the engine
//   commits once (StoreCommitter: at most once a second), a record appended to the
//   recent-changes log, folded into the database now and then;
// - CommitEveryFlush: an SQLite file of the store's table committed at every flush
//   (WAL, synchronous=NORMAL), as the store did before it wrote behind;
// - SqliteSynchronousFull: the same, with synchronous=FULL (an fsync per commit);
// - XmlRewriteWithFsync: the whole store written as a property list to a temporary
//   file, fsynced and renamed over the old one, at every flush.
//
// Each run reports commits_per_second and bytes_per_hour (every byte handed to write(),
// from /proc/self/io, for an hour of play), and ends with the ratios of each peer to
// the write-behind store. Targets: at most 1 commit a second, at most 2 MB an hour.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/StoreBench.h"
#include "engine/base/Value.h"
#include "engine/core/StoreCommitter.h"
#include "engine/platform/Plist.h"
#include "engine/platform/SqliteKeyValueStore.h"

namespace {

constexpr int kKeys = 300;
constexpr int kFlushesPerSecond = 20;
constexpr double kSecondsPerHour = 3600;
const char* const kTickKeys[] = {"current_count", "total_count", "highest_count"};

using store_bench::keyName;
using store_bench::ScratchDirectory;

std::string countText(long long tick) { return std::to_string(tick * 37) + ".500000"; }

// One way of keeping the store; `flush` is called twenty times per second of play,
// `endSecond` once after them.
class Keeper {
public:
    virtual ~Keeper() = default;
    virtual void flush(long long tick) = 0;
    virtual void endSecond() {}
    virtual long long commits() const = 0;
};

void fill(eng::KeyValueStore& store) {
    for (int i = 0; i < kKeys; ++i) store.setStringForKey(keyName(i), countText(i));
    for (const char* key : kTickKeys) store.setStringForKey(key, countText(0));
    store.flush();
    store.commit();
}

// The engine's store and committer.
class WriteBehindKeeper final : public Keeper {
public:
    explicit WriteBehindKeeper(const std::string& path) : _store(path), _committer(&_store) { fill(_store); }
    void flush(long long tick) override {
        for (const char* key : kTickKeys) _store.setStringForKey(key, countText(tick));
        _store.flush();
        _now += 1'000'000 / kFlushesPerSecond;
    }
    void endSecond() override {
        const bool waiting = _store.hasUncommittedChanges();
        _committer.frameEnded(_now);
        if (waiting && !_store.hasUncommittedChanges()) ++_commits;
    }
    long long commits() const override { return _commits; }

private:
    eng::SqliteKeyValueStore _store;
    eng::StoreCommitter _committer;
    int64_t _now = 0;
    long long _commits = 0;
};

// An SQLite file of the store's table, one transaction a flush, with the given
// synchronous setting (NORMAL: the store before it wrote behind).
class SqliteTransactionKeeper final : public Keeper {
public:
    SqliteTransactionKeeper(const std::string& path, const char* synchronous) {
        sqlite3_open(path.c_str(), &_db);
        const std::string setup = std::string("PRAGMA page_size=1024; PRAGMA journal_mode=WAL; PRAGMA synchronous=") +
                                  synchronous +
                                  ";"
                                  "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT "
                                  "NULL) WITHOUT ROWID;";
        sqlite3_exec(_db, setup.c_str(), nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO entries VALUES (?1, 2, ?2)", -1, &_put, nullptr);
        sqlite3_exec(_db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < kKeys; ++i) put(keyName(i), countText(i));
        for (const char* key : kTickKeys) put(key, countText(0));
        sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
    }
    ~SqliteTransactionKeeper() override {
        sqlite3_finalize(_put);
        sqlite3_close(_db);
    }
    void flush(long long tick) override {
        sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const char* key : kTickKeys) put(key, countText(tick));
        sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
        ++_commits;
    }
    long long commits() const override { return _commits; }

private:
    void put(const std::string& key, const std::string& value) {
        sqlite3_bind_text(_put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(_put, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        sqlite3_step(_put);
        sqlite3_reset(_put);
    }

    sqlite3* _db = nullptr;
    sqlite3_stmt* _put = nullptr;
    long long _commits = 0;
};

// The whole store as a property list, rewritten through a temporary file at every flush.
class XmlRewriteKeeper final : public Keeper {
public:
    explicit XmlRewriteKeeper(const std::string& path) : _path(path) {
        for (int i = 0; i < kKeys; ++i) _entries[keyName(i)] = eng::Value(countText(i));
    }
    void flush(long long tick) override {
        for (const char* key : kTickKeys) _entries[key] = eng::Value(countText(tick));
        eng::ValueMap map;
        for (const auto& [key, value] : _entries) map[key] = value;
        const std::string text = eng::writePlist(eng::Value(std::move(map)));
        const std::string temporary = _path + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0) {
            std::abort();
        }
        ::close(fd);
        std::rename(temporary.c_str(), _path.c_str());
        ++_commits;
    }
    long long commits() const override { return _commits; }

private:
    std::string _path;
    std::map<std::string, eng::Value> _entries;
    long long _commits = 0;
};

enum class Way { WriteBehind, CommitEveryFlush, SqliteSynchronousFull, XmlRewriteWithFsync };

std::unique_ptr<Keeper> makeKeeper(Way way, const std::string& path) {
    switch (way) {
    case Way::WriteBehind: return std::make_unique<WriteBehindKeeper>(path);
    case Way::CommitEveryFlush: return std::make_unique<SqliteTransactionKeeper>(path, "NORMAL");
    case Way::SqliteSynchronousFull: return std::make_unique<SqliteTransactionKeeper>(path, "FULL");
    case Way::XmlRewriteWithFsync: return std::make_unique<XmlRewriteKeeper>(path);
    }
    return nullptr;
}

void BM_SecondOfPlay(benchmark::State& state, Way way) {
    ScratchDirectory directory;
    const std::unique_ptr<Keeper> keeper = makeKeeper(way, directory.file("store"));
    long long tick = 0;
    const long long commitsBefore = keeper->commits();
    const long long bytesBefore = store_bench::readProcessIo().written;
    for (auto _ : state) {
        for (int i = 0; i < kFlushesPerSecond; ++i) keeper->flush(++tick);
        keeper->endSecond();
    }
    const double seconds = static_cast<double>(state.iterations());
    state.counters["commits_per_second"] = static_cast<double>(keeper->commits() - commitsBefore) / seconds;
    state.counters["bytes_per_hour"] = static_cast<double>(store_bench::readProcessIo().written - bytesBefore) / seconds * kSecondsPerHour;
}

BENCHMARK_CAPTURE(BM_SecondOfPlay, WriteBehind, Way::WriteBehind)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SecondOfPlay, CommitEveryFlush, Way::CommitEveryFlush)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SecondOfPlay, SqliteSynchronousFull, Way::SqliteSynchronousFull)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_SecondOfPlay, XmlRewriteWithFsync, Way::XmlRewriteWithFsync)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

// The console output, then each peer's time and bytes as multiples of the write-behind store's.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto bytes = run.counters.find("bytes_per_hour");
            _figures[run.benchmark_name()] = {run.GetAdjustedRealTime(),
                                             bytes == run.counters.end() ? 0.0 : static_cast<double>(bytes->second)};
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto base = _figures.find("BM_SecondOfPlay/WriteBehind");
        if (base == _figures.end()) return;
        std::printf("\nAgainst the write-behind store (%.1f us and %.2f MB per hour of play):\n", base->second.time,
                    base->second.bytes / 1e6);
        for (const auto& [name, figure] : _figures) {
            if (name == base->first) continue;
            std::printf("  %-36s %8.1fx the time, %8.1fx the bytes (%.2f MB per hour)\n", name.c_str(),
                        figure.time / base->second.time, figure.bytes / base->second.bytes, figure.bytes / 1e6);
        }
    }

private:
    struct Figure {
        double time;
        double bytes;
    };
    std::map<std::string, Figure> _figures;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
