// The game's wrappers around the Java activity: class paths, method names, JNI
// signatures and arguments as the Java side expects them, the defaults when a method
// is missing, the ranking scores and the native callbacks.

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "game/platform/Adfurikun.h"
#include "game/platform/AppShare.h"
#include "game/platform/Cobalto.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/LobiInterface.h"
#include "game/platform/LocalNotification.h"
#include "game/platform/MyUnityAds.h"
#include "game/platform/NativeCallbacks.h"
#include "game/platform/OpenUrl.h"
#include "game/platform/Review.h"
#include "tests/support/TestEngine.h"

namespace {

// Both paths use slashes, the JNI form of a class name. They serve as the class for registering a
// method or its reply and as the first word of the expected call text, so the two uses can't drift
// apart.
constexpr char kActivity[] = "org/gameshell/cpp/AppActivity";
constexpr char kCobalto[] = "jp/foxden/Cobalto/Cobalto";

// One row of the table: a wrapper call and the Java call it must cause. The class, method,
// signature and arguments are joined into a single text for comparison. `arguments` follows the
// signature with nothing put between them, so it starts with its own space, and it is empty for a
// method that takes none.
struct Wrapper {
    const char* what;
    std::function<void()> call;
    const char* className;
    const char* method;
    const char* signature;
    const char* arguments;  // as the registry describes them
};

// The table is built on the first call and shared by the two tests that walk it. Rows that return
// something check it inside `call`, and those checks must hold both when the method is registered
// with an empty reply and when it is not registered at all. The zero ranking scores rely on a
// store where nothing has been saved.
const std::vector<Wrapper>& wrappers() {
    static const std::vector<Wrapper> all = {
        {"loadInterstitial", [] { Adfurikun::loadInterstitial(); }, kActivity, "loadIntersAd", "()V", ""},
        {"showInterstitial", [] { Adfurikun::showInterstitial(); }, kActivity, "showIntersAd", "()V", ""},
        {"loadBannerAd", [] { Adfurikun::loadBannerAd(); }, kActivity, "loadBannerAd", "()V", ""},
        {"showBannerAd", [] { Adfurikun::showBannerAd(); }, kActivity, "showBannerAd", "()V", ""},
        {"hideBannerAd", [] { Adfurikun::hideBannerAd(); }, kActivity, "hideBannerAd", "()V", ""},
        {"loadIconAd", [] { Adfurikun::loadIconAd(); }, kActivity, "loadIconAd", "()V", ""},
        {"showIconAd", [] { Adfurikun::showIconAd(); }, kActivity, "showIconAd", "()V", ""},
        {"hideIconAd", [] { Adfurikun::hideIconAd(); }, kActivity, "hideIconAd", "()V", ""},
        {"showWall", [] { Adfurikun::showWall(); }, kActivity, "showWall", "()V", ""},
        {"canShowVideo", [] { EXPECT_FALSE(MyUnityAds::canShowVideo()); }, kActivity, "canShowVideo", "()Z", ""},
        {"showVideo", [] { MyUnityAds::showVideo(); }, kActivity, "showVideo", "()V", ""},
        {"share to Twitter", [] { ext::AppShare::showShareDialog("遊んでます #emberfox", 0); }, kActivity,
         "showShareDialogJava", "(Ljava/lang/String;Ljava/lang/String;)V", " \"遊んでます #emberfox\" \"twitter.android\""},
        {"share to Facebook", [] { showShareDialogJni("text", 1); }, kActivity, "showShareDialogJava",
         "(Ljava/lang/String;Ljava/lang/String;)V", " \"text\" \"facebook.katana\""},
        {"trackView", [] { ext::GoogleAnalytics::trackView("プレイ中"); }, kActivity, "trackView",
         "(Ljava/lang/String;)V", " \"プレイ中\""},
        {"trackEvent drops the value", [] { ext::GoogleAnalytics::trackEvent("RESULT", "ITEM", "広告削除", 7); },
         kActivity, "trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         " \"RESULT\" \"ITEM\" \"広告削除\""},
        {"presentRanking", [] { LobiInterface::presentRanking(); }, kActivity, "presentRanking", "()V", ""},
        {"sendRanking", [] { LobiInterface::sendRanking(); }, kActivity, "sendRanking",
         "(Ljava/lang/String;Ljava/lang/String;JJ)V", " \"fecundity\" \"door_tap\" 0 0"},
        {"sendReincarnationRanking", [] { LobiInterface::sendReincarnationRanking(); }, kActivity,
         "sendReincarnationRanking", "(Ljava/lang/String;J)V", " \"reincarnation\" 0"},
        {"show a local notification", [] { LocalNotification::show("敵が来ます", 3600, 555); }, kActivity,
         "showLocalNotification", "(Ljava/lang/String;II)V", " \"敵が来ます\" 3600 555"},
        {"cancel a local notification", [] { LocalNotification::cancel(2); }, kActivity, "cancelLocalNotification",
         "(I)V", " 2"},
        {"open a page", [] { OpenUrl::show("https://store.example.com/store/apps/details?id=x"); }, kActivity,
         "showOpenUrl", "(Ljava/lang/String;)V", " \"https://store.example.com/store/apps/details?id=x\""},
        {"getApiLevel", [] { EXPECT_EQ(OpenUrl::getApiLevel(), 0); }, kActivity, "getApiLevel", "()I", ""},
        {"review", [] { ext::Review::popupShow(); }, kActivity, "ReviewGoogleReview", "()V", ""},
        {"getVersionNo", [] { EXPECT_EQ(Cobalto::getVersionNo(), ""); }, kCobalto, "getVersionNo",
         "()Ljava/lang/String;", ""},
        {"getUniqueId", [] { EXPECT_EQ(Cobalto::getUniqueId(), ""); }, kCobalto, "getUniqueId",
         "()Ljava/lang/String;", ""},
    };
    return all;
}

class JavaBridge : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so replies, stored values, recorded calls and
    // log messages don't carry over. The tests that compare the whole log or count calls depend on
    // that.
    eng::test::TestEngine engine;
};

TEST_F(JavaBridge, EachWrapperCallsItsMethodWithItsSignatureAndArguments) {
    for (const Wrapper& w : wrappers()) {
        SCOPED_TRACE(w.what);
        // An empty reply is enough to make the lookup succeed, so the call is recorded. The
        // signature is part of the registration, as JNI finds a method by name and signature
        // together.
        engine.java().registerStatic(w.className, w.method, w.signature, {});
        // Calls pile up in the registry from row to row; clearing them lets the size check below
        // see this row's call alone.
        engine.java().clearCalls();
        w.call();
        // An ASSERT, since the next line reads element 0. A failure here ends the whole test, so
        // the rows after it are not run.
        ASSERT_EQ(engine.java().calls().size(), 1u);
        // For the row that cancels notification 2, the joined text is
        // "org/gameshell/cpp/AppActivity cancelLocalNotification (I)V 2".
        EXPECT_EQ(engine.java().calls()[0].describe(),
                  std::string(w.className) + " " + w.method + " " + w.signature + w.arguments);
    }
}

// Nothing is registered here, so each lookup fails. The rows' own expectations then check the
// fallback values.
TEST_F(JavaBridge, AMissingMethodMakesTheWrapperReturnItsDefaultQuietly) {
    for (const Wrapper& w : wrappers()) {
        SCOPED_TRACE(w.what);
        w.call();  // the results are checked inside: false, 0, ""
    }
    // One check after the loop covers all rows, because the calls are not cleared in between: a
    // failed lookup must leave no call behind.
    EXPECT_TRUE(engine.java().calls().empty());
}

// Each reply differs from the wrapper's default (true against false, 33 against 0, text against
// empty text), so a wrapper that ignored Java's answer would fail here.
TEST_F(JavaBridge, ResultsComeBackFromJava) {
    engine.java().setReply(kActivity, "canShowVideo", "()Z", true);
    engine.java().setReply(kActivity, "getApiLevel", "()I", 33);
    engine.java().setReply(kCobalto, "getVersionNo", "()Ljava/lang/String;", std::string("1.4.0"));
    engine.java().setReply(kCobalto, "getUniqueId", "()Ljava/lang/String;", std::string("device-1"));
    EXPECT_TRUE(MyUnityAds::canShowVideo());
    EXPECT_EQ(OpenUrl::getApiLevel(), 33);
    EXPECT_EQ(Cobalto::getVersionNo(), "1.4.0");
    EXPECT_EQ(Cobalto::getUniqueId(), "device-1");
}

// The production score is the stored number times ten with the rest cut off, not rounded:
// "123.456789" gives 1234, and "99.999999" gives 999 rather than 1000. Taps are sent as whole
// numbers without scaling. Missing or empty text counts as 0, and numbers too large for a Java
// long stop at INT64_MAX.
TEST_F(JavaBridge, RankingScoresAreTenthsOfTheProductionAndTheDoorTaps) {
    struct Case {
        const char* fecundity;  // null: never stored
        const char* tapCount;
        int64_t fecundityScore;
        int64_t tapScore;
    };
    const Case cases[] = {
        {"123.456789", "42", 1234, 42},
        {nullptr, nullptr, 0, 0},
        {"0.0", "", 0, 0},
        {"99.999999", "150.000000", 999, 150},
        {"1e300", "99999999999999999999", INT64_MAX, INT64_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fecundity ? c.fecundity : "(none)");
        // A new engine per case keeps the previous case's texts out of the store; otherwise the
        // case with null texts would read 123.456789 and 42. It also leaves exactly one call and
        // one run's messages to compare.
        eng::test::TestEngine fresh;
        fresh.java().registerStatic(kActivity, "sendRanking", "(Ljava/lang/String;Ljava/lang/String;JJ)V", {});
        // A null text skips the write, so the key is truly absent, which is a different case from
        // the empty text stored for the taps further down the table.
        if (c.fecundity) fresh.store().setStringForKey("fecundity", c.fecundity);
        if (c.tapCount) fresh.store().setStringForKey("tap_count", c.tapCount);
        LobiInterface::sendRanking();
        ASSERT_EQ(fresh.java().calls().size(), 1u);
        const eng::JavaArgs& args = fresh.java().calls()[0].args;
        EXPECT_EQ(args, (eng::JavaArgs{"fecundity", "door_tap", c.fecundityScore, c.tapScore}));
        // The whole log is compared, so the order counts too: entry, then the successful lookup,
        // then the call.
        EXPECT_EQ(fresh.log().messages(), (std::vector<std::string>{"LobiSDK:LobiInterface::sendRanking",
                                                                    "LobiSDK:getJNIStaticMethodInfo",
                                                                    "LobiSDK:CallStaticVoidMethod"}));
    }
}

// The first message is logged before the method is looked up and the other two only once it is
// found, so the log shows how far the wrapper got.
TEST_F(JavaBridge, RankingStopsAfterTheLookupWhenJavaLacksIt) {
    LobiInterface::sendRanking();
    EXPECT_TRUE(engine.logged("LobiSDK:LobiInterface::sendRanking"));
    EXPECT_FALSE(engine.logged("LobiSDK:getJNIStaticMethodInfo"));
    EXPECT_FALSE(engine.logged("LobiSDK:CallStaticVoidMethod"));
}

// The count is stored as an integer but must arrive as a 64-bit value to match the J in the
// signature, hence the explicit int64_t in the expected arguments.
TEST_F(JavaBridge, ReincarnationRankingSendsTheStoredCountAsALong) {
    engine.java().registerStatic(kActivity, "sendReincarnationRanking", "(Ljava/lang/String;J)V", {});
    engine.store().setIntegerForKey("reincarnation", 3);
    LobiInterface::sendReincarnationRanking();
    ASSERT_EQ(engine.java().calls().size(), 1u);
    EXPECT_EQ(engine.java().calls()[0].args, (eng::JavaArgs{"reincarnation", int64_t{3}}));
}

// These live outside the fixture because the handler takes no arguments and has no other place to
// report to. They outlast a test, so a test that reads the count sets it to 0 first.
std::thread::id handlerThread;
int handlerRuns = 0;

void recordShareFinished() {
    handlerThread = std::this_thread::get_id();
    ++handlerRuns;
}

// The native callback only logs and leaves the handler waiting; the next engine step runs it on
// the thread that steps the engine, here the test's own.
TEST_F(JavaBridge, TheShareCallbackFromAnotherThreadRunsItsHandlerOnTheGameThread) {
    handlerRuns = 0;
    ext::AppShare::setShareFinishedHandler(recordShareFinished);
    std::thread javaThread([] { Java_org_gameshell_cpp_AppActivity_postShareNotification(nullptr, nullptr); });
    // Joining first means the callback has fully returned, so a count of 0 proves the handler was
    // not run there. It also makes the plain, unlocked counter fine to read.
    javaThread.join();
    EXPECT_EQ(handlerRuns, 0) << "nothing runs on the calling thread";
    EXPECT_TRUE(engine.logged("シェアポップアップ閉じてアプリ画面に戻ってきた"));

    engine.step();
    EXPECT_EQ(handlerRuns, 1);
    EXPECT_EQ(handlerThread, std::this_thread::get_id());
    // The handler is set through AppShare and not through the fixture's engine, so it is taken out
    // again rather than left for later tests.
    ext::AppShare::setShareFinishedHandler(nullptr);
}

// The step gives anything the callback may have queued its chance to run, so the single message is
// checked after that point and not before.
TEST_F(JavaBridge, TheShareCallbackWithoutAHandlerOnlyLogs) {
    Java_org_gameshell_cpp_AppActivity_postShareNotification(nullptr, nullptr);
    engine.step();
    EXPECT_EQ(engine.log().messages(), std::vector<std::string>{"シェアポップアップ閉じてアプリ画面に戻ってきた"});
}

// A share handler is installed on purpose: a count still at 0 after a step shows that the video
// callback doesn't reach it. Both callbacks log the same text, so the log alone could not tell
// them apart.
TEST_F(JavaBridge, TheVideoCallbackOnlyLogs) {
    handlerRuns = 0;
    ext::AppShare::setShareFinishedHandler(recordShareFinished);
    Java_org_gameshell_cpp_AppActivity_unityAdsCallBack(nullptr, nullptr);
    engine.step();
    EXPECT_EQ(handlerRuns, 0);
    EXPECT_EQ(engine.log().messages(), std::vector<std::string>{"シェアポップアップ閉じてアプリ画面に戻ってきた"});
    ext::AppShare::setShareFinishedHandler(nullptr);
}

}  // namespace
