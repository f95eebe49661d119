/*
 * Tests an audio backend that records calls instead of playing sound. It keeps two views: a log of
 * calls as made, compared with hand-built AudioCall values, and the current state of music and
 * effects. Handles link the two, since the number returned by playEffect appears in the log and is
 * what stopEffect takes. The last test reaches the recorder through the engine's global audio
 * instance.
 */
#include "engine/audio/RecordingAudio.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace {

using eng::AudioCall;
using Kind = eng::AudioCall::Kind;

// The default pitch, pan and gain equal those recorded when playEffect is called without them, so
// a test spells out only what it sets.
AudioCall effectCall(const std::string& path, bool loop, uint32_t handle, float pitch = 1, float pan = 0,
                     float gain = 1) {
    AudioCall call;
    call.kind = Kind::PlayEffect;
    call.path = path;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    call.handle = handle;
    return call;
}

// The other fields keep their defaults, so a recorded stop must carry nothing beyond its kind and
// handle to compare equal.
AudioCall stopCall(uint32_t handle) {
    AudioCall call;
    call.kind = Kind::StopEffect;
    call.handle = handle;
    return call;
}

TEST(RecordingAudio, HandlesCountUpAndStopOnlyTheirOwnInstance) {
    eng::RecordingAudio audio;
    const uint32_t first = audio.playEffect("se/25.ogg", true);
    const uint32_t second = audio.playEffect("se/25.ogg", true);
    const uint32_t third = audio.playEffect("se/door.ogg", false, 1.5f, -0.5f, 0.25f);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    EXPECT_EQ(third, 3u);

    audio.stopEffect(second);
    audio.stopEffect(second);  // already stopped
    audio.stopEffect(0);       // never handed out
    audio.stopEffect(99);      // never handed out
    // The third effect does not loop, yet it still counts as playing: time does not pass in the
    // recorder, so it stays listed until stopped.
    EXPECT_EQ(audio.playingEffects(), (std::vector<uint32_t>{first, third}));

    audio.stopAllEffects();
    EXPECT_TRUE(audio.playingEffects().empty());
    // Handles are never reused, not even after everything stopped.
    EXPECT_EQ(audio.playEffect("se/25.ogg"), 4u);

    AudioCall stopAll;
    stopAll.kind = Kind::StopAllEffects;
    // Stops without effect are logged too, which is why handle 2 appears twice and 0 and 99 are
    // present although they changed nothing.
    const std::vector<AudioCall> expected = {
        effectCall("se/25.ogg", true, 1),
        effectCall("se/25.ogg", true, 2),
        effectCall("se/door.ogg", false, 3, 1.5f, -0.5f, 0.25f),
        stopCall(2),
        stopCall(2),
        stopCall(0),
        stopCall(99),
        stopAll,
        effectCall("se/25.ogg", false, 4),
    };
    EXPECT_EQ(audio.calls(), expected);
}

TEST(RecordingAudio, MusicRestartsReplacesAndStops) {
    eng::RecordingAudio audio;
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("bgm/main.ogg", true);
    audio.playEffect("se/a.ogg");
    EXPECT_EQ(audio.playingMusic(), "bgm/main.ogg");
    // A second track takes the place of the first without a stop in between.
    audio.playBackgroundMusic("bgm/scenario.ogg", false);
    EXPECT_EQ(audio.playingMusic(), "bgm/scenario.ogg");
    audio.stopAllEffects();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "stopping effects leaves the music alone";
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.playingMusic(), "");
}

TEST(RecordingAudio, DescribesEachCallOnOneLine) {
    eng::RecordingAudio audio;
    audio.playBackgroundMusic("bgm/main.ogg", true);
    audio.playEffect("se/door.ogg", false, 1, 0.5f, 1);
    audio.stopEffect(1);
    audio.setBackgroundMusicVolume(0.25f);
    audio.preloadEffect("se/a.ogg");
    audio.stopBackgroundMusic();

    // Flags print as 0 or 1, and the number after the arrow is the handle returned. Music has no
    // handle, so its line ends with the loop flag.
    const std::vector<std::string> expected = {
        "playBackgroundMusic bgm/main.ogg loop=1",
        "playEffect se/door.ogg loop=0 pitch=1 pan=0.5 gain=1 -> 1",
        "stopEffect 1",
        "setBackgroundMusicVolume 0.25",
        "preloadEffect se/a.ogg",
        "stopBackgroundMusic",
    };
    // Ends the test on a length mismatch, as the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(audio.calls().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(audio.calls()[i].describe(), expected[i]);
}

TEST(RecordingAudio, IsTheAudioOfTheEngineItWasGivenTo) {
    eng::EngineServices services;
    auto recording = std::make_unique<eng::RecordingAudio>();
    // The reference is taken before ownership moves to the engine. Moving a unique_ptr leaves the
    // object at its address, so the reference holds as long as the engine keeps it.
    eng::RecordingAudio& audio = *recording;
    services.audio = std::move(recording);
    eng::Engine engine(std::move(services));
    ASSERT_EQ(eng::AudioEngine::getInstance(), &audio);
    eng::AudioEngine::getInstance()->playEffect("se/door.ogg");
    EXPECT_EQ(audio.calls(), std::vector<AudioCall>{effectCall("se/door.ogg", false, 1)});
}

}  // namespace
