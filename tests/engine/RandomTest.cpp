/*
 * Checks that a seed fixes the whole number sequence, and that a scripted source serves queued
 * values ahead of the seeded sequence without disturbing it.
 */
#include "engine/platform/Random.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<uint32_t> draw(eng::Random& random, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.next());
    return values;
}

TEST(SeededRandom, TheSameSeedGivesTheSameSequence) {
    eng::SeededRandom a(42);
    eng::SeededRandom b(42);
    eng::SeededRandom other(43);
    const std::vector<uint32_t> first = draw(a, 100);
    EXPECT_EQ(first, draw(b, 100));
    EXPECT_NE(first, draw(other, 100));

    // Reseeding after 100 draws has to rewind completely, with no trace of the numbers already
    // taken.
    a.reseed(42);
    EXPECT_EQ(draw(a, 100), first);
}

TEST(SeededRandom, SmallSeedsStillSpreadOverTheWholeRange) {
    for (uint64_t seed : {0ull, 1ull, 2ull}) {
        eng::SeededRandom random(seed);
        uint32_t seenBits = 0;
        // OR-ing 64 draws collects each bit that was ever set; a generator whose small seed left
        // the high bits at zero would miss some.
        for (uint32_t value : draw(random, 64)) seenBits |= value;
        EXPECT_EQ(seenBits, 0xFFFFFFFFu) << "seed " << seed;
    }
}

TEST(ScriptedRandom, HandsOutQueuedValuesFirstThenContinuesAsTheSeededGenerator) {
    eng::ScriptedRandom scripted(7);
    scripted.push(99);
    scripted.push(0);
    scripted.push(0xFFFFFFFFu);
    EXPECT_EQ(scripted.pending(), 3u);
    EXPECT_EQ(draw(scripted, 3), (std::vector<uint32_t>{99, 0, 0xFFFFFFFFu}));
    EXPECT_EQ(scripted.pending(), 0u);

    eng::SeededRandom reference(7);
    // The three queued values used up none of the seeded sequence, so both generators start level
    // here.
    EXPECT_EQ(draw(scripted, 10), draw(reference, 10));

    scripted.push(5);  // a value queued later still comes before the generator's
    EXPECT_EQ(scripted.next(), 5u);
}

}  // namespace
