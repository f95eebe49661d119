/*
 * Checks the launch defaults on a separately built GameManager, which values written through the
 * singleton cannot reach, and then that getInstance() keeps returning one pointer, the same one
 * that mGameManager holds and init() returns.
 */
#include "game/app/GameManager.h"

#include <gtest/gtest.h>

namespace {

TEST(GameManager, AFreshProcessStartsFromTheLaunchDefaults) {
    const GameManager fresh;
    EXPECT_EQ(fresh.sceneId, kSceneLaunch);
    EXPECT_EQ(fresh.fontMode, 1);
    EXPECT_EQ(fresh.apiLevel, 0);
    EXPECT_FALSE(fresh.screenshotScheduled);
    EXPECT_FALSE(fresh.returnedFromEnding);
    EXPECT_TRUE(fresh.currentLeftCharacter.empty());
    EXPECT_TRUE(fresh.currentRightCharacter.empty());
    EXPECT_EQ(fresh.squareWalkerCount, 1);
    EXPECT_EQ(fresh.nextSquareWalkerTag, 1);

    GameManager* instance = GameManager::getInstance();
    EXPECT_EQ(GameManager::getInstance(), instance);
    EXPECT_EQ(GameManager::mGameManager, instance);
    EXPECT_EQ(instance->init(), instance);
}

}  // namespace
