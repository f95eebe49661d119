/*
 * Checks the printf-style formatting of eng::log and the way LogRecorder captures it. While a
 * recorder is alive, log lines land in it. A recorder created in an inner scope takes over until
 * that scope ends, and then the outer one receives lines again.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include "engine/base/LogRecorder.h"

namespace {

TEST(Log, FormatsTheDirectivesTheGameUses) {
    eng::LogRecorder log;
    eng::log("敵襲撃まで:%d秒", 42);
    // 12.25 is exact in binary, so rounding it to one decimal is a tie, which goes to the even
    // digit: 12.2, not 12.3.
    eng::log("早いよ！:%.1Lf * %.1f", 12.25L, 3.0);
    eng::log("count %lld, full %Lf", -9000000000000LL, 1.5L);
    eng::log("%s", std::string(5000, 'x').c_str());
    const std::vector<std::string> lines = log.messages();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "敵襲撃まで:42秒");
    EXPECT_EQ(lines[1], "早いよ！:12.2 * 3.0");
    EXPECT_EQ(lines[2], "count -9000000000000, full 1.500000");
    EXPECT_EQ(lines[3].size(), 5000u);
}

TEST(LogRecorder, KeepsThePlatformLogApartAndRestoresThePreviousSink) {
    eng::LogRecorder outer;
    {
        eng::LogRecorder inner;
        eng::logWithPriority(eng::LogPriority::Debug, "main", "app init %d", 1);
        eng::log("debug line");
        const std::vector<eng::LogRecorder::Line> lines = inner.lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].tag, "main");
        EXPECT_EQ(lines[0].priority, eng::LogPriority::Debug);
        EXPECT_EQ(lines[0].message, "app init 1");
        EXPECT_EQ(inner.messages(), std::vector<std::string>{"debug line"});
    }
    eng::log("after");
    EXPECT_EQ(outer.messages(), std::vector<std::string>{"after"});
    outer.clear();
    EXPECT_TRUE(outer.lines().empty());
}

}  // namespace
