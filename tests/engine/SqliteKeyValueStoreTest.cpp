#include "engine/platform/SqliteKeyValueStore.h"

#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/base/LogRecorder.h"
#include "tests/engine/ScratchDirectory.h"

namespace {

using eng::SqliteKeyValueStore;

// A second, raw connection to the database, to look at or change it behind the
// store's back.
class RawConnection {
public:
    explicit RawConnection(const std::string& path) { sqlite3_open(path.c_str(), &_db); }
    ~RawConnection() { sqlite3_close(_db); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    int exec(const std::string& sql) { return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr); }

private:
    sqlite3* _db = nullptr;
};

class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    std::string path() const { return directory.file("store.db"); }
    test::ScratchDirectory directory;
};

TEST_F(SqliteKeyValueStoreTest, EveryKindReadsBackAfterReopening) {
    const std::string withNul("a\0b", 3);
    {
        SqliteKeyValueStore store(path());
        EXPECT_TRUE(store.isPersistent());
        store.setBoolForKey("tutorial_end", true);
        store.setBoolForKey("raid_now", false);
        store.setIntegerForKey("max", INT_MAX);
        store.setIntegerForKey("min", INT_MIN);
        store.setIntegerForKey("zero", 0);
        store.setStringForKey("current_count", "123456789012345678");
        store.setStringForKey("empty", "");
        store.setStringForKey("japanese", "ローカル通知予約 𥝱");
        store.setStringForKey("nul", withNul);
        store.setStringForKey("ダイアログ", "key in Japanese");
        store.flush();
    }
    SqliteKeyValueStore store(path());
    EXPECT_EQ(store.find("tutorial_end"), eng::KeyValueStore::Entry(true));
    EXPECT_EQ(store.find("raid_now"), eng::KeyValueStore::Entry(false));
    EXPECT_EQ(store.find("max"), eng::KeyValueStore::Entry(int32_t{INT_MAX}));
    EXPECT_EQ(store.find("min"), eng::KeyValueStore::Entry(int32_t{INT_MIN}));
    EXPECT_EQ(store.find("zero"), eng::KeyValueStore::Entry(int32_t{0}));
    EXPECT_EQ(store.getStringForKey("current_count"), "123456789012345678");
    EXPECT_EQ(store.find("empty"), eng::KeyValueStore::Entry(std::string()));
    EXPECT_EQ(store.getStringForKey("japanese"), "ローカル通知予約 𥝱");
    EXPECT_EQ(store.getStringForKey("nul"), withNul);
    EXPECT_EQ(store.getStringForKey("ダイアログ"), "key in Japanese");
    EXPECT_EQ(store.keys().size(), 10u);
    EXPECT_FALSE(store.hasUnflushedChanges());
}

TEST_F(SqliteKeyValueStoreTest, OnlyFlushedChangesAreSaved) {
    {
        SqliteKeyValueStore store(path());
        store.setIntegerForKey("flushed", 1);
        store.flush();
        store.setIntegerForKey("flushed", 2);
        store.setIntegerForKey("never_flushed", 3);
    }
    SqliteKeyValueStore store(path());
    EXPECT_EQ(store.getIntegerForKey("flushed"), 1);
    EXPECT_FALSE(store.find("never_flushed"));
}

TEST_F(SqliteKeyValueStoreTest, AFlushRewritesOnlyTheKeysChangedSinceTheLastOne) {
    {
        SqliteKeyValueStore store(path());
        store.setStringForKey("untouched", "original");
        store.setStringForKey("changed", "original");
        store.flush();
        // Someone else edits both rows; the store's next flush must leave "untouched" alone.
        RawConnection raw(path());
        ASSERT_EQ(raw.exec("UPDATE entries SET value = 'edited elsewhere'"), SQLITE_OK);
        store.setStringForKey("changed", "new");
        store.setStringForKey("added", "new");
        store.flush();
    }
    SqliteKeyValueStore store(path());
    EXPECT_EQ(store.getStringForKey("untouched"), "edited elsewhere");
    EXPECT_EQ(store.getStringForKey("changed"), "new");
    EXPECT_EQ(store.getStringForKey("added"), "new");
}

TEST_F(SqliteKeyValueStoreTest, PointsAreSavedAtOnceWithoutAFlush) {
    {
        SqliteKeyValueStore store(path());
        store.setPoint("point", 120);
        store.setPoint("upitem03", 2);
        store.setPoint("point", 90);
        store.setIntegerForKey("point", 7);  // the point table is not the key table
    }
    SqliteKeyValueStore store(path());
    EXPECT_EQ(store.getPoint("point"), 90);
    EXPECT_EQ(store.getPoint("upitem03"), 2);
    EXPECT_EQ(store.getPoint("upitem01"), 0);
    EXPECT_FALSE(store.find("point"));
}

// Damage that a store must recognise; each case turns a healthy file into a bad one.
struct Damage {
    const char* name;
    void (*apply)(const std::string& path);
};

void overwrite(const std::string& path, std::streamoff offset, const std::string& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const Damage kDamages[] = {
    {"not a database", [](const std::string& path) { std::ofstream(path, std::ios::binary) << std::string(5000, 'x'); }},
    {"header overwritten", [](const std::string& path) { overwrite(path, 0, "not SQLite at all"); }},
    {"file cut short", [](const std::string& path) { std::filesystem::resize_file(path, 1500); }},
    {"table page overwritten", [](const std::string& path) { overwrite(path, 1024, std::string(1024, '\xA5')); }},
    {"schema of another program",
     [](const std::string& path) {
         std::filesystem::remove(path);
         RawConnection raw(path);
         raw.exec("CREATE TABLE entries (name TEXT, payload BLOB)");
     }},
};

TEST_F(SqliteKeyValueStoreTest, ADamagedFileIsMovedAsideAndKeptAndTheStoreStartsEmpty) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        {
            SqliteKeyValueStore store(path());
            for (int i = 0; i < 50; ++i) store.setStringForKey("key" + std::to_string(i), std::string(40, 'v'));
            store.flush();
        }
        damage.apply(path());
        const std::string damagedBytes = test::readFile(path());
        // A copy moved aside earlier is never overwritten.
        const std::string earlier = path() + ".damaged-1";
        std::ofstream(earlier) << "an earlier copy";

        eng::LogRecorder log;
        {
            SqliteKeyValueStore store(path());
            EXPECT_TRUE(store.isPersistent());
            EXPECT_TRUE(store.keys().empty());
            store.setIntegerForKey("fresh", 1);
            store.flush();
        }
        const std::vector<std::string> lines = log.messages();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("damaged"), std::string::npos) << lines[0];
        EXPECT_EQ(test::readFile(earlier), "an earlier copy");
        EXPECT_TRUE(test::readFile(path() + ".damaged-2") == damagedBytes) << "the moved file was changed";
        EXPECT_EQ(SqliteKeyValueStore(path()).getIntegerForKey("fresh"), 1);

        std::filesystem::remove_all(directory.path());
        std::filesystem::create_directories(directory.path());
    }
}

TEST_F(SqliteKeyValueStoreTest, WithoutAUsableFileTheStoreWorksInMemoryAndSaysSo) {
    eng::LogRecorder log;
    SqliteKeyValueStore store(directory.file("missing/dir/store.db"));
    EXPECT_FALSE(store.isPersistent());
    store.setIntegerForKey("a", 1);
    store.flush();
    store.setPoint("point", 3);
    EXPECT_EQ(store.getIntegerForKey("a"), 1);
    EXPECT_EQ(store.getPoint("point"), 3);
    EXPECT_TRUE(store.hasUnflushedChanges());
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_NE(log.messages()[0].find("memory only"), std::string::npos);
}

TEST_F(SqliteKeyValueStoreTest, OpenAndFlushWaitForAnotherWritersLock) {
    { SqliteKeyValueStore(path()).setPoint("point", 1); }
    RawConnection writer(path());
    ASSERT_EQ(writer.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writer.exec("COMMIT");
    });
    {
        eng::LogRecorder log;
        SqliteKeyValueStore store(path());
        store.setIntegerForKey("a", 1);
        store.flush();
        EXPECT_FALSE(store.hasUnflushedChanges());
        EXPECT_TRUE(log.messages().empty());
    }
    release.join();
    EXPECT_EQ(SqliteKeyValueStore(path()).getIntegerForKey("a"), 1);
}

// Runs `body` in a child process that is killed with SIGKILL once it has written a
// byte to the pipe `readyAfter` times.
template <typename Body>
void runAndKill(Body body, int readyAfter) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        body(pipeEnds[1]);
        _exit(0);
    }
    close(pipeEnds[1]);
    char byte;
    for (int i = 0; i < readyAfter; ++i) ASSERT_EQ(read(pipeEnds[0], &byte, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_F(SqliteKeyValueStoreTest, AProcessKilledBetweenTwoFlushesKeepsTheFirst) {
    runAndKill(
        [this](int ready) {
            SqliteKeyValueStore store(path());
            store.setStringForKey("current_count", "100");
            store.setIntegerForKey("tap_count", 1);
            store.flush();
            store.setStringForKey("current_count", "200");
            store.setBoolForKey("unflushed", true);
            if (write(ready, "x", 1) != 1) _exit(1);
            pause();
        },
        1);
    SqliteKeyValueStore store(path());
    EXPECT_EQ(store.getStringForKey("current_count"), "100");
    EXPECT_EQ(store.getIntegerForKey("tap_count"), 1);
    EXPECT_FALSE(store.find("unflushed"));
}

TEST_F(SqliteKeyValueStoreTest, AProcessKilledWhileFlushingLeavesOneWholeFlush) {
    constexpr int kKeys = 12;
    int confirmed = 0;  // the last generation the child reported as flushed
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        runAndKill(
            [this, confirmed](int ready) {
                SqliteKeyValueStore store(path());
                for (int generation = confirmed + 1;; ++generation) {
                    for (int k = 0; k < kKeys; ++k) {
                        store.setStringForKey("key" + std::to_string(k), std::to_string(generation) + std::string(30, '.'));
                    }
                    store.setIntegerForKey("generation", generation);
                    store.flush();
                    if (write(ready, "x", 1) != 1) _exit(1);
                }
            },
            150);
        confirmed += 150;
        SqliteKeyValueStore store(path());
        const int generation = store.getIntegerForKey("generation");
        EXPECT_GE(generation, confirmed);
        for (int k = 0; k < kKeys; ++k) {
            EXPECT_EQ(store.getStringForKey("key" + std::to_string(k)), std::to_string(generation) + std::string(30, '.'));
        }
        confirmed = generation;
    }
}

}  // namespace
