// The headless runner against the real game: what each command prints, what fails,
// and that the network and the clocks cannot make two runs differ.

#include "hosts/headless/ScriptRunner.h"

#include "engine/gfx/Image.h"
#include "game/app/GameManager.h"
#include "game/platform/Cobalto.h"
#include "tests/support/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Runs script text through parseScript and a ScriptRunner on the real game and compares the
// printed lines. A test may first change the setup, then calls run, which resets static game
// state, executes the commands in order and keeps the failure mark. Command results go to one
// stream and the platform's log to another, so the two can be checked apart. The data and
// screenshot folders belong to the test, not to a run: a second run in one test finds the first
// one's save unless it is given another folder.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() {
        setup.assetsDir = PROJECT_SOURCE_DIR "/assets";
        setup.dataDir = data.path();
        setup.screenshotsDir = shots.path();
    }

    // Runs `script` (which must be valid) on a fresh runner; the lines it printed.
    std::vector<std::string> run(const std::string& script) {
        // What a new process starts with: each emberfox process runs the game once.
        *GameManager::getInstance() = GameManager{};
        Cobalto::adSetting.clear();
        auto parsed = parseScript(script);
        // The whole script is parsed before a runner exists, so one bad line means that nothing is
        // run. ADD_FAILURE is used because a fatal ASSERT needs a function that returns void.
        const auto* commands = std::get_if<std::vector<ScriptCommand>>(&parsed);
        if (commands == nullptr) {
            ADD_FAILURE() << describe(std::get<ScriptError>(parsed));
            return {};
        }
        std::ostringstream out;
        ScriptRunner runner(setup, out, echo);
        for (const ScriptCommand& command : *commands) {
            // A failed command does not stop the script: the tests below expect further results
            // after a FAIL line. After quit the runner returns false, and the rest is skipped.
            if (!runner.run(command)) break;
        }
        failed = runner.hasFailed();
        return linesOf(out.str());
    }

    eng::test::TemporaryDirectory data;
    eng::test::TemporaryDirectory shots;
    HeadlessSetup setup;
    std::ostringstream echo;
    bool failed = false;
};

TEST_F(ScriptRunnerTest, StorePointsAndExpectationsRoundTrip) {
    // The two spaces in "good  morning" check that a string value is the rest of the line as
    // written, not words split and joined again. The first get comes before the set and has to
    // print unset, not a default value.
    const auto lines = run(
        "store.get tutorial_end\n"
        "store.set tutorial_end bool true\n"
        "store.set defense_count int 3\n"
        "store.set greeting string good  morning\n"
        "store.get tutorial_end\n"
        "store.get defense_count\n"
        "store.get greeting\n"
        "expect defense_count 3\n"
        "expect greeting good  morning\n"
        "points.get\n"
        "points.set 250\n"
        "points.get\n");
    EXPECT_THAT(lines, ElementsAre("tutorial_end unset", "ok", "ok", "ok", "tutorial_end = true", "defense_count = 3",
                                   "greeting = good  morning", "ok", "ok", "point = 0", "ok", "point = 250"));
    EXPECT_FALSE(failed);
}

TEST_F(ScriptRunnerTest, AFailedExpectationSaysWhatWasThere) {
    const auto lines = run(
        "store.set defense_count int 3\n"
        "expect defense_count 4\n"
        "expect no_such_key 0\n"
        "expect defense_count 3\n");
    // A missing key does not equal 0: it is reported as unset. The last expectation holds, yet the
    // runner still counts as failed after it.
    EXPECT_THAT(lines, ElementsAre("ok", "FAIL defense_count: got 3, want 4", "FAIL no_such_key: got unset, want 0", "ok"));
    EXPECT_TRUE(failed);
}

TEST_F(ScriptRunnerTest, BootRunsTheLaunchAndTheFirstFrame) {
    // The start time can be compared with a fixed number because it comes from the runner's clock,
    // not the machine's. The second boot must fail, as a runner starts the game once.
    const auto lines = run(
        "scene\n"
        "boot\n"
        "scene\n"
        "expect game_start_time 1705320000\n"
        "expect current_count 0\n"
        "expect status_flag 2\n"
        "boot\n");
    EXPECT_THAT(lines, ElementsAre("scene none sceneId 0", "ok", "scene SplashScene sceneId 0", "ok", "ok", "ok",
                                   "FAIL the game has booted already"));
    EXPECT_THAT(echo.str(), HasSubstr("[main] emberfox_app_init"));
}

TEST_F(ScriptRunnerTest, TheNetworksAnswerArrivesInTheFirstFrame) {
    // The ad-settings request fails at once here (no such host, or no network); its
    // callback runs in the first frame, every time.
    setup.clockStart = 1'700'000'000;
    // The reply is set before boot because the game asks for the level while booting; the 33 then
    // comes back in the log as apiLevel33.
    const auto lines = run(
        "java.reply org/gameshell/cpp/AppActivity getApiLevel ()I 33\n"
        "boot\n"
        "log\n"
        "java\n");
    EXPECT_THAT(lines, Contains("log apiLevel33"));
    EXPECT_THAT(lines, Contains("log status_flag:2"));
    EXPECT_THAT(lines, Contains("java org/gameshell/cpp/AppActivity trackView (Ljava/lang/String;)V \"プレイ中\""));
    EXPECT_THAT(lines, Contains("java org/gameshell/cpp/AppActivity getApiLevel ()I"));
    EXPECT_EQ(lines.back(), "end");
    EXPECT_THAT(lines, Not(Contains(HasSubstr("emberfox_app_init")))) << "the platform log is not the debug log";
}

TEST_F(ScriptRunnerTest, AMissingJavaMethodAnswersItsDefault) {
    const auto lines = run(
        "java.reply org/gameshell/cpp/AppActivity getApiLevel ()I missing\n"
        "boot\n"
        "log\n");
    // The missing method counts as 0, its int default, and the launch goes on; the log names the
    // method that was not found.
    EXPECT_THAT(lines, Contains("log apiLevel0"));
    EXPECT_THAT(lines, Contains(StartsWith("log java: static method org/gameshell/cpp/AppActivity.getApiLevel()I")));
}

TEST_F(ScriptRunnerTest, TreeAndTapWorkOnTheRunningScenesLayer) {
    const auto lines = run(
        "tree\n"
        "tap **/btnDoor\n"
        "boot\n"
        "tree\n"
        "tree **/no_such_widget\n"
        "tap **/no_such_widget\n"
        "touch 320 568\n");
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "FAIL no scene is running");
    EXPECT_EQ(lines[1], "FAIL no scene is running");
    EXPECT_EQ(lines[2], "ok");
    EXPECT_THAT(lines[3], StartsWith("SplashScene - tag=-1 z=0 pos=0,0 size=640,1136 visible=1 opacity=255"));
    // The length of the splash tree is left open, so its closing "end" is searched for. A tree
    // command without a matching node prints a FAIL line and no "end", so the first one found is
    // the right one. If there were none, the index would equal lines.size(), which the next check
    // catches.
    const size_t end = std::find(lines.begin(), lines.end(), "end") - lines.begin();
    ASSERT_LT(end, lines.size());
    EXPECT_THAT(std::vector<std::string>(lines.begin() + static_cast<long>(end) + 1, lines.end()),
                ElementsAre("FAIL no node at **/no_such_widget", "FAIL no node at **/no_such_widget", "ok"));
}

TEST_F(ScriptRunnerTest, BackgroundAndForegroundGoInTurns) {
    const auto lines = run(
        "background\n"
        "boot\n"
        "foreground 10\n"
        "background\n"
        "background\n"
        "foreground 3600\n"
        "step 3\n");
    // Seven commands give seven results. A refused command changes nothing: after the second
    // background fails, the app is still in the background, so the foreground that follows
    // succeeds.
    EXPECT_THAT(lines, ElementsAre("FAIL the game has not booted", "ok", "FAIL the app is not in the background", "ok",
                                   "FAIL the app is in the background already", "ok", "ok"));
    EXPECT_THAT(echo.str(), HasSubstr("[java] "));
}

TEST_F(ScriptRunnerTest, ScreenshotsGoToTheScreenshotFolderAtTheDesignSize) {
    const auto lines = run(
        "screenshot early.png\n"
        "boot\n"
        "screenshot splash/first.png\n"
        "quit\n"
        "screenshot never.png\n");
    // Five commands give four lines, since quit answers ok and ends the script. The test does not
    // make the splash folder, so the runner has to create it.
    EXPECT_THAT(lines, ElementsAre("FAIL cannot write a screenshot to " + shots.path() + "early.png", "ok", "ok", "ok"));
    const std::optional<eng::Image> picture = eng::Image::decodeFile(shots.path() + "splash/first.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getWidth(), 640);
    EXPECT_EQ(picture->getHeight(), 1136);
    EXPECT_FALSE(std::filesystem::exists(shots.path() + "never.png")) << "nothing runs after quit";
}

TEST_F(ScriptRunnerTest, AScreenshotReplacesOnlyARegularFile) {
    // A pipe stands for the device nodes a run as root could otherwise replace.
    ASSERT_EQ(::mkfifo((shots.path() + "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(shots.path() + "folder");
    // The old content is no picture, so decoding the file at the end proves that it was replaced.
    std::ofstream(shots.path() + "old.png") << "old";
    const auto lines = run(
        "boot\n"
        "screenshot pipe\n"
        "screenshot folder\n"
        "screenshot old.png\n");
    EXPECT_THAT(lines, ElementsAre("ok", "FAIL cannot write a screenshot to " + shots.path() + "pipe",
                                   "FAIL cannot write a screenshot to " + shots.path() + "folder", "ok"));
    EXPECT_TRUE(failed);
    EXPECT_TRUE(std::filesystem::is_fifo(shots.path() + "pipe"));
    EXPECT_TRUE(std::filesystem::is_directory(shots.path() + "folder"));
    EXPECT_TRUE(eng::Image::decodeFile(shots.path() + "old.png"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shots.path())) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives the entries in no fixed order. Comparing the whole folder also
    // catches a leftover whose name the test could not foresee.
    std::sort(names.begin(), names.end());
    EXPECT_THAT(names, ElementsAre("folder", "old.png", "pipe")) << "no temporary file is left";
}

TEST_F(ScriptRunnerTest, TheSameScriptSeedAndClockGiveTheSameOutput) {
    const std::string script =
        "boot\n"
        "advance 2.5\n"
        "touch 100 100\n"
        "scene\n"
        "tree\n"
        "java\n"
        "log\n";
    setup.seed = 42;
    const auto first = run(script);
    // The first run has saved into its folder, and a game started on that save could print other
    // lines. With a new folder the second run starts as empty as the first, on the same seed,
    // clock and script.
    eng::test::TemporaryDirectory otherData;
    setup.dataDir = otherData.path();
    EXPECT_EQ(run(script), first);
}

}  // namespace
