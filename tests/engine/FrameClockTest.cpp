/*
 * Checks that the frame clock counts in whole microseconds without drifting, and that seconds
 * convert to microseconds by rounding. Frame lengths may differ by one microsecond so that their
 * sum comes out exact.
 */
#include "engine/core/FrameClock.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(FrameClock, WholeRatesAddUpToExactSeconds) {
    struct Case {
        double interval;
        int framesPerSecond;
    };
    for (const Case& c : {Case{1.0 / 60, 60}, Case{1.0 / 30, 30}, Case{1.0 / 50, 50}, Case{1.0 / 120, 120}}) {
        FrameClock clock;
        clock.setInterval(c.interval);
        // At 60 fps this is 16666, which leaves 40 microseconds per second over. So 40 frames of
        // each second last 16667 and 20 last 16666, which adds up to 1'000'000.
        const int64_t shortest = 1'000'000 / c.framesPerSecond;
        for (int i = 0; i < 3 * c.framesPerSecond; ++i) {
            const int64_t dt = clock.step();
            EXPECT_TRUE(dt == shortest || dt == shortest + 1) << c.framesPerSecond << " fps, dt " << dt;
            if ((i + 1) % c.framesPerSecond == 0) {
                EXPECT_EQ(clock.now(), (i + 1) / c.framesPerSecond * 1'000'000) << c.framesPerSecond << " fps";
            }
        }
    }
}

TEST(FrameClock, ThreeFramesAtSixtyAreExactlyFiftyMilliseconds) {
    FrameClock clock;
    clock.step();
    clock.step();
    // Two frames reach about 33333 microseconds; the third lands on 50000 exactly, so a 0.05 s
    // wait ends on it and not one frame later.
    EXPECT_LT(clock.now(), secondsToMicros(0.05));
    clock.step();
    EXPECT_EQ(clock.now(), secondsToMicros(0.05));
}

TEST(FrameClock, FirstStepAfterRestartLastsNothing) {
    FrameClock clock;
    clock.step();
    clock.restart();
    // The step after a restart adds no time, so now() stays at the 16666 of the first frame, but
    // it still counts as a frame.
    EXPECT_EQ(clock.step(), 0);
    EXPECT_EQ(clock.now(), 16666);
    EXPECT_GT(clock.step(), 0);
    EXPECT_EQ(clock.getFrameCount(), 3u);
}

TEST(FrameClock, OddIntervalIsRoundedToTheMicrosecond) {
    FrameClock clock;
    clock.setInterval(0.0173);
    EXPECT_EQ(clock.step(), 17300);
    clock.setInterval(0);  // ignored
    EXPECT_EQ(clock.step(), 17300);
}

TEST(FrameClock, SecondsRoundToTheNearestMicrosecond) {
    struct Case {
        double seconds;
        int64_t micros;
    };
    // 1.4 microseconds round down to 1 and 1.6 up to 2; a negative time becomes 0.
    for (const Case& c : {Case{0.05, 50'000}, Case{0.1, 100'000}, Case{2.0, 2'000'000}, Case{1.0 / 3, 333'333},
                          Case{0.0000014, 1}, Case{0.0000016, 2}, Case{0, 0}, Case{-1.5, 0}}) {
        EXPECT_EQ(secondsToMicros(c.seconds), c.micros) << c.seconds;
    }
    // Single precision input, as the game passes it.
    EXPECT_EQ(secondsToMicros(0.05f), 50'000);
    EXPECT_EQ(secondsToMicros(0.1f), 100'000);
}

}  // namespace
}  // namespace eng
