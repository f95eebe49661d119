/*
 * Checks that a key-value store kept in an SQLite file returns what was saved, also after damage,
 * foreign edits, locks and kills. A typical test writes a file, closes or breaks it, then opens a
 * new store on the same path and reads back. Settings are staged, flushed and then committed,
 * while points are saved at once. Damaged files must be moved aside unchanged under a numbered
 * name, with the readable rows carried into a new file. The kill tests fork a child that reports
 * through a pipe, so that the parent knows how far it got before killing it.
 */
#include "engine/platform/SqliteKeyValueStore.h"

#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/base/LogRecorder.h"
#include "engine/platform/RecentChangesLog.h"
#include "engine/platform/SqliteSaveReplacement.h"
#include "tests/engine/ScratchDirectory.h"
#include "tests/engine/SqliteTestSupport.h"

namespace {

using eng::SqliteKeyValueStore;

using test::overwrite;
using test::RawConnection;

class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    // No test has to create this file before opening a store: the store makes it when it is
    // absent.
    std::string path() const { return directory.file("store.db"); }
    test::ScratchDirectory directory;
};

TEST_F(SqliteKeyValueStoreTest, EveryKindReadsBackAfterReopening) {
    // The explicit length keeps the zero byte and the "b". Built from the literal alone, the
    // string would end after "a".
    const std::string withNul("a\0b", 3);
    {
        // The inner scope closes the first store, so the values checked below come from the file
        // and not from its memory.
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
    // The entry compared with is built from the type that was set, so the kind is checked along
    // with the value.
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
    // Ten keys were set above, the one with an empty string included: an empty value is still an
    // entry.
    EXPECT_EQ(store.keys().size(), 10u);
    // Loading from the file does not count as a change.
    EXPECT_FALSE(store.hasUnflushedChanges());
}

TEST_F(SqliteKeyValueStoreTest, OnlyFlushedChangesAreSaved) {
    {
        SqliteKeyValueStore store(path());
        store.setIntegerForKey("flushed", 1);
        store.flush();
        // Changed in memory after the flush and then dropped with the store: destroying a store
        // does not flush it. The flushed 1 does reach the file, although no commit is called here.
        store.setIntegerForKey("flushed", 2);
        store.setIntegerForKey("never_flushed", 3);
    }
    SqliteKeyValueStore store(path());
    EXPECT_EQ(store.getIntegerForKey("flushed"), 1);
    EXPECT_FALSE(store.find("never_flushed"));
}

TEST_F(SqliteKeyValueStoreTest, ACommitRewritesOnlyTheKeysFlushedSinceTheLastOne) {
    {
        SqliteKeyValueStore store(path());
        store.setStringForKey("untouched", "original");
        store.setStringForKey("changed", "original");
        store.flush();
    }
    {
        // This store is opened before the foreign edit and so has "original" for both keys. A
        // commit that wrote out everything it had loaded would put that back over "edited
        // elsewhere".
        SqliteKeyValueStore store(path());
        // Someone else edits both rows; the store's commits must leave "untouched" alone.
        RawConnection raw(path());
        ASSERT_EQ(raw.exec("UPDATE entries SET value = 'edited elsewhere'"), SQLITE_OK);
        store.setStringForKey("changed", "new");
        store.setStringForKey("added", "new");
        store.flush();
        store.commit();
    }
    SqliteKeyValueStore store(path());
    EXPECT_EQ(store.getStringForKey("untouched"), "edited elsewhere");
    // This row was edited from outside too, but the store's flushed change is written later and
    // wins.
    EXPECT_EQ(store.getStringForKey("changed"), "new");
    EXPECT_EQ(store.getStringForKey("added"), "new");
}

TEST_F(SqliteKeyValueStoreTest, PointsAreSavedAtOnceWithoutAFlush) {
    {
        SqliteKeyValueStore store(path());
        store.setPoint("point", 120);
        store.setPoint("upitem03", 2);
        // A later value replaces the earlier one, so 90 is expected and not 120 or their sum.
        store.setPoint("point", 90);
        store.setIntegerForKey("point", 7);  // the point table is not the key table
    }
    SqliteKeyValueStore store(path());
    EXPECT_EQ(store.getPoint("point"), 90);
    EXPECT_EQ(store.getPoint("upitem03"), 2);
    EXPECT_EQ(store.getPoint("upitem01"), 0);
    // The integer set under the same name was never flushed, so it is gone, while the point saved
    // at once remains.
    EXPECT_FALSE(store.find("point"));
}

// Damage that a store must recognise; each case turns a healthy file into a bad one.
struct Damage {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; they get the
    // path as an argument.
    void (*apply)(const std::string& path);
};

const Damage kDamages[] = {
    {"not a database", [](const std::string& path) { std::ofstream(path, std::ios::binary) << std::string(5000, 'x'); }},
    {"header overwritten", [](const std::string& path) { overwrite(path, 0, "not SQLite at all"); }},
    {"file cut short", [](const std::string& path) { std::filesystem::resize_file(path, 1500); }},
    {"table page overwritten", [](const std::string& path) { overwrite(path, 1024, std::string(1024, '\xA5')); }},
    {"schema of another program",
     [](const std::string& path) {
         // The file is removed first so that the connection creates a new one. The result is a
         // sound SQLite database with a table of the expected name but other columns, which the
         // store must also treat as damaged.
         std::filesystem::remove(path);
         RawConnection raw(path);
         raw.exec("CREATE TABLE entries (name TEXT, payload BLOB)");
     }},
};

TEST_F(SqliteKeyValueStoreTest, ADamagedFileIsMovedAsideAndKeptAndTheNewFileHoldsWhatCouldBeRead) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        test::KnownSave().write(path());
        damage.apply(path());
        // Taken after the damage and before the store opens the file, as the reference for the
        // copy that is moved aside.
        const std::string damagedBytes = test::readFile(path());
        // A copy moved aside earlier is never overwritten.
        const std::string earlier = path() + ".damaged-1";
        // Occupies number 1, so the damaged file has to go to ".damaged-2".
        std::ofstream(earlier) << "an earlier copy";

        eng::LogRecorder log;
        std::vector<std::string> salvaged;
        {
            SqliteKeyValueStore store(path());
            EXPECT_TRUE(store.isPersistent());
            // How many rows survive depends on the damage and may be none. The test fixes no
            // number, but a row that is returned must have its original value.
            salvaged = store.keys();
            for (const std::string& key : salvaged) {
                // The number in the key gives the expected value: "key012" is cut to "012", which
                // std::stoi reads as 12.
                EXPECT_EQ(store.getStringForKey(key), test::KnownSave::value(std::stoi(key.substr(3)))) << key;
            }
            store.setIntegerForKey("fresh", 1);
            store.flush();
        }
        const std::vector<std::string> lines = log.messages();
        // The whole rescue is reported in a single line. The messages are copied before the file
        // is reopened, so later ones cannot disturb the count.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("damaged"), std::string::npos) << lines[0];
        EXPECT_EQ(test::readFile(earlier), "an earlier copy");
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print the bytes of both files on a
        // failure.
        EXPECT_TRUE(test::readFile(path() + ".damaged-2") == damagedBytes) << "the moved file was changed";
        SqliteKeyValueStore reopened(path());
        EXPECT_EQ(reopened.getIntegerForKey("fresh"), 1);
        // The salvaged rows are in the new file for good, plus the one key "fresh".
        EXPECT_EQ(reopened.keys().size(), salvaged.size() + 1);

        // The next case needs number 1 to be free again. Since remove_all deletes the directory
        // itself as well, it has to be created anew.
        std::filesystem::remove_all(directory.path());
        std::filesystem::create_directories(directory.path());
    }
}

// Damage to one page of a save of many rows, found through the database's own page list.
struct PageDamage {
    const char* name;
    const char* pageQuery;  // the page to overwrite: the first column of the first row
    // An upper limit, not an exact loss. With 300 rows, a lost leaf must leave at least 260 of
    // them.
    int mostEntriesLost;
};

// Losing the root page may cost all 300 entries, so that case asks nothing of the entries' number
// and rests on the points.
const PageDamage kPageDamages[] = {
    {"a leaf page of the entries", test::kMiddleEntriesLeaf, 40},
    {"the root page of the entries", "SELECT rootpage FROM sqlite_schema WHERE name = 'entries'", 300},
};

TEST_F(SqliteKeyValueStoreTest, ADamagedPageCostsOnlyItsRowsAndTheIntactPointsTableIsKept) {
    for (const PageDamage& damage : kPageDamages) {
        SCOPED_TRACE(damage.name);
        const test::KnownSave save{300};
        save.write(path());
        // Looked up while the database is still readable, because the query runs against the file
        // that is about to be damaged.
        const int page = test::pageOf(path(), damage.pageQuery);
        ASSERT_GT(page, 0);
        test::damagePage(path(), page);
        const std::string damagedBytes = test::readFile(path());

        eng::LogRecorder log;
        {
            SqliteKeyValueStore store(path());
            // The points are in a table of their own, so damage to a page of the entries must not
            // cost any of them.
            EXPECT_EQ(store.getPoint("point"), test::KnownSave::kHearts);
            EXPECT_EQ(store.getPoint("upitem02"), test::KnownSave::kChargeItems);
            EXPECT_GE(static_cast<int>(store.keys().size()), save.keys - damage.mostEntriesLost);
            for (const std::string& key : store.keys()) {
                EXPECT_EQ(store.getStringForKey(key), test::KnownSave::value(std::stoi(key.substr(3)))) << key;
            }
        }
        ASSERT_EQ(log.messages().size(), 1u);
        EXPECT_NE(log.messages()[0].find("damaged"), std::string::npos);
        EXPECT_TRUE(test::readFile(path() + ".damaged-1") == damagedBytes);
        // What was kept is in the new file, which reads whole.
        log.clear();
        SqliteKeyValueStore reopened(path());
        EXPECT_EQ(reopened.getPoint("point"), test::KnownSave::kHearts);
        EXPECT_GE(static_cast<int>(reopened.keys().size()), save.keys - damage.mostEntriesLost);
        // A second opening finds nothing to repair. If the damage had been carried over, it would
        // be reported again.
        EXPECT_TRUE(log.messages().empty());

        std::filesystem::remove_all(directory.path());
        std::filesystem::create_directories(directory.path());
    }
}

TEST_F(SqliteKeyValueStoreTest, ADamagedFileLeftByAKillIsMovedAsideWithItsLogAndIndex) {
    const std::string live = directory.file("live.db");
    test::KnownSave().write(live);
    {
        // Copies of the files of a database that is still open: what a kill leaves.
        RawConnection open(live);
        // The connection stays open during the copying. SQLite folds the write-ahead log into the
        // database and deletes it when the last connection closes, which would leave no "-wal"
        // file to copy.
        ASSERT_EQ(open.exec("UPDATE entries SET value = 'only in the log' WHERE key = 'key001'"), SQLITE_OK);
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::copy_file(live + suffix, path() + suffix);
        }
    }
    // Without content in the log, the test would pass without showing that the log is kept.
    ASSERT_GT(std::filesystem::file_size(path() + "-wal"), 0u);
    overwrite(path(), 0, "not SQLite at all");
    std::vector<std::string> before;
    // Read before the store is opened, since opening a database can change its log and index.
    for (const char* suffix : {"", "-wal", "-shm"}) before.push_back(test::readFile(path() + suffix));

    eng::LogRecorder log;
    SqliteKeyValueStore store(path());
    EXPECT_TRUE(store.isPersistent());
    const char* suffixes[] = {"", "-wal", "-shm"};
    for (size_t i = 0; i < 3; ++i) {
        // The suffix comes after the number, as in ".damaged-1-wal". SQLite looks for a log under
        // the database's full name plus "-wal", so the moved files still belong together.
        EXPECT_TRUE(test::readFile(path() + ".damaged-1" + suffixes[i]) == before[i]) << suffixes[i] << " changed";
    }
}

TEST_F(SqliteKeyValueStoreTest, AMissingTableIsLoggedWithWhatWasLostAndTheOtherOneLoads) {
    struct Case {
        const char* table;
        bool entriesKept;
        bool pointsKept;
    };
    for (const Case& dropped : {Case{"points", true, false}, Case{"entries", false, true}}) {
        SCOPED_TRACE(dropped.table);
        test::KnownSave().write(path());
        // The connection is a temporary and closes at the end of this statement, before the store
        // opens the file.
        ASSERT_EQ(RawConnection(path()).exec(std::string("DROP TABLE ") + dropped.table), SQLITE_OK);

        eng::LogRecorder log;
        {
            SqliteKeyValueStore store(path());
            // The default save has 50 entries. A dropped table costs its own rows and leaves the
            // other table's alone.
            EXPECT_EQ(store.keys().size(), dropped.entriesKept ? 50u : 0u);
            EXPECT_EQ(store.getPoint("point"), dropped.pointsKept ? test::KnownSave::kHearts : 0);
            ASSERT_EQ(log.messages().size(), 1u);
            EXPECT_NE(log.messages()[0].find(std::string("no table \"") + dropped.table + "\""), std::string::npos)
                << log.messages()[0];
            // Both tables are written in both cases, so the dropped one is exercised whichever it
            // was.
            store.setPoint("upitem01", 4);
            store.setStringForKey("after", "the table is back");
            store.flush();
        }
        log.clear();
        SqliteKeyValueStore reopened(path());
        EXPECT_EQ(reopened.getPoint("upitem01"), 4);
        EXPECT_EQ(reopened.getStringForKey("after"), "the table is back");
        // The missing table was created again by the first store, so this opening has nothing to
        // report.
        EXPECT_TRUE(log.messages().empty());
        std::filesystem::remove(path());
    }
}

TEST_F(SqliteKeyValueStoreTest, RowsOfAKindTheStoreCannotTakeAreNamedOnceAndLeftInTheFile) {
    test::KnownSave().write(path());
    {
        RawConnection raw(path());
        // Kind 1 holds integers: a text under it is refused, and so is 4294967296, which is 2 to
        // the power of 32 and does not fit an int32_t. Kind 7 is unknown, and kind 0 does not take
        // the fraction 2.5.
        ASSERT_EQ(raw.exec("UPDATE entries SET kind = 7 WHERE key = 'key001';"
                           "UPDATE entries SET kind = 1 WHERE key = 'key002';"
                           "UPDATE entries SET kind = 0, value = 2.5 WHERE key = 'key003';"
                           "INSERT INTO entries VALUES ('too_big', 1, 4294967296);"
                           "UPDATE points SET value = 'many' WHERE item = 'upitem02'"),
                  SQLITE_OK);
    }
    eng::LogRecorder log;
    {
        SqliteKeyValueStore store(path());
        // Three of the 50 entries were spoilt, which leaves 47. The added "too_big" is refused and
        // does not count either.
        EXPECT_EQ(store.keys().size(), 47u);
        EXPECT_FALSE(store.find("key001"));
        EXPECT_FALSE(store.find("key002"));
        EXPECT_FALSE(store.find("key003"));
        EXPECT_EQ(store.getStringForKey("key004"), test::KnownSave::value(4));
        // The refused point behaves like a missing one, so the default passed in comes back.
        EXPECT_EQ(store.getPoint("upitem02", -1), -1);
        EXPECT_EQ(store.getPoint("point"), test::KnownSave::kHearts);
        ASSERT_EQ(log.messages().size(), 1u);
        const std::string line = log.messages()[0];
        for (const char* named : {"entries \"key001\" (kind 7", "entries \"key002\" (kind 1, text value)",
                                  "entries \"key003\" (kind 0, real value)", "entries \"too_big\"",
                                  "points \"upitem02\" (text value)"}) {
            EXPECT_NE(line.find(named), std::string::npos) << named << " in " << line;
        }
        // Two writes after the refusals: one to a row that was loaded, one to a key whose row was
        // refused.
        store.setStringForKey("key004", "changed");
        store.setStringForKey("key001", "written again");
        store.flush();
    }
    RawConnection raw(path());
    // Setting the key again replaces the refused row, now with kind 2 for a string. Refused rows
    // that were not set again must keep their contents, as the next two checks show.
    EXPECT_EQ(raw.column("SELECT kind FROM entries WHERE key = 'key001'"), std::vector<std::string>{"2"});
    EXPECT_EQ(raw.column("SELECT value FROM entries WHERE key = 'key002'"),
              std::vector<std::string>{test::KnownSave::value(2)});
    EXPECT_EQ(raw.column("SELECT value FROM points WHERE item = 'upitem02'"), std::vector<std::string>{"many"});
}

TEST_F(SqliteKeyValueStoreTest, WithoutAUsableFileTheStoreWorksInMemoryAndSaysSo) {
    eng::LogRecorder log;
    // The parent directories do not exist, so no database can be created at this path.
    SqliteKeyValueStore store(directory.file("missing/dir/store.db"));
    EXPECT_FALSE(store.isPersistent());
    store.setIntegerForKey("a", 1);
    store.flush();
    store.commit();
    store.setPoint("point", 3);
    EXPECT_EQ(store.getIntegerForKey("a"), 1);
    EXPECT_EQ(store.getPoint("point"), 3);
    // A commit without a file keeps the changes marked as uncommitted, so a caller can tell that
    // nothing was saved.
    EXPECT_TRUE(store.hasUncommittedChanges());
    // One line in all, even though a flush, a commit and a point followed the failed opening.
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_NE(log.messages()[0].find("in memory"), std::string::npos);
}

TEST_F(SqliteKeyValueStoreTest, OpenAndFlushWaitForAnotherWritersLock) {
    { SqliteKeyValueStore(path()).setPoint("point", 1); }
    RawConnection writer(path());
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write, so the file is
    // locked before the store is opened.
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
        // The lock is released about 300 ms after the thread starts. A store that gave up at the
        // first busy answer would fail here or leave a log line.
        EXPECT_TRUE(store.commit());
        EXPECT_FALSE(store.hasUncommittedChanges());
        EXPECT_TRUE(log.messages().empty());
    }
    // The thread uses `writer`, so it must end before that goes out of scope. Destroying a
    // std::thread that was not joined would also terminate the program.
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
        // The child only writes and the parent only reads, so both close the end they do not use.
        close(pipeEnds[0]);
        body(pipeEnds[1]);
        // Leaves without running the test framework's exit code a second time in the child. If the
        // body returns before the kill, the status is an ordinary exit and the last check below
        // fails.
        _exit(0);
    }
    // While the parent held a write end, read would block for ever after an early death of the
    // child. With it closed, read returns 0 and the assertion fails.
    close(pipeEnds[1]);
    char byte;
    for (int i = 0; i < readyAfter; ++i) ASSERT_EQ(read(pipeEnds[0], &byte, 1), 1);
    // SIGKILL cannot be caught, so no destructor in the child gets to flush, commit or close
    // anything.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone. Its file locks are released by then, and the caller
    // can open the same files.
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_F(SqliteKeyValueStoreTest, AProcessKilledBetweenTwoCommitsKeepsTheFirst) {
    runAndKill(
        [this](int ready) {
            SqliteKeyValueStore store(path());
            store.setStringForKey("current_count", "100");
            store.setIntegerForKey("tap_count", 1);
            store.flush();
            store.commit();
            store.setStringForKey("current_count", "200");
            // Flushed but not committed, so the kill loses it and "100" remains. Compare a store
            // that is destroyed normally, whose flushed changes are saved.
            store.flush();
            store.setBoolForKey("unflushed", true);
            // Reported after the last change, so the kill cannot arrive before the steps above are
            // done.
            if (write(ready, "x", 1) != 1) _exit(1);
            // Holds the store open until the kill; returning would run its destructor.
            pause();
        },
        1);
    SqliteKeyValueStore store(path());
    EXPECT_EQ(store.getStringForKey("current_count"), "100");
    EXPECT_EQ(store.getIntegerForKey("tap_count"), 1);
    EXPECT_FALSE(store.find("unflushed"));
}

TEST_F(SqliteKeyValueStoreTest, AProcessKilledWhileCommittingLeavesOneWholeCommit) {
    constexpr int kKeys = 12;
    int confirmed = 0;  // the last generation the child reported as committed
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        runAndKill(
            [this, confirmed](int ready) {
                SqliteKeyValueStore store(path());
                // Has no end condition: the child goes on committing until it is killed, so the
                // kill can land at any point of a commit.
                for (int generation = confirmed + 1;; ++generation) {
                    for (int k = 0; k < kKeys; ++k) {
                        store.setStringForKey("key" + std::to_string(k), std::to_string(generation) + std::string(30, '.'));
                    }
                    // Flushed together with the twelve keys, so the number and the keys must come
                    // from the same generation after the kill.
                    store.setIntegerForKey("generation", generation);
                    store.flush();
                    store.commit();
                    if (write(ready, "x", 1) != 1) _exit(1);
                }
            },
            150);
        // The first child starts at generation 1, and 150 bytes confirm generation 150. If the
        // file then shows 153, the next child starts at 154 and its 150 bytes confirm 303.
        confirmed += 150;
        SqliteKeyValueStore store(path());
        const int generation = store.getIntegerForKey("generation");
        // The child may commit more before the kill reaches it, so a higher generation is fine; a
        // lower one would be a lost commit.
        EXPECT_GE(generation, confirmed);
        for (int k = 0; k < kKeys; ++k) {
            // A mixture of two generations would mean that a commit was applied in part.
            EXPECT_EQ(store.getStringForKey("key" + std::to_string(k)), std::to_string(generation) + std::string(30, '.'));
        }
        confirmed = generation;
    }
}

// The step of replacing a damaged file at which the child process stops, and where it
// says so.
const char* stopAtStep = nullptr;
// Set together with the step's name inside the forked child, which has its own copy of both; the
// parent's values stay as they are here.
int stoppedPipe = -1;

// Called at the steps of a replacement. It returns at once for the others, and at the chosen one
// it reports and then sleeps, so the kill finds the files exactly as that step left them.
void stopAtTheChosenStep(const char* step) {
    if (std::strcmp(step, stopAtStep) != 0) return;
    if (write(stoppedPipe, "x", 1) != 1) _exit(1);
    pause();
}

TEST_F(SqliteKeyValueStoreTest, AKillAtAnyStepOfReplacingADamagedFileLosesNoRowAndKeepsTheDamagedFileWhole) {
    // A damaged file as a kill leaves it, with its write-ahead log, index and log.
    const std::string pristine = directory.file("pristine/store.db");
    std::filesystem::create_directories(directory.file("pristine"));
    {
        const std::string live = directory.file("live.db");
        test::KnownSave{test::DamagedSave::kKeys}.write(live);
        // The page number is read from the healthy database; the damage is done later, to the copy
        // alone.
        const int page = test::pageOf(live, test::kMiddleEntriesLeaf);
        RawConnection open(live);
        ASSERT_EQ(open.exec("UPDATE entries SET value = 'only in the log' WHERE key = 'key001'"), SQLITE_OK);
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::copy_file(live + suffix, pristine + suffix);
        test::damagePage(pristine, page);
        eng::RecentChangesLog log(pristine + SqliteKeyValueStore::kRecentSuffix);
        eng::RecentChangesLog::Record late;
        // This entry is in neither the database nor its write-ahead log, so finding it later
        // proves that the recent changes were read as well.
        late.addEntry(test::DamagedSave::kLateKey, std::string(test::DamagedSave::kLateValue));
        ASSERT_TRUE(log.reset() && log.append(late));
    }
    const char* const files[] = {"", "-wal", "-shm", SqliteKeyValueStore::kRecentSuffix};
    std::vector<std::string> damagedBytes;
    for (const char* suffix : files) damagedBytes.push_back(test::readFile(pristine + suffix));
    const auto putTheDamagedFileInPlace = [&] {
        // Clears what the previous case left. The iterator does not descend and only regular files
        // are removed, so the "pristine" subdirectory with the originals survives.
        for (const auto& left : std::filesystem::directory_iterator(directory.path())) {
            if (left.is_regular_file()) std::filesystem::remove(left);
        }
        for (const char* suffix : files) std::filesystem::copy_file(pristine + suffix, path() + suffix);
    };
    // What a run that is not stopped salvages.
    putTheDamagedFileInPlace();
    std::map<std::string, std::optional<eng::KeyValueStore::Entry>> salvaged;
    {
        SqliteKeyValueStore store(path());
        for (const std::string& key : store.keys()) salvaged[key] = store.find(key);
        // The two assertions prove that the reference run drew on the write-ahead log and on the
        // recent changes. Otherwise the later comparisons could agree on a result that lacks both.
        ASSERT_EQ(salvaged.at("key001"), eng::KeyValueStore::Entry(std::string("only in the log")));
        ASSERT_EQ(salvaged.at(test::DamagedSave::kLateKey),
                  eng::KeyValueStore::Entry(std::string(test::DamagedSave::kLateValue)));
    }

    // A name that the replacement never reports would let the child finish without writing its
    // byte, and runAndKill would fail.
    for (const char* step : {"written", "ready", "moved aside", "moved aside -wal", "moved aside -shm",
                             "moved aside .recent", "in place"}) {
        SCOPED_TRACE(step);
        putTheDamagedFileInPlace();
        runAndKill(
            [this, step](int ready) {
                stopAtStep = step;
                stoppedPipe = ready;
                // Installed after the fork, so the parent's own stores run through without
                // stopping.
                eng::save_replacement::setStepHookForTests(stopAtTheChosenStep);
                // The replacement happens inside the constructor, which therefore does not return
                // in the child when the step is reached.
                SqliteKeyValueStore store(path());
            },
            1);
        {
            // This opening has to finish what the killed child began, whether the damaged files
            // were already moved, moved in part or still in place.
            SqliteKeyValueStore store(path());
            EXPECT_TRUE(store.isPersistent());
            std::map<std::string, std::optional<eng::KeyValueStore::Entry>> found;
            for (const std::string& key : store.keys()) found[key] = store.find(key);
            // The result must equal that of the run that was not stopped, keys and values alike.
            EXPECT_TRUE(found == salvaged) << found.size() << " keys, " << salvaged.size() << " salvaged";
            EXPECT_EQ(store.getPoint("point"), test::KnownSave::kHearts);
            EXPECT_EQ(store.getPoint("upitem02"), test::KnownSave::kChargeItems);
        }
        for (size_t i = 0; i < std::size(files); ++i) {
            // An empty suffix stands for the database itself, so the message names it in words.
            EXPECT_TRUE(test::readFile(path() + ".damaged-1" + files[i]) == damagedBytes[i])
                << "the damaged file's " << (*files[i] ? files[i] : "database") << " was not kept as it was";
        }
        // A second number would mean that the replacement was started over instead of continued.
        // The other two are names used in between and must not remain.
        for (const char* left : {".damaged-2", ".replacing", ".replacement-1"}) {
            EXPECT_FALSE(std::filesystem::exists(path() + left)) << left;
        }
    }
}

TEST_F(SqliteKeyValueStoreTest, CommitsAfterAFileTurnsBadDuringPlayGoToTheNewFilesLogAndSurviveAKill) {
    runAndKill(
        [this](int ready) {
            SqliteKeyValueStore store(path());
            // Folded into the database before it turns bad.
            store.setIntegerForKey("first", 1);
            // A value as long as the folding limit makes this commit fold the log, so "first" and
            // "folded" end up in the database.
            store.setStringForKey("folded", std::string(SqliteKeyValueStore::kFoldAtLogBytes, 'f'));
            store.flush();
            store.commit();
            // Only in the log.
            store.setPoint("point", 7);
            // Something else takes the table away, and its rows with it: the next fold finds
            // a file that is not this store's any more, and replaces it with everything the
            // store holds.
            if (RawConnection(path()).exec("DROP TABLE entries") != SQLITE_OK) _exit(1);
            // Reaches the folding limit again, and that fold runs into the missing table.
            store.setStringForKey("big", std::string(SqliteKeyValueStore::kFoldAtLogBytes, 'b'));
            store.flush();
            store.commit();
            store.setStringForKey("moved", "aside");
            store.flush();
            store.commit();
            // A log still open under its old handle would follow the renamed file, and later
            // commits would land beside the damaged database. The two commits after the fold would
            // show that.
            store.setStringForKey("last", "after the move");
            store.flush();
            store.commit();
            // The child is killed with its store open, so the last values can be found only if
            // their commits had reached the new file or its log.
            if (write(ready, "x", 1) != 1) _exit(1);
            pause();
        },
        1);
    ASSERT_TRUE(std::filesystem::exists(path() + ".damaged-1"));
    // The log moved aside with its file holds what it held then, nothing written after.
    EXPECT_EQ(eng::RecentChangesLog::read(path() + ".damaged-1" + SqliteKeyValueStore::kRecentSuffix).entries.count("last"),
              0u);
    SqliteKeyValueStore store(path());
    EXPECT_EQ(store.getIntegerForKey("first"), 1);
    // The table with this row was dropped, so the value can be here only because the replacement
    // was filled from the store's memory.
    EXPECT_EQ(store.getStringForKey("folded").size(), SqliteKeyValueStore::kFoldAtLogBytes);
    EXPECT_EQ(store.getPoint("point"), 7);
    EXPECT_EQ(store.getStringForKey("big").size(), SqliteKeyValueStore::kFoldAtLogBytes);
    EXPECT_EQ(store.getStringForKey("moved"), "aside");
    EXPECT_EQ(store.getStringForKey("last"), "after the move");
}

}  // namespace
