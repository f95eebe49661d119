#include "engine/platform/RecentChangesLog.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/SqliteKeyValueStore.h"
#include "tests/engine/ScratchDirectory.h"
#include "tests/engine/SqliteTestSupport.h"

namespace {

using eng::KeyValueStore;
using eng::RecentChangesLog;

class RecentChangesLogTest : public ::testing::Test {
protected:
    std::string path() const { return directory.file("save.sqlite.recent"); }

    // Three commits: every kind, then the same keys changed, then a point alone.
    void writeThreeRecords() {
        RecentChangesLog log(path());
        ASSERT_TRUE(log.reset());
        RecentChangesLog::Record first;
        first.addEntry("tutorial_end", true);
        first.addEntry("status_flag", int32_t{INT_MIN});
        first.addEntry("current_count", std::string("12.500000"));
        first.addEntry("nul", std::string("a\0b", 3));
        first.addPoint("point", 30);
        ASSERT_TRUE(log.append(first));
        RecentChangesLog::Record second;
        second.addEntry("current_count", std::string("13.000000"));
        second.addEntry("tutorial_end", false);
        ASSERT_TRUE(log.append(second));
        RecentChangesLog::Record third;
        third.addPoint("point", 25);
        ASSERT_TRUE(log.append(third));
    }

    size_t fileSize() const { return std::filesystem::file_size(path()); }

    test::ScratchDirectory directory;
};

TEST_F(RecentChangesLogTest, WholeRecordsReadBackInOrderEachKeyAtItsLastValue) {
    writeThreeRecords();
    const RecentChangesLog::Contents contents = RecentChangesLog::read(path());
    EXPECT_EQ(contents.entries.at("tutorial_end"), KeyValueStore::Entry(false));
    EXPECT_EQ(contents.entries.at("status_flag"), KeyValueStore::Entry(int32_t{INT_MIN}));
    EXPECT_EQ(contents.entries.at("current_count"), KeyValueStore::Entry(std::string("13.000000")));
    EXPECT_EQ(contents.entries.at("nul"), KeyValueStore::Entry(std::string("a\0b", 3)));
    EXPECT_EQ(contents.points.at("point"), 25);
    EXPECT_EQ(contents.entries.count("point"), 0u);

    // Starting again leaves only the header.
    RecentChangesLog log(path());
    ASSERT_TRUE(log.reset());
    EXPECT_EQ(log.size(), RecentChangesLog::kMagic.size());
    EXPECT_TRUE(RecentChangesLog::read(path()).empty());
}

TEST_F(RecentChangesLogTest, ReadingStopsAtTheFirstRecordThatIsNotWhole) {
    writeThreeRecords();
    const size_t whole = fileSize();
    const std::string original = test::readFile(path());
    struct Damage {
        const char* name;
        std::string bytes;
        // What is read: the current count, or empty for nothing at all.
        std::string currentCount;
        int point;
    };
    std::string flipped = original;
    flipped[whole - 2] ^= 0x40;  // inside the last record's payload
    std::string hugeLength = original;
    // The high byte of the last record's length (a record of the point alone is 22 bytes).
    hugeLength[whole - 19] = '\x7F';
    const Damage damages[] = {
        {"the last record cut short", original.substr(0, whole - 3), "13.000000", 30},
        {"a byte of the last record changed", flipped, "13.000000", 30},
        {"a length past the end", hugeLength, "13.000000", 30},
        {"a header of another file", "not a log at all" + original.substr(16), "", 0},
        {"nothing but the header", original.substr(0, 16), "", 0},
        {"an empty file", "", "", 0},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::ofstream(path(), std::ios::binary | std::ios::trunc) << damage.bytes;
        const RecentChangesLog::Contents contents = RecentChangesLog::read(path());
        if (damage.currentCount.empty()) {
            EXPECT_TRUE(contents.empty());
            continue;
        }
        EXPECT_EQ(contents.entries.at("current_count"), KeyValueStore::Entry(damage.currentCount));
        EXPECT_EQ(contents.points.at("point"), damage.point);
    }
}

TEST_F(RecentChangesLogTest, TheStoreCommitsIntoTheLogAndFoldsItIntoTheDatabaseWhenItHasGrown) {
    const std::string database = directory.file("save.sqlite");
    eng::SqliteKeyValueStore store(database);
    store.setStringForKey("current_count", "1.000000");
    store.flush();
    ASSERT_TRUE(store.commit());
    // In the log only: the database has not taken it yet, and a restart finds it.
    EXPECT_TRUE(test::RawConnection(database).column("SELECT value FROM entries").empty());
    EXPECT_EQ(eng::SqliteKeyValueStore(database).getStringForKey("current_count"), "1.000000");

    // A commit a second: the log grows by the record's bytes alone, until it is folded.
    size_t largest = 0;
    for (int second = 2; second < 2000; ++second) {
        store.setStringForKey("current_count", std::to_string(second) + ".000000");
        store.flush();
        ASSERT_TRUE(store.commit());
        const size_t size = std::filesystem::file_size(path());
        if (size < largest) break;
        largest = size;
    }
    // (The largest seen is the log before the commit that took it past the mark.)
    EXPECT_GT(largest + 100, eng::SqliteKeyValueStore::kFoldAtLogBytes);
    EXPECT_LT(std::filesystem::file_size(path()), 100u) << "the log was not started again after the fold";
    const std::vector<std::string> folded = test::RawConnection(database).column("SELECT value FROM entries");
    ASSERT_EQ(folded.size(), 1u);
    EXPECT_EQ(store.getStringForKey("current_count"), folded[0]);
}

}  // namespace
