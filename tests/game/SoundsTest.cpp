/*
 * Checks music and effects against a recording audio engine and an in-memory store, so a test
 * reads back both the calls made and the ids and handles remembered. Sounds is used through static
 * calls, and what it must recall between them is read from the store: the current music under
 * "play_bgm_id", and the last handle of an effect under the effect's own id. Ids become file paths
 * through sounds.plist, found along a search path whose first entry is a scratch directory, so a
 * test can put its own table in front of the fixture's.
 */
#include "game/app/Sounds.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Plist.h"
#include "tests/engine/ScratchDirectory.h"
#include "tests/support/TestEngine.h"

namespace {

using Kind = eng::AudioCall::Kind;

// This has to stay above the paths built from it, because globals of one source file are
// initialized in the order they are written.
const std::string kFixtures = TEST_FIXTURES_DIR "/sounds/";
const std::string kMainMusic = kFixtures + "bgm/main.ogg";
const std::string kRaidMusic = kFixtures + "bgm/raid.ogg";
const std::string kConfirm = kFixtures + "se/confirm.ogg";
const std::string kDoors = kFixtures + "se/doors.ogg";

// The kinds and paths of the audio calls, in order.
std::vector<std::pair<Kind, std::string>> commands(const eng::RecordingAudio& audio) {
    std::vector<std::pair<Kind, std::string>> out;
    for (const eng::AudioCall& call : audio.calls()) out.emplace_back(call.kind, call.path);
    return out;
}

class SoundsTest : public ::testing::Test {
protected:
    SoundsTest() { engine.engine().getFileUtils().setSearchPaths({override.path(), kFixtures}); }

    // The default of -1 tells a key that was never written from a stored 0, which is what
    // "play_bgm_id" holds once the music has stopped.
    int storedInt(const std::string& key) { return engine.store().getIntegerForKey(key, -1); }
    size_t flushes() { return engine.memoryStore()->getFlushCount(); }

    // Declared before the engine, so it is destroyed after it and the directory outlives the
    // engine that searches it.
    test::ScratchDirectory override;  // searched first: a table written here replaces the fixture's
    eng::test::TestEngine engine;
};

TEST_F(SoundsTest, MusicStopsWhatPlaysAndRemembersItsId) {
    Sounds::playBgm(1, true);
    EXPECT_EQ(storedInt("play_bgm_id"), 1);
    Sounds::playBgm(1, true);  // the same music starts again from the beginning
    Sounds::playBgm(4, false);
    EXPECT_EQ(storedInt("play_bgm_id"), 4);
    EXPECT_EQ(engine.audio().playingMusic(), kRaidMusic);
    EXPECT_FALSE(engine.audio().calls().back().loop);
    Sounds::stopBgm();
    EXPECT_EQ(storedInt("play_bgm_id"), 0);
    EXPECT_FALSE(Sounds::isPlayBgm());

    // The first play has no stop before it, as nothing was playing. Each later play first stops
    // the running music, even when the id is the same, and the last stop comes from stopBgm.
    const std::vector<std::pair<Kind, std::string>> expected = {
        {Kind::PlayBackgroundMusic, kMainMusic}, {Kind::StopBackgroundMusic, ""},
        {Kind::PlayBackgroundMusic, kMainMusic}, {Kind::StopBackgroundMusic, ""},
        {Kind::PlayBackgroundMusic, kRaidMusic}, {Kind::StopBackgroundMusic, ""},
    };
    EXPECT_EQ(commands(engine.audio()), expected);
    EXPECT_EQ(engine.memoryStore()->getLastFlushedKeys(), std::vector<std::string>{"play_bgm_id"});
}

TEST_F(SoundsTest, EachEffectKeepsTheHandleOfItsLastInstanceUnderItsId) {
    Sounds::playSE(25);
    const size_t flushesAfterFirst = flushes();
    Sounds::playSE(25);
    // Each effect played costs exactly one flush of the store, since its new handle is saved at
    // once.
    EXPECT_EQ(flushes(), flushesAfterFirst + 1);
    Sounds::playSE(21, true);
    const std::vector<eng::AudioCall>& calls = engine.audio().calls();
    ASSERT_EQ(calls.size(), 3u);
    const uint32_t firstDoors = calls[0].handle;
    const uint32_t secondDoors = calls[1].handle;
    // The second instance overwrites the handle of the first under "25". The first keeps sounding
    // but can no longer be reached by its id, so stopSe(25) below ends only the second, and
    // stopAllSe is what ends the first.
    EXPECT_EQ(storedInt("25"), static_cast<int>(secondDoors));
    EXPECT_EQ(storedInt("21"), static_cast<int>(calls[2].handle));
    EXPECT_EQ((std::vector{calls[0].loop, calls[1].loop, calls[2].loop}), (std::vector{false, false, true}));
    for (const eng::AudioCall& call : calls) {
        EXPECT_EQ(call.pitch, 1.0f);
        EXPECT_EQ(call.pan, 0.0f);
        EXPECT_EQ(call.gain, 1.0f);
    }

    Sounds::stopSe(25);
    EXPECT_TRUE(engine.audio().isEffectPlaying(firstDoors));
    EXPECT_FALSE(engine.audio().isEffectPlaying(secondDoors));
    Sounds::stopSe(25);  // a stale handle stops nothing
    EXPECT_TRUE(engine.audio().isEffectPlaying(firstDoors));

    Sounds::stopAllSe();
    EXPECT_TRUE(engine.audio().playingEffects().empty());
}

TEST_F(SoundsTest, StoppingAnEffectNeverPlayedStopsHandleZero) {
    Sounds::stopSe(26);
    ASSERT_EQ(engine.audio().calls().size(), 1u);
    EXPECT_EQ(engine.audio().calls()[0].kind, Kind::StopEffect);
    EXPECT_EQ(engine.audio().calls()[0].handle, 0u);
}

TEST_F(SoundsTest, AnIdTheTableLacksIsLoggedAndPlaysNothing) {
    Sounds::playBgm(1, true);
    // Empties the record but leaves the music playing, which is why the failed playBgm(2) still
    // yields a stop.
    engine.audio().clearCalls();
    Sounds::playBgm(2, true);
    Sounds::playSE(99);
    EXPECT_EQ(commands(engine.audio()), (std::vector<std::pair<Kind, std::string>>{{Kind::StopBackgroundMusic, ""}}));
    // The old music is stopped before the missing id is noticed, so the stored id falls back to 0
    // instead of staying 1. A missing effect stores no handle at all.
    EXPECT_EQ(storedInt("play_bgm_id"), 0);
    EXPECT_EQ(storedInt("99"), -1);
    EXPECT_TRUE(engine.logged("Sounds: sounds.plist has no sound 2"));
    EXPECT_TRUE(engine.logged("Sounds: sounds.plist has no sound 99"));
}

TEST_F(SoundsTest, TheTableIsReadAgainOnEveryCall) {
    Sounds::playSE(21);
    EXPECT_EQ(engine.audio().calls().back().path, kConfirm);
    // The new table is written between two plays of the same id, so a table cached at the first
    // call would still give the confirm sound.
    override.write("sounds.plist", eng::writePlist(eng::ValueMap{{"21", "se/doors.ogg"}}));
    // An empty file is enough, because it only has to exist for the scratch directory to win over
    // the fixture's file of the same name.
    override.write("se/doors.ogg", "");
    Sounds::playSE(21);
    EXPECT_EQ(engine.audio().calls().back().path, override.file("se/doors.ogg"));
}

TEST_F(SoundsTest, FullPathsAreLogged) {
    EXPECT_EQ(Sounds::getFullPath("se/doors.ogg"), kDoors);
    EXPECT_TRUE(engine.logged("play:" + kDoors));
}

}  // namespace
