/*
 * Plays generated silent WAV files through the real SDL mixer and checks which music and effects
 * count as playing. The suite writes a 20 ms and a 500 ms file once, and the tests share them.
 * Each test builds its own SdlMixerAudio after SetUp has chosen the driver, because the driver is
 * picked when the device opens. Effects are followed by handles that count up from 1, and a handle
 * is given out even when no sound can be played.
 */
#include "engine/audio/SdlMixerAudio.h"

#include "engine/base/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

// A mono 16-bit PCM WAV of silence lasting `milliseconds`.
void writeSilentWav(const fs::path& path, int milliseconds) {
    const uint32_t rate = 22050;
    // 20 ms gives 441 samples and 882 data bytes. The product is taken in 32 bits before the
    // division, so the length must stay below about 194 seconds.
    const uint32_t samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // WAV numbers are little-endian. Writing them byte by byte, lowest first, gives the same file
    // whatever the host's byte order.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample; with one 16-bit channel
    // a frame is 2 bytes.
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i) u16(0);
}

// Every test runs on SDL's dummy driver: a real mixer that makes no sound.
class SdlMixerAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // One folder per process: CTest runs the cases of this suite side by side.
        directory = fs::path(TEST_BINARY_DIR) / ("sdl_mixer_audio_" + std::to_string(getpid()));
        fs::create_directories(directory);
        writeSilentWav(directory / "short.wav", 20);
        writeSilentWav(directory / "long.wav", 500);
    }
    static void TearDownTestSuite() { fs::remove_all(directory); }
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    // This also clears a driver name that a test has set for itself, so it cannot reach the next
    // test.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    static std::string file(const char* name) { return (directory / name).string(); }

    // Waits until `done` holds, for at most two seconds of wall time.
    template <typename Predicate>
    static bool waitFor(Predicate done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // The condition is tested before the deadline, so one that already holds returns true
        // without sleeping.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    static fs::path directory;
};

fs::path SdlMixerAudioTest::directory;

TEST_F(SdlMixerAudioTest, MusicPlaysIsReplacedAndStops) {
    eng::SdlMixerAudio audio;
    ASSERT_TRUE(audio.isOpen());
    audio.playBackgroundMusic(file("long.wav"), true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic(file("long.wav"), true);  // the same file again restarts it
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.setBackgroundMusicVolume(0.5f);
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(SdlMixerAudioTest, StoppingAHandleStopsOnlyThatInstance) {
    eng::SdlMixerAudio audio;
    ASSERT_TRUE(audio.isOpen());
    audio.preloadEffect(file("long.wav"));
    const uint32_t first = audio.playEffect(file("long.wav"), true);
    const uint32_t second = audio.playEffect(file("long.wav"), true, 1.0f, -1.0f, 0.5f);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);

    // Handle 0 and a number that was never given out are ignored, and the first effect plays on.
    audio.stopEffect(second);
    audio.stopEffect(0);
    audio.stopEffect(12345);
    EXPECT_TRUE(audio.isEffectPlaying(first));
    EXPECT_FALSE(audio.isEffectPlaying(second));

    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(first));
    // Stopping everything does not restart the numbering: the next handle is 3, so an old handle
    // cannot come to mean a new effect.
    EXPECT_EQ(audio.playEffect(file("long.wav")), 3u);
}

TEST_F(SdlMixerAudioTest, AFinishedHandleNeverStopsTheEffectThatReusedItsChannel) {
    // With a single channel, the second effect has to take the channel of the first.
    eng::SdlMixerAudio audio(1);
    ASSERT_TRUE(audio.isOpen());
    const uint32_t finished = audio.playEffect(file("short.wav"));
    // The effect ends by itself after its 20 ms of playback, so the test has to wait for real time
    // to pass.
    ASSERT_TRUE(waitFor([&] { return !audio.isEffectPlaying(finished); }));

    const uint32_t reuser = audio.playEffect(file("long.wav"), true);
    ASSERT_TRUE(audio.isEffectPlaying(reuser));
    // The old handle's channel is busy again, now for another effect, so stopping must go by the
    // handle and not just by the channel it once had.
    audio.stopEffect(finished);
    EXPECT_TRUE(audio.isEffectPlaying(reuser));

    // With the only channel busy, a new effect gets a handle but no sound, and
    // stopping that handle leaves the busy channel alone.
    const uint32_t silent = audio.playEffect(file("long.wav"));
    EXPECT_GT(silent, reuser);
    EXPECT_FALSE(audio.isEffectPlaying(silent));
    audio.stopEffect(silent);
    EXPECT_TRUE(audio.isEffectPlaying(reuser));
}

TEST_F(SdlMixerAudioTest, AFileThatCannotLoadIsLoggedAndSilent) {
    // The recorder comes before the audio object, so it is already there for messages from the
    // opening of the device.
    eng::LogRecorder log;
    eng::SdlMixerAudio audio;
    ASSERT_TRUE(audio.isOpen());
    const std::string missing = file("missing.ogg");
    const uint32_t handle = audio.playEffect(missing);
    EXPECT_EQ(handle, 1u);
    EXPECT_FALSE(audio.isEffectPlaying(handle));
    audio.playBackgroundMusic(missing, true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_THAT(log.messages(), Contains(HasSubstr(missing)));
}

TEST_F(SdlMixerAudioTest, WithoutADeviceItLogsOnceAndBehavesAsSilent) {
    // This replaces the dummy driver set in SetUp and has to happen before the audio object is
    // constructed.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    eng::LogRecorder log;
    eng::SdlMixerAudio audio;
    EXPECT_FALSE(audio.isOpen());
    audio.playBackgroundMusic(file("long.wav"), true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Handles are still numbered 1, 2 without a device, so callers can treat them as usual.
    EXPECT_EQ(audio.playEffect(file("long.wav"), true), 1u);
    EXPECT_EQ(audio.playEffect(file("long.wav"), true), 2u);
    audio.stopEffect(1);
    audio.stopAllEffects();
    audio.preloadEffect(file("long.wav"));
    // The one line comes from the failed opening; none of the calls after it may add another.
    EXPECT_EQ(log.messages().size(), 1u);
}

}  // namespace
