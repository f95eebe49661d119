// The desktop stand-in for the app's Java side: what it answers, what it logs, and the
// local notifications it keeps.

#include "hosts/DesktopActivity.h"

#include "engine/base/LogRecorder.h"

#include <gtest/gtest.h>

namespace {

constexpr char kActivity[] = "org/gameshell/cpp/AppActivity";
constexpr char kCobalto[] = "jp/foxden/Cobalto/Cobalto";

// Each test gets its own log, clock, registry and activity, so bookings and recorded calls do not
// carry over from one test to the next.
class DesktopActivityTest : public ::testing::Test {
protected:
    // Only the lines tagged "java", in the order logged, so that other log output does not disturb
    // the comparisons.
    std::vector<std::string> javaLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.lines()) {
            if (line.tag == "java") lines.push_back(line.message);
        }
        return lines;
    }
    // Goes through the registry with the game's own signature, so the activity's handler is tested
    // too. `delay` is in seconds; `tag` identifies the booking.
    void book(const std::string& text, int delay, int tag) {
        registry.callStaticVoid(kActivity, "showLocalNotification", "(Ljava/lang/String;II)V", {text, delay, tag});
    }

    eng::LogRecorder log;
    eng::ManualWallClock clock{1'700'000'000};
    eng::JavaRegistry registry;
    // Declared last because it is built on the registry and the clock: members are made in this
    // order and destroyed in reverse, so both outlast it.
    DesktopActivity activity{registry, clock};
};

TEST_F(DesktopActivityTest, AnswersLikeAPhoneWithoutAdOrRankingServices) {
    EXPECT_FALSE(registry.callStaticBool(kActivity, "canShowVideo", "()Z"));
    EXPECT_EQ(registry.callStaticInt(kActivity, "getApiLevel", "()I"), 0);
    EXPECT_EQ(registry.callStaticString(kCobalto, "getVersionNo", "()Ljava/lang/String;"), DesktopActivity::kVersionNo);
    EXPECT_EQ(registry.callStaticString(kCobalto, "getUniqueId", "()Ljava/lang/String;"), DesktopActivity::kUniqueId);
    // These return nothing, so it is enough that each is registered under its exact signature. The
    // method name is added to the message because a failure inside the loop would not tell which
    // one is absent.
    for (const char* method : {"loadIntersAd", "showIntersAd", "loadBannerAd", "showBannerAd", "hideBannerAd",
                               "loadIconAd", "showIconAd", "hideIconAd", "showWall", "showVideo", "presentRanking",
                               "ReviewGoogleReview"}) {
        EXPECT_TRUE(registry.findStatic(kActivity, method, "()V")) << method;
    }
    for (const auto& [method, signature] : std::vector<std::pair<const char*, const char*>>{
             {"showShareDialogJava", "(Ljava/lang/String;Ljava/lang/String;)V"},
             {"trackView", "(Ljava/lang/String;)V"},
             {"trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
             {"sendRanking", "(Ljava/lang/String;Ljava/lang/String;JJ)V"},
             {"sendReincarnationRanking", "(Ljava/lang/String;J)V"},
             {"cancelLocalNotification", "(I)V"},
             {"showOpenUrl", "(Ljava/lang/String;)V"}}) {
        EXPECT_TRUE(registry.findStatic(kActivity, method, signature)) << method;
    }
}

TEST_F(DesktopActivityTest, LogsEveryCallInOneLine) {
    registry.callStaticVoid(kActivity, "trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                            {std::string("RESULT"), std::string("ITEM"), std::string("広告削除")});
    registry.callStaticInt(kActivity, "getApiLevel", "()I");
    registry.callStaticVoid(kActivity, "sendRanking", "(Ljava/lang/String;Ljava/lang/String;JJ)V",
                            {std::string("fecundity"), std::string("door_tap"), int64_t{1234}, int64_t{42}});
    // One line holds the class, method and signature, then the arguments separated by spaces, with
    // strings in quotes and numbers bare. A method that returns a value ends in "->" and its
    // answer. Raw literals keep the inner quotes readable.
    const std::vector<std::string> expected = {
        R"(org/gameshell/cpp/AppActivity trackEvent (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V "RESULT" "ITEM" "広告削除")",
        "org/gameshell/cpp/AppActivity getApiLevel ()I -> 0",
        R"(org/gameshell/cpp/AppActivity sendRanking (Ljava/lang/String;Ljava/lang/String;JJ)V "fecundity" "door_tap" 1234 42)",
    };
    EXPECT_EQ(javaLines(), expected);
    EXPECT_TRUE(log.messages().empty()) << "the game's debug log stays the game's";
}

// Each booking keeps the wall-clock time at which it was made. The clock moves by 10 s after the
// first, so "daily" carries 1700000000 and the raids 1700000010. The second booking with tag 1
// replaces both text and delay, and cancelling tag 3 changes nothing.
TEST_F(DesktopActivityTest, KeepsTheNotificationsBookedUntilCancelled) {
    book("daily", 3600, 555);
    clock.advance(10);
    book("raid 1", 120, 1);
    book("raid 2", 300, 2);
    book("raid 1 again", 180, 1);  // the same tag replaces the booking
    registry.callStaticVoid(kActivity, "cancelLocalNotification", "(I)V", {2});
    registry.callStaticVoid(kActivity, "cancelLocalNotification", "(I)V", {3});  // nothing booked there

    using Booking = DesktopActivity::BookedNotification;
    const std::map<int, Booking> expected = {
        {1, Booking{"raid 1 again", 180, 1'700'000'010}},
        {555, Booking{"daily", 3600, 1'700'000'000}},
    };
    EXPECT_EQ(activity.bookedNotifications(), expected);

    // The calls above have logged lines of their own, which would otherwise stand in front of the
    // listing.
    log.clear();
    activity.logBookedNotifications();
    // The due time is the booking time plus the delay: 1700000010 + 180 = 1700000190. The number
    // in brackets is the delay as booked, not the time left: "daily" still shows 3600 though 10 s
    // have passed. The lines follow the tags in rising order, not the order of booking.
    const std::vector<std::string> listed = {
        "local notification 1 due at 1700000190 (in 180 s): raid 1 again",
        "local notification 555 due at 1700003600 (in 3600 s): daily",
    };
    EXPECT_EQ(javaLines(), listed);

    for (int tag : {1, 555}) registry.callStaticVoid(kActivity, "cancelLocalNotification", "(I)V", {tag});
    log.clear();
    activity.logBookedNotifications();
    // With nothing booked the listing still writes one line, so an empty result can be told from a
    // listing that never ran.
    EXPECT_EQ(javaLines(), std::vector<std::string>{"no local notification booked"});
}

TEST_F(DesktopActivityTest, AnswersCanBeChangedMethodsRemovedAndAdded) {
    activity.setAnswer({kActivity, "canShowVideo", "()Z"}, true);
    EXPECT_TRUE(registry.callStaticBool(kActivity, "canShowVideo", "()Z"));

    activity.removeMethod({kActivity, "getApiLevel", "()I"});
    EXPECT_FALSE(registry.findStatic(kActivity, "getApiLevel", "()I"));

    activity.setAnswer({"com/example/Extra", "getName", "()Ljava/lang/String;"}, std::string("extra"));
    EXPECT_EQ(registry.callStaticString("com/example/Extra", "getName", "()Ljava/lang/String;"), "extra");

    // A changed answer keeps the bookkeeping of the method.
    activity.setAnswer({kActivity, "showLocalNotification", "(Ljava/lang/String;II)V"}, {});
    book("still kept", 60, 3);
    EXPECT_EQ(activity.bookedNotifications().count(3), 1u);
    // The three are canShowVideo, getName and showLocalNotification; looking a method up with
    // findStatic does not count as a call.
    EXPECT_EQ(registry.calls().size(), 3u) << "the calls are recorded by the registry";
}

}  // namespace
