#include "engine/java/JavaRegistry.h"

#include "engine/base/LogRecorder.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace {

const std::string kActivity = "org/gameshell/cpp/AppActivity";
const std::string kCobalto = "jp/foxden/Cobalto/Cobalto";

TEST(JavaRegistry, AnUnregisteredMethodIsNotFoundAndEveryCallGivesItsDefault) {
    eng::JavaRegistry java;
    java.setReply(kActivity, "getApiLevel", "()I", int32_t{30});
    eng::LogRecorder log;

    EXPECT_FALSE(java.findStatic(kActivity, "canShowVideo", "()Z"));
    java.callStaticVoid(kActivity, "showVideo", "()V");
    EXPECT_FALSE(java.callStaticBool(kActivity, "canShowVideo", "()Z"));
    EXPECT_EQ(java.callStaticString(kCobalto, "getVersionNo", "()Ljava/lang/String;"), "");
    // Registered under another signature is not the same method.
    EXPECT_FALSE(java.findStatic(kActivity, "getApiLevel", "(I)I"));
    EXPECT_EQ(java.callStaticInt(kActivity, "getApiLevel", "(I)I", {int32_t{1}}), 0);
    // Gone once unregistered.
    java.unregisterStatic(kActivity, "getApiLevel", "()I");
    EXPECT_EQ(java.callStaticInt(kActivity, "getApiLevel", "()I"), 0);

    EXPECT_TRUE(java.calls().empty());
    const std::vector<std::string> expected = {
        "java: static method org/gameshell/cpp/AppActivity.canShowVideo()Z not found",
        "java: static method org/gameshell/cpp/AppActivity.showVideo()V not found",
        "java: static method org/gameshell/cpp/AppActivity.canShowVideo()Z not found",
        "java: static method jp/foxden/Cobalto/Cobalto.getVersionNo()Ljava/lang/String; not found",
        "java: static method org/gameshell/cpp/AppActivity.getApiLevel(I)I not found",
        "java: static method org/gameshell/cpp/AppActivity.getApiLevel(I)I not found",
        "java: static method org/gameshell/cpp/AppActivity.getApiLevel()I not found",
    };
    EXPECT_EQ(log.messages(), expected);
}

TEST(JavaRegistry, RecordsCallsInOrderAndAnswersThroughTheHandlers) {
    eng::JavaRegistry java;
    java.setReply(kActivity, "canShowVideo", "()Z", true);
    java.setReply(kActivity, "getApiLevel", "()I", int32_t{30});
    java.setReply(kCobalto, "getVersionNo", "()Ljava/lang/String;", std::string("1.4.0"));
    java.registerStatic(kActivity, "sendRanking", "(Ljava/lang/String;Ljava/lang/String;JJ)V", nullptr);
    int notifications = 0;
    java.registerStatic(kActivity, "showLocalNotification", "(Ljava/lang/String;II)V",
                        [&](const eng::JavaArgs& args) {
                            ++notifications;
                            EXPECT_EQ(std::get<std::string>(args[0]), "敵が来た");
                            return eng::JavaResult{};
                        });

    EXPECT_TRUE(java.findStatic(kActivity, "sendRanking", "(Ljava/lang/String;Ljava/lang/String;JJ)V"));
    EXPECT_TRUE(java.callStaticBool(kActivity, "canShowVideo", "()Z"));
    java.callStaticVoid(kActivity, "sendRanking", "(Ljava/lang/String;Ljava/lang/String;JJ)V",
                        {std::string("fecundity"), std::string("door_tap"), int64_t{1234}, int64_t{5'000'000'000}});
    java.callStaticVoid(kActivity, "showLocalNotification", "(Ljava/lang/String;II)V",
                        {std::string("敵が来た"), int32_t{60}, int32_t{3}});
    EXPECT_EQ(java.callStaticInt(kActivity, "getApiLevel", "()I"), 30);
    EXPECT_EQ(java.callStaticString(kCobalto, "getVersionNo", "()Ljava/lang/String;"), "1.4.0");
    EXPECT_EQ(notifications, 1);

    const std::vector<eng::JavaCall> expected = {
        {{kActivity, "canShowVideo", "()Z"}, {}},
        {{kActivity, "sendRanking", "(Ljava/lang/String;Ljava/lang/String;JJ)V"},
         {std::string("fecundity"), std::string("door_tap"), int64_t{1234}, int64_t{5'000'000'000}}},
        {{kActivity, "showLocalNotification", "(Ljava/lang/String;II)V"},
         {std::string("敵が来た"), int32_t{60}, int32_t{3}}},
        {{kActivity, "getApiLevel", "()I"}, {}},
        {{kCobalto, "getVersionNo", "()Ljava/lang/String;"}, {}},
    };
    EXPECT_EQ(java.calls(), expected);
    java.clearCalls();
    EXPECT_TRUE(java.calls().empty());
}

struct MisfitCase {
    const char* name;
    std::string signature;
    eng::JavaArgs args;
};

TEST(JavaRegistry, ArgumentsThatDoNotFitTheSignatureAreNotPassedOn) {
    const std::vector<MisfitCase> cases = {
        {"an int where a long is declared", "(Ljava/lang/String;J)V", {std::string("reincarnation"), int32_t{3}}},
        {"a long where an int is declared", "(I)V", {int64_t{555}}},
        {"a number where a text is declared", "(Ljava/lang/String;)V", {int32_t{1}}},
        {"too few arguments", "(Ljava/lang/String;II)V", {std::string("text"), int32_t{60}}},
        {"too many arguments", "()V", {int32_t{1}}},
        {"a parameter type the facade cannot pass", "([I)V", {}},
        {"a malformed signature", "(I", {int32_t{1}}},
    };
    for (const MisfitCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::JavaRegistry java;
        java.registerStatic(kActivity, "method", c.signature, nullptr);
        eng::LogRecorder log;
        java.callStaticVoid(kActivity, "method", c.signature, c.args);
        EXPECT_TRUE(java.calls().empty());
        EXPECT_EQ(log.messages(), std::vector<std::string>{"java: org/gameshell/cpp/AppActivity.method" + c.signature +
                                                        " cannot be called with these arguments"});
    }
}

TEST(JavaRegistry, ACallOfTheWrongKindGivesTheDefault) {
    eng::JavaRegistry java;
    java.setReply(kActivity, "canShowVideo", "()Z", true);
    java.setReply(kActivity, "getApiLevel", "()I", std::string("30"));  // answers the wrong kind
    EXPECT_EQ(java.callStaticInt(kActivity, "canShowVideo", "()Z"), 0);
    EXPECT_EQ(java.callStaticString(kActivity, "canShowVideo", "()Z"), "");
    EXPECT_EQ(java.callStaticInt(kActivity, "getApiLevel", "()I"), 0);
    // Only the last call matched the signature's result and reached the handler.
    EXPECT_EQ(java.calls().size(), 1u);
}

TEST(JavaRegistry, DescribesACallWithItsArgumentsAsJson) {
    const eng::JavaCall call{{kActivity, "showLocalNotification", "(Ljava/lang/String;II)V"},
                             {std::string("敵が\"来た\"\n"), int32_t{-60}, int32_t{555}}};
    EXPECT_EQ(call.describe(),
              "org/gameshell/cpp/AppActivity showLocalNotification (Ljava/lang/String;II)V "
              "\"敵が\\\"来た\\\"\\n\" -60 555");
    const eng::JavaCall ranking{{kActivity, "sendReincarnationRanking", "(Ljava/lang/String;J)V"},
                                {std::string("reincarnation"), int64_t{9'000'000'000}}};
    EXPECT_EQ(ranking.describe(),
              "org/gameshell/cpp/AppActivity sendReincarnationRanking (Ljava/lang/String;J)V \"reincarnation\" "
              "9000000000");
}

TEST(JavaRegistry, IsTheJavaOfTheEngineItWasGivenTo) {
    {
        eng::Engine engine;
        EXPECT_FALSE(eng::Java::getInstance()->findStatic(kActivity, "showVideo", "()V"))
            << "by default no Java method exists";
    }
    eng::EngineServices services;
    auto registry = std::make_unique<eng::JavaRegistry>();
    eng::JavaRegistry& java = *registry;
    java.setReply(kActivity, "getApiLevel", "()I", int32_t{33});
    services.java = std::move(registry);
    eng::Engine engine(std::move(services));
    ASSERT_EQ(eng::Java::getInstance(), &java);
    EXPECT_EQ(eng::Java::getInstance()->callStaticInt(kActivity, "getApiLevel", "()I"), 33);
}

}  // namespace
