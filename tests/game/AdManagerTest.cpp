/*
 * Checks which Java ad methods the ad manager calls for given server settings. A test stores a
 * JSON reply, runs one ad call, and compares the names of the Java methods it reached, in order.
 * The settings are static and outlive a test, so the fixture clears them before and after each
 * one.
 */
#include "game/platform/AdManager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/platform/Cobalto.h"
#include "game/platform/JsonValue.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr char kActivity[] = "org/gameshell/cpp/AppActivity";

// Every ad method of the activity exists; the test reads which ones were called.
class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest() {
        Cobalto::adSetting.clear();
        for (const char* method : {"loadBannerAd", "showBannerAd", "hideBannerAd", "loadIntersAd", "showIntersAd",
                                   "showVideo"}) {
            // "()V" is the JNI signature of a method without arguments or result.
            engine.java().registerStatic(kActivity, method, "()V", {});
        }
        engine.java().setReply(kActivity, "canShowVideo", "()Z", true);
    }
    ~AdManagerTest() override { Cobalto::adSetting.clear(); }

    void storeSettings(const std::string& reply) { Cobalto::setJsonData(JsonValue::parse(reply)); }

    std::vector<std::string> javaMethodsAfter(const std::function<void()>& action) {
        // Forgets earlier calls, so the list holds only what this action caused.
        engine.java().clearCalls();
        action();
        std::vector<std::string> methods;
        for (const eng::JavaCall& call : engine.java().calls()) methods.push_back(call.method.methodName);
        return methods;
    }

    eng::test::TestEngine engine;
};

using Methods = std::vector<std::string>;

TEST_F(AdManagerTest, ABannerSlotWithNetworkZeroShowsNothing) {
    storeSettings(R"({"1": [{"ad_network_id": "0", "frequency": "100"}]})");
    EXPECT_EQ(javaMethodsAfter([] { Ads::AdManager::loadBanner(); }), Methods{});
    EXPECT_EQ(javaMethodsAfter([] { Ads::AdManager::loadBanner(2); }), Methods{});
    EXPECT_EQ(javaMethodsAfter([] { Ads::AdManager::showBanner(); }), Methods{});
    EXPECT_EQ(javaMethodsAfter([] { Ads::AdManager::hideBanner(); }), Methods{});
    // The log lines are written even though no Java method was called.
    EXPECT_TRUE(engine.logged("バナー広告表示:Android"));
    EXPECT_TRUE(engine.logged("バナー広告を消す:Android"));
}

TEST_F(AdManagerTest, WithoutSettingsEveryAdIsAskedForButNoInterstitialIsLoaded) {
    EXPECT_EQ(javaMethodsAfter([] { Ads::AdManager::loadBanner(); }), Methods{"loadBannerAd"});
    EXPECT_EQ(javaMethodsAfter([] { Ads::AdManager::showBanner(); }), Methods{"showBannerAd"});
    EXPECT_EQ(javaMethodsAfter([] { Ads::AdManager::hideBanner(); }), Methods{"hideBannerAd"});
    // With no settings stored, showing goes ahead for each slot, while loading below has no
    // entries to work from and calls nothing.
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(javaMethodsAfter([slot] { Ads::AdManager::showInterstitialAd(slot); }), Methods{"showIntersAd"});
    }
    EXPECT_EQ(javaMethodsAfter([] { Ads::AdManager::loadInterstitialAd(); }), Methods{});
    EXPECT_TRUE(engine.logged("showInterstitial"));
}

TEST_F(AdManagerTest, InterstitialSlotsWithNetworkZeroAreSkipped) {
    // Slots count from 0, so the networks are 2, 0, 2, 0 for slots 0 to 3. Loading makes one call
    // for each of the two entries that are not "0". Slot 1 is skipped, slot 2 shows, and slot 4
    // lies past the end of the list and shows as well.
    storeSettings(R"({"3": [{"ad_network_id": "2", "frequency": "30"}, {"ad_network_id": "0", "frequency": "30"},
                           {"ad_network_id": "2", "frequency": "30"}, {"ad_network_id": "0", "frequency": "30"}]})");
    EXPECT_EQ(javaMethodsAfter([] { Ads::AdManager::loadInterstitialAd(); }), (Methods{"loadIntersAd", "loadIntersAd"}));
    EXPECT_EQ(javaMethodsAfter([] { Ads::AdManager::showInterstitialAd(1); }), Methods{});
    EXPECT_EQ(javaMethodsAfter([] { Ads::AdManager::showInterstitialAd(2); }), Methods{"showIntersAd"});
    EXPECT_EQ(javaMethodsAfter([] { Ads::AdManager::showInterstitialAd(4); }), Methods{"showIntersAd"})
        << "a slot the settings do not mention shows";
}

TEST_F(AdManagerTest, VideoGoesStraightToJava) {
    // The answer is the reply the fixture registered for canShowVideo.
    EXPECT_TRUE(Ads::AdManager::canShowVideo());
    EXPECT_EQ(javaMethodsAfter([] { Ads::AdManager::showVideo(); }), Methods{"showVideo"});
    EXPECT_EQ(Ads::AdManager::getReleaseStatus(), 0);
}

}  // namespace
