/*
 * Runs one set of tests against both the in-memory and the SQLite store, so that code written for
 * KeyValueStore can use either. The shared tests cover defaults, read-back, kind mismatches and
 * change tracking, each on a new store built by the fixture. Two plain tests follow, for the text
 * form of entries and for the flush record that the memory store keeps.
 */
#include "engine/platform/KeyValueStore.h"

#include <climits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "tests/engine/ScratchDirectory.h"

namespace {

using eng::KeyValueStore;

// The behaviour both stores share, run against each.
template <typename Store>
class KeyValueStoreContract : public ::testing::Test {
protected:
    // The SQLite store needs a database path and the memory store takes no argument, so the choice
    // must be made at compile time: with a plain if, both branches would have to compile for both
    // types.
    std::unique_ptr<Store> makeStore() {
        if constexpr (std::is_same_v<Store, eng::SqliteKeyValueStore>) {
            return std::make_unique<Store>(directory.file("store.db"));
        } else {
            return std::make_unique<Store>();
        }
    }
    // A fixture member, so it outlives the store, which is a local of the test body.
    test::ScratchDirectory directory;
};

using StoreKinds = ::testing::Types<eng::MemoryKeyValueStore, eng::SqliteKeyValueStore>;
// Instantiates the typed tests below once per store type; a new store joins by being added to
// StoreKinds and, if its constructor takes arguments, to makeStore.
TYPED_TEST_SUITE(KeyValueStoreContract, StoreKinds);

TYPED_TEST(KeyValueStoreContract, UnsetKeysReadAsTheDefault) {
    // The fixture's base depends on the type parameter, so its members are found only through
    // this->.
    auto store = this->makeStore();
    EXPECT_FALSE(store->getBoolForKey("tutorial_end"));
    EXPECT_TRUE(store->getBoolForKey("tutorial_end", true));
    EXPECT_EQ(store->getIntegerForKey("fecundity_level", 1), 1);
    EXPECT_EQ(store->getStringForKey("current_count", "0"), "0");
    EXPECT_EQ(store->getPoint("point"), 0);
    EXPECT_EQ(store->getPoint("upitem01", 5), 5);
    EXPECT_FALSE(store->find("current_count").has_value());
    // The reads above gave back defaults without storing them.
    EXPECT_TRUE(store->keys().empty());
}

TYPED_TEST(KeyValueStoreContract, WritesReadBackAtOnce) {
    auto store = this->makeStore();
    store->setBoolForKey("tutorial_end", true);
    store->setIntegerForKey("status_flag", 2);
    store->setStringForKey("current_count", "123.999999");
    // A second write to the same key replaces the first, so 3 is read below and the key is listed
    // once.
    store->setIntegerForKey("status_flag", 3);
    store->setPoint("point", 40);

    EXPECT_TRUE(store->getBoolForKey("tutorial_end"));
    EXPECT_EQ(store->getIntegerForKey("status_flag"), 3);
    EXPECT_EQ(store->getStringForKey("current_count"), "123.999999");
    EXPECT_EQ(store->getPoint("point"), 40);
    EXPECT_EQ(store->find("status_flag"), KeyValueStore::Entry(int32_t{3}));
    // The keys come back sorted, not in the order of writing, and "point" is missing because
    // points are kept apart from the entries.
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"current_count", "status_flag", "tutorial_end"}));
}

// Reads do not convert between kinds: the text "15" asked for as an integer gives the default -1,
// not 15.
TYPED_TEST(KeyValueStoreContract, AKeyReadAsAnotherKindGivesTheDefault) {
    auto store = this->makeStore();
    store->setStringForKey("tap_count", "15");
    store->setBoolForKey("raid_now", true);
    EXPECT_EQ(store->getIntegerForKey("tap_count", -1), -1);
    EXPECT_EQ(store->getStringForKey("raid_now", "none"), "none");
    EXPECT_FALSE(store->getBoolForKey("tap_count"));
}

TYPED_TEST(KeyValueStoreContract, FlushSettlesEveryChange) {
    auto store = this->makeStore();
    store->setIntegerForKey("a", 1);
    EXPECT_TRUE(store->hasUnflushedChanges());
    store->flush();
    EXPECT_FALSE(store->hasUnflushedChanges());
    store->setIntegerForKey("a", 1);  // the same value again is no change
    EXPECT_FALSE(store->hasUnflushedChanges());
    store->setIntegerForKey("a", 2);
    EXPECT_TRUE(store->hasUnflushedChanges());
}

TEST(EntryToString, WritesEachKindAsText) {
    const std::pair<KeyValueStore::Entry, const char*> cases[] = {
        {true, "true"}, {false, "false"}, {int32_t{-12}, "-12"}, {int32_t{INT_MAX}, "2147483647"},
        {std::string("123.450000"), "123.450000"}, {std::string(), ""},
    };
    // Strings pass through untouched, so the trailing zeros of "123.450000" remain.
    for (const auto& [entry, text] : cases) EXPECT_EQ(eng::entryToString(entry), text);
}

TEST(MemoryKeyValueStore, CountsFlushesAndNamesTheKeysEachOneSaved) {
    eng::MemoryKeyValueStore store;
    store.setStringForKey("current_count", "1");
    store.setStringForKey("total_count", "1");
    store.flush();
    EXPECT_EQ(store.getFlushCount(), 1u);
    EXPECT_EQ(store.getLastFlushedKeys(), (std::vector<std::string>{"current_count", "total_count"}));

    store.setStringForKey("current_count", "2");
    // Writing an equal value does not mark the key, so the next flush names current_count alone.
    store.setStringForKey("total_count", "1");  // unchanged
    store.flush();
    EXPECT_EQ(store.getLastFlushedKeys(), std::vector<std::string>{"current_count"});
    // A flush with nothing to save still counts, but it empties the list of saved keys.
    store.flush();
    EXPECT_EQ(store.getFlushCount(), 3u);
    EXPECT_TRUE(store.getLastFlushedKeys().empty());
}

}  // namespace
