// The headless game ended by signals during door taps, over one data directory.
// Killed with SIGKILL at random moments of play, twenty times: every restart finds a
// consistent save, in which the keys that each door tap writes together agree, and at
// most the last second of play is lost (the store commits once a second). Ended by a
// termination signal it can catch: nothing is lost, and the process still ends by
// that signal.

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <algorithm>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/platform/SqliteKeyValueStore.h"
#include "game/app/SaveData.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kDoor = "**/imgSquare/btnDoor";

// The emberfox executable running `--headless --script -` on a data directory, driven
// a command at a time through its standard input. Without a data directory it makes a
// temporary one of its own, in `temporaryRoot`.
class HeadlessGame {
public:
    explicit HeadlessGame(const std::string& dataDir, const std::string& temporaryRoot = {}) {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            // The game meets the signals as a player's shell would send them.
            for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            for (const int fd : {input[0], input[1], output[0], output[1], null}) close(fd);
            if (!temporaryRoot.empty()) setenv("TMPDIR", temporaryRoot.c_str(), 1);
            if (dataDir.empty()) {
                execl(EMBERFOX_EXECUTABLE, EMBERFOX_EXECUTABLE, "--headless", "--script", "-", static_cast<char*>(nullptr));
            } else {
                execl(EMBERFOX_EXECUTABLE, EMBERFOX_EXECUTABLE, "--headless", "--data", dataDir.c_str(), "--script", "-",
                      static_cast<char*>(nullptr));
            }
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        _input = input[1];
        _output = output[0];
    }
    ~HeadlessGame() {
        if (_pid > 0 && !_waited) {
            ::kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        if (_input >= 0) close(_input);
        if (_output >= 0) close(_output);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    bool started() const { return _pid > 0; }

    // Sends the command and waits for its result line; nothing when `deadline` came
    // first or the game is gone.
    std::optional<std::string> run(const std::string& command, Clock::time_point deadline = Clock::time_point::max()) {
        const std::string line = command + "\n";
        if (write(_input, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return std::nullopt;
        return readLine(deadline);
    }

    // Sends the game `signal`; true when that is what ended it.
    bool endBy(int signal) {
        ::kill(_pid, signal);
        return waitFor() == -signal;
    }
    // Waits for the game to end: its exit status, or minus the signal that ended it.
    int waitFor() {
        int status = 0;
        waitpid(_pid, &status, 0);
        _waited = true;
        return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
    }

private:
    std::optional<std::string> readLine(Clock::time_point deadline) {
        for (;;) {
            const size_t end = _buffered.find('\n');
            if (end != std::string::npos) {
                std::string line = _buffered.substr(0, end);
                _buffered.erase(0, end + 1);
                return line;
            }
            int timeoutMs = -1;
            if (deadline != Clock::time_point::max()) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
                if (left.count() <= 0) return std::nullopt;
                timeoutMs = static_cast<int>(left.count());
            }
            pollfd ready{_output, POLLIN, 0};
            if (poll(&ready, 1, timeoutMs) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t got = read(_output, chunk, sizeof chunk);
            if (got <= 0) return std::nullopt;
            _buffered.append(chunk, static_cast<size_t>(got));
        }
    }

    pid_t _pid = -1;
    int _input = -1;
    int _output = -1;
    bool _waited = false;
    std::string _buffered;
};

// What a restart reads from the save.
struct DoorCounts {
    int64_t taps;
    int64_t tapGain;
    int64_t current;
    int64_t total;
};

DoorCounts readDoorCounts(const std::string& saveFile) {
    const eng::SqliteKeyValueStore store(saveFile);
    return {SaveData::getCountIntegerPart(store, SaveData::kTapCount),
            SaveData::getCountIntegerPart(store, SaveData::kTapFecundityCount),
            SaveData::getCountIntegerPart(store, SaveData::kCurrentCount),
            SaveData::getCountIntegerPart(store, SaveData::kTotalCount)};
}

// A game past its prologue and tutorial, on the home screen, whose door is the only
// source of the counts: no production, no raids, no ads.
const char* const kSetup[] = {
    "store.set show_prologue bool true", "store.set tutorial_end bool true", "store.set ad_delete bool true",
    "store.set enemy_delete bool true",  "store.set tap_count string 0",     "store.set tap_fecundity_count string 0",
    "store.set current_count string 0",  "store.set total_count string 0",   "store.set highest_count string 0",
    "store.set fecundity string 0.000000",
};

// Boots the game and brings it to the home screen.
void bootToHome(HeadlessGame& game) {
    ASSERT_TRUE(game.started());
    ASSERT_EQ(game.run("boot"), "ok");
    // The splash and the loading scene, then the home screen.
    ASSERT_EQ(game.run("advance 6"), "ok");
}

class HeadlessKill : public ::testing::Test {
protected:
    void SetUp() override {
        HeadlessGame setup(data.path());
        ASSERT_TRUE(setup.started());
        for (const char* command : kSetup) ASSERT_EQ(setup.run(command), "ok") << command;
        ASSERT_EQ(setup.run("quit"), "ok");
        ASSERT_EQ(setup.waitFor(), 0);
    }

    DoorCounts counts() const { return readDoorCounts(data.path() + "save.sqlite"); }

    eng::test::TemporaryDirectory data;
};

void expectConsistent(const DoorCounts& counts) {
    EXPECT_EQ(counts.tapGain, counts.taps) << "each tap gains 1 at the first production level";
    EXPECT_EQ(counts.current, counts.taps);
    EXPECT_EQ(counts.total, counts.taps);
}

constexpr int kRounds = 20;
// How long a round plays at most before its kill, after the boot.
constexpr int kMostPlayMs = 300;
// Each tap is followed by this much play, so a second of play holds at most
// 1 / kPlayAfterTap taps.
constexpr double kPlayAfterTap = 0.2;

TEST_F(HeadlessKill, EveryRestartAfterSigkillFindsTheDoorTapsWholeAndAtMostASecondOfPlayLost) {
    std::mt19937 random(20240115);
    std::uniform_int_distribution<int> playMs(0, kMostPlayMs);
    int64_t saved = 0;
    int64_t lostInAll = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        HeadlessGame game(data.path());
        bootToHome(game);
        const Clock::time_point killAt = Clock::now() + std::chrono::milliseconds(playMs(random));
        int64_t acknowledged = 0;
        while (Clock::now() < killAt) {
            const std::optional<std::string> tapped = game.run(std::string("tap ") + kDoor, killAt);
            if (!tapped) break;
            ASSERT_EQ(*tapped, "ok");
            ++acknowledged;
            if (!game.run("advance " + std::to_string(kPlayAfterTap), killAt)) break;
        }
        ASSERT_TRUE(game.endBy(SIGKILL));

        const DoorCounts restart = counts();
        expectConsistent(restart);
        // The taps of the last second of play (and the tap under way) may be lost.
        const int64_t lost = saved + acknowledged - restart.taps;
        EXPECT_LE(static_cast<double>(lost) * kPlayAfterTap, 1.0 + kPlayAfterTap)
            << lost << " acknowledged taps lost";
        // At most the tap under way when the kill came is there besides.
        EXPECT_LE(restart.taps, saved + acknowledged + 1);
        lostInAll += std::max<int64_t>(lost, 0);
        saved = restart.taps;
    }
    EXPECT_GT(saved, 0) << "no round got to tap the door";
    std::printf("%lld taps saved, %lld acknowledged ones lost to the kills\n", static_cast<long long>(saved),
                static_cast<long long>(lostInAll));
}

// Where the game is when the signal comes.
enum class Moment { WaitingForACommand, InALongAdvance, InALongStep };

std::string describe(int signal, Moment moment) {
    const char* const moments[] = {"waiting", "in an advance", "in a step"};
    return std::string(strsignal(signal)) + ", " + moments[static_cast<int>(moment)];
}

// Sends the command that keeps the game busy at `moment` and returns before it is done.
void busyAt(HeadlessGame& game, Moment moment) {
    // Far more play than the test waits for: the signal comes in the middle.
    const Clock::time_point soon = Clock::now() + std::chrono::milliseconds(100);
    if (moment == Moment::InALongAdvance) game.run("advance 100000", soon);
    if (moment == Moment::InALongStep) game.run("step 6000000", soon);
}

TEST_F(HeadlessKill, ATerminationSignalCommitsEveryTapAndEndsTheProcessByThatSignal) {
    int64_t saved = 0;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        for (const Moment moment : {Moment::WaitingForACommand, Moment::InALongAdvance}) {
            SCOPED_TRACE(describe(signal, moment));
            HeadlessGame game(data.path());
            bootToHome(game);
            // Taps within one second of play: the periodic commit takes at most the first.
            for (int tap = 0; tap < 3; ++tap) ASSERT_EQ(game.run(std::string("tap ") + kDoor), "ok");
            busyAt(game, moment);
            ASSERT_TRUE(game.endBy(signal));
            const DoorCounts restart = counts();
            expectConsistent(restart);
            EXPECT_EQ(restart.taps, saved + 3);
            saved = restart.taps;
        }
    }
}

// A run without a data directory plays in a temporary folder of its own, which goes
// with the run however it ends.
TEST(HeadlessTemporaryData, ATerminationSignalDuringPlayLeavesNoTemporaryFolder) {
    struct Case {
        int signal;
        Moment moment;
    };
    for (const Case& ending : {Case{SIGTERM, Moment::WaitingForACommand}, Case{SIGTERM, Moment::InALongAdvance},
                               Case{SIGINT, Moment::InALongStep}, Case{SIGHUP, Moment::InALongAdvance}}) {
        SCOPED_TRACE(describe(ending.signal, ending.moment));
        const eng::test::TemporaryDirectory root;
        HeadlessGame game({}, root.path());
        for (const char* command : kSetup) ASSERT_EQ(game.run(command), "ok") << command;
        bootToHome(game);
        ASSERT_EQ(game.run(std::string("tap ") + kDoor), "ok");
        ASSERT_FALSE(std::filesystem::is_empty(root.path())) << "the run made no folder of its own there";
        busyAt(game, ending.moment);
        ASSERT_TRUE(game.endBy(ending.signal));
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(root.path())) left.push_back(entry.path().string());
        EXPECT_TRUE(left.empty()) << left.front();
    }
}

}  // namespace
