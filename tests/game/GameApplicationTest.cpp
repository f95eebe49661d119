// The application object: the launch handler's defaults, notification cancels and
// screen fit, the resume handler, and the ad-settings callback.

#include "game/app/GameApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "tests/game/support/GameHarness.h"

namespace {

using game::test::GameHarness;
using game::test::GameHarnessOptions;

// The tags of the cancelLocalNotification calls so far, in order.
std::vector<int> cancelledTags(GameHarness& h) {
    // std::get throws unless the tag was passed as an int32_t, so a call with another argument
    // type fails the test instead of being skipped.
    std::vector<int> tags;
    for (const eng::JavaCall& call : h.java().calls()) {
        if (call.method.methodName == "cancelLocalNotification") tags.push_back(std::get<int32_t>(call.args.at(0)));
    }
    return tags;
}

// The read defaults differ from what a reset writes, so a key left unwritten shows up: a missing
// count or level reads -1, and a missing item flag reads "item" where a reset leaves "no item".
std::vector<std::string> classFamily(GameHarness& h, int classNumber) {
    eng::KeyValueStore& s = h.store();
    return {std::to_string(s.getIntegerForKey(SaveData::classCountKey(classNumber), -1)),
            std::to_string(s.getIntegerForKey(SaveData::classLevelKey(classNumber), -1)),
            s.getBoolForKey(SaveData::classItemKey(classNumber), true) ? "item" : "no item"};
}

struct LaunchCase {
    const char* name;
    bool storedGame;   // a game is in the store: start time, counts, classes, door taps
    bool tutorialEnd;
    // What the launch leaves.
    const char* currentCount;
    int32_t gameStartTime;
    std::vector<std::string> class03;
    std::vector<int> cancelled;
};

// Differs from kNow, so a launch that overwrote the stored start time would be noticed.
constexpr int32_t kStoredStart = 1'600'000'000;
constexpr int64_t kNow = 1'705'320'000;  // the harness's clock

// The second row starts from the same stored game as the third but without the tutorial's end: its
// count goes back to 0 and class 3 to count 0, level 1, no item, while the start time survives.
// The third row keeps its values and cancels the notifications.
const LaunchCase kLaunchCases[] = {
    {"first launch ever", false, false, "0", static_cast<int32_t>(kNow), {"0", "1", "no item"}, {}},
    {"second launch before the tutorial's end", true, false, "0", kStoredStart, {"0", "1", "no item"}, {}},
    {"launch after the tutorial", true, true, "555.250000", kStoredStart, {"4", "3", "item"}, {1, 2, 3, 555}},
};

class Launch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(Launch, WritesDefaultsUntilTheTutorialEndsAndCancelsNotificationsAfter) {
    const LaunchCase& c = GetParam();
    GameHarness h;
    eng::KeyValueStore& s = h.store();
    if (c.storedGame) {
        // Written before the boot, because the launch handler reads and resets the store while
        // booting.
        s.setIntegerForKey(SaveData::kGameStartTime, kStoredStart);
        s.setStringForKey(SaveData::kCurrentCount, "555.250000");
        s.setStringForKey(SaveData::kTapFecundityCount, "77");
        s.setIntegerForKey(SaveData::classCountKey(3), 4);
        s.setIntegerForKey(SaveData::classLevelKey(3), 3);
        s.setBoolForKey(SaveData::classItemKey(3), true);
        s.setIntegerForKey(SaveData::kDefenseCount, 6);
        s.setBoolForKey(SaveData::kTutorialEnd, c.tutorialEnd);
    }

    ASSERT_TRUE(h.boot());

    EXPECT_EQ(s.getStringForKey(SaveData::kCurrentCount, "unset"), c.currentCount);
    EXPECT_EQ(s.getIntegerForKey(SaveData::kGameStartTime, 0), c.gameStartTime);
    EXPECT_EQ(classFamily(h, 3), c.class03);
    EXPECT_EQ(cancelledTags(h), c.cancelled);
    // The stored defense count of 6 must be back at 1. Class 11 has nothing stored by the case, so
    // it shows that the defaults reach classes beyond the third.
    if (!c.tutorialEnd) {
        EXPECT_EQ(s.getIntegerForKey(SaveData::kTutorialProgress, -1), 0);
        EXPECT_EQ(s.getStringForKey(SaveData::kFecundity, "unset"), "0.000000");
        EXPECT_EQ(s.getStringForKey(SaveData::kTotalCount, "unset"), "0");
        EXPECT_EQ(s.getStringForKey(SaveData::kHighestCount, "unset"), "0");
        EXPECT_EQ(s.getStringForKey(SaveData::kTapCount, "unset"), "0");
        EXPECT_EQ(s.getIntegerForKey(SaveData::kDefenseCount, -1), 1);
        EXPECT_EQ(s.getIntegerForKey(SaveData::kDefenseMax, -1), 1);
        EXPECT_EQ(classFamily(h, 11), (std::vector<std::string>{"0", "1", "no item"}));
    }
    // The door-tap production is never reset.
    EXPECT_EQ(s.getStringForKey(SaveData::kTapFecundityCount, "unset"), c.storedGame ? "77" : "unset");

    // Every launch: the splash runs at sceneId 0, the screen view is sent after the
    // cancels, the launch is marked and the ad settings are asked for.
    EXPECT_EQ(h.runningSceneClass(), "SplashScene");
    EXPECT_EQ(GameManager::getInstance()->sceneId, kSceneLaunch);
    EXPECT_TRUE(s.getBoolForKey(SaveData::kDidFinishLaunching, false));
    // One cancel per expected tag and then the screen view, compared as a whole list, so an extra
    // call or another order fails.
    std::vector<std::string> expectedCalls(c.cancelled.size(), "cancelLocalNotification");
    expectedCalls.push_back("trackView");
    auto calls = h.javaMethodsCalled();
    // These two queries are dropped because their number and place in the sequence are not under
    // test.
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const std::string& m) { return m == "getVersionNo" || m == "getUniqueId"; }),
                calls.end());
    EXPECT_EQ(calls, expectedCalls);
    for (const eng::JavaCall& call : h.java().calls()) {
        if (call.method.methodName == "trackView") {
            EXPECT_EQ(std::get<std::string>(call.args.at(0)), "プレイ中");
        }
    }
    ASSERT_TRUE(h.network().waitForTransfers(1));
    EXPECT_NE(h.network().transfers().at(0).url.find("/cobalto/Applications/getInfo?"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(GameApplication, Launch, ::testing::ValuesIn(kLaunchCases),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so "first launch ever" becomes "first_launch_ever". The cast to
                             // unsigned char is needed because isalnum is undefined for negative
                             // char values.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(GameApplication, AppInitEntryWritesOneDebugLineTaggedMain) {
    GameHarness h;
    h.boot();
    int mainLines = 0;
    for (const auto& line : h.log().lines()) {
        if (line.tag == "main") {
            ++mainLines;
            EXPECT_EQ(line.priority, eng::LogPriority::Debug);
        }
    }
    EXPECT_EQ(mainLines, 1);
}

// The count from the settings is held between 0 and 3, and the reminder with tag 555 is cancelled
// whatever the count: 2 gives tags 1, 2 and 555, a negative count gives 555 alone. Infinity and
// 1e308 fit no int, so they must end at the limit of three as well.
TEST(GameApplication, CancelsRaidWarningsUpToTheSettingsCountThenTheDailyReminder) {
    // The pause books raid warnings with tags 1 to 3 only: a larger count cancels no more.
    const struct {
        const char* name;
        eng::Value count;
        std::vector<int> cancelled;
    } cases[] = {
        {"0", eng::Value(0), {555}},
        {"2", eng::Value(2), {1, 2, 555}},
        {"3", eng::Value(3), {1, 2, 3, 555}},
        {"the int limit", eng::Value(std::numeric_limits<int>::max()), {1, 2, 3, 555}},
        {"infinite", eng::Value(std::numeric_limits<double>::infinity()), {1, 2, 3, 555}},
        {"1e308", eng::Value(1e308), {1, 2, 3, 555}},
        {"negative", eng::Value(std::numeric_limits<int>::min()), {555}},
    };
    for (const auto& c : cases) {
        GameHarness h;
        h.writeServerSettings([&c](eng::ValueMap& tree) {
            // Changes a copy of the section and puts it back, so its other entries stay as they
            // were.
            eng::ValueMap notice = tree["notice"].asValueMap();
            notice["local_notice_count"] = c.count;
            tree["notice"] = notice;
        });
        // Without the tutorial's end the launch cancels nothing, whatever the count.
        h.store().setBoolForKey(SaveData::kTutorialEnd, true);
        h.boot();
        EXPECT_EQ(cancelledTags(h), c.cancelled) << "local_notice_count " << c.name;
        // And on every return.
        h.background();
        // Drops the calls of the launch and the pause, so that only those of the return are
        // compared.
        h.java().clearCalls();
        h.foreground(60);
        EXPECT_EQ(cancelledTags(h), c.cancelled) << "local_notice_count " << c.name;
    }
}

struct ScreenCase {
    eng::Size frame;
    eng::ResolutionPolicy policy;
    eng::Size window;  // in design units after the launch
};

// The width is 640 design units in each row. Below the limit ratio of 0.74 the height follows the
// screen: 739 x 1000 gives 1000 x 640 / 739, about 865.8. From the limit on the full 640 x 1136 is
// kept, as for 1080 x 1440 with its ratio of 0.75.
TEST(GameApplication, FitsTheDesignAreaByTheScreensRatio) {
    const ScreenCase cases[] = {
        // 0.74 in single precision lies just above the double 0.74: the whole area shows.
        {{740, 1000}, eng::ResolutionPolicy::SHOW_ALL, {640, 1136}},
        {{750, 1000}, eng::ResolutionPolicy::SHOW_ALL, {640, 1136}},
        {{739, 1000}, eng::ResolutionPolicy::FIXED_WIDTH, {640, 1000.0f * 640 / 739}},
        {{720, 1280}, eng::ResolutionPolicy::FIXED_WIDTH, {640, 1280.0f * 640 / 720}},
        {{1080, 1440}, eng::ResolutionPolicy::SHOW_ALL, {640, 1136}},
    };
    for (const ScreenCase& c : cases) {
        GameHarnessOptions options;
        options.frameSize = c.frame;
        GameHarness h(options);
        h.boot();
        eng::Director* director = eng::Director::getInstance();
        const std::string label = std::to_string(c.frame.width) + "x" + std::to_string(c.frame.height);
        EXPECT_FLOAT_EQ(director->getWinSize().width, c.window.width) << label;
        EXPECT_FLOAT_EQ(director->getWinSize().height, c.window.height) << label;
        EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 1.0f) << label;
        EXPECT_FALSE(director->isDisplayStats()) << label;
        EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60) << label;
    }
}

TEST(GameApplication, ResumeRestartsTheLoopAndAfterTheTutorialMarksTheReturnAndCancels) {
    for (const bool tutorialEnd : {false, true}) {
        GameHarness h;
        h.boot();
        // Set after the boot: in both passes the launch itself ran as before the tutorial's end,
        // and only the resume sees the flag.
        h.store().setBoolForKey(SaveData::kTutorialEnd, tutorialEnd);
        h.java().clearCalls();
        // Stopped first, so that isAnimating() below can only be true if the resume started the
        // loop again.
        eng::Director::getInstance()->stopAnimation();
        h.foreground(600);
        EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
        // Before the tutorial's end the key must be absent, not merely false, hence find().
        EXPECT_EQ(h.store().find(SaveData::kWillEnterForeground).has_value(), tutorialEnd);
        const std::vector<int> expected = tutorialEnd ? std::vector<int>{1, 2, 3, 555} : std::vector<int>{};
        EXPECT_EQ(cancelledTags(h), expected);
    }
}

TEST(GameApplication, AdSettingsCallbackStoresTheStatusFlagAndLoadsInterstitials) {
    GameHarness h;
    h.boot();
    // Moved away from its launch value of 1, so the check below sees the callback write it.
    GameManager::getInstance()->fontMode = 0;
    h.java().setReply("org/gameshell/cpp/AppActivity", "getApiLevel", "()I", int32_t{33});
    // The reply for the API level has to be set before this, as the callback asks for it while the
    // failed request is delivered. The failure does not stop the callback: the font mode and the
    // status flag are still written.
    ASSERT_TRUE(h.deliverHttp(1));  // the refused request fails: status 601
    EXPECT_TRUE(h.logged("loadCobaltoCallBack:601"));
    EXPECT_EQ(GameManager::getInstance()->apiLevel, 33);
    EXPECT_TRUE(h.logged("apiLevel33"));
    EXPECT_EQ(GameManager::getInstance()->fontMode, 1);
    EXPECT_EQ(h.store().getIntegerForKey(SaveData::kStatusFlag, 0), 2);
    EXPECT_TRUE(h.logged("status_flag:2"));
    // No ad settings were stored, so no interstitial slot is loaded.
    const auto calls = h.javaMethodsCalled();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "loadIntersAd"), 0);
}

}  // namespace

namespace {

// The harness is still alive when the reader opens the file, so the values must have been flushed
// during the launch and not by closing the store.
TEST(GameApplication, FirstRunDefaultsAreFlushedToTheDatabase) {
    game::test::GameHarnessOptions options;
    options.sqliteStore = true;
    game::test::GameHarness h(options);
    h.boot();
    // A second connection sees only what has been flushed.
    eng::SqliteKeyValueStore reader(h.writablePath() + "save.sqlite");
    EXPECT_EQ(reader.getIntegerForKey(SaveData::kGameStartTime, 0), 1'705'320'000);
    EXPECT_EQ(reader.getStringForKey(SaveData::kFecundity, "unset"), "0.000000");
    EXPECT_EQ(reader.getIntegerForKey(SaveData::classLevelKey(11), 0), 1);
    EXPECT_EQ(reader.getIntegerForKey(SaveData::kDefenseMax, 0), 1);
    EXPECT_TRUE(reader.getBoolForKey(SaveData::kDidFinishLaunching, false));
}

}  // namespace
