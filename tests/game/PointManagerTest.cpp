#include "game/app/PointManager.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/SqliteKeyValueStore.h"
#include "tests/engine/ScratchDirectory.h"
#include "tests/support/TestEngine.h"

namespace {

using common::PointManager;

// An engine over an SQLite store in a file that outlives it, so a test can reopen it.
eng::test::TestEngineOptions onDatabase(const std::string& path) {
    eng::test::TestEngineOptions options;
    options.makeStore = [path](const std::string&) { return std::make_unique<eng::SqliteKeyValueStore>(path); };
    return options;
}

TEST(PointManager, TheWalletSurvivesAReopenOfTheStore) {
    test::ScratchDirectory directory;
    const std::string database = directory.file("save.db");
    {
        eng::test::TestEngine engine(onDatabase(database));
        EXPECT_EQ(PointManager::getPoint(), 0);
        for (int item = 1; item <= 4; ++item) EXPECT_EQ(PointManager::getItemCount(item), 0) << item;
        PointManager::setPoint(5);
        PointManager::setItemCount(3, 2);
        // Points are saved as they are set, without a flush of the key-value entries.
        EXPECT_TRUE(engine.store().keys().empty());
    }
    eng::test::TestEngine reopened(onDatabase(database));
    EXPECT_EQ(PointManager::getPoint(), 5);
    EXPECT_EQ(PointManager::getItemCount(3), 2);
    EXPECT_EQ(PointManager::getItemCount(1), 0);
    EXPECT_EQ(reopened.store().getPoint("upitem03"), 2);

    PointManager::setPoint(PointManager::getPoint() - 8);  // the wallet leaves the check to its callers
    EXPECT_EQ(PointManager::getPoint(), -3);
}

TEST(PointManager, TheUnusedRewardHookPostsANotificationNobodyObserves) {
    eng::test::TestEngine engine;
    int posts = 0;
    engine.notificationCenter().addObserver(&posts, "hoge", [&](eng::Ref*) { ++posts; });
    PointManager::purchaseBuilderBack();
    PointManager::postPointUpdateNotification();
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(engine.log().messages(), (std::vector<std::string>{"AppC:hoge", "AppC:point_update"}));
}

}  // namespace
