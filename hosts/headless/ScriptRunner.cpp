/*
 * Carries out parsed commands on one game host and prints their results. run picks the work by the
 * command's kind; the host is made on first need, so code that uses _host, _touch or _wallClock
 * must have gone through host() before. Frames asked for by step, advance, boot and touches all
 * pass through stepFrame, which keeps the wall clock in line with the frame clock. A failed
 * command sets _failed and prints FAIL, but does not stop the run; a caught termination signal
 * does.
 */
#include "hosts/headless/ScriptRunner.h"

#include "engine/audio/NullAudio.h"
#include "engine/core/Director.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Node.h"
#include "engine/platform/ProcessSignals.h"
#include "engine/platform/Random.h"
#include "game/app/GameManager.h"
#include "game/app/PointManager.h"
#include "engine/core/NodePath.h"
#include "hosts/headless/NodeTree.h"
#include "hosts/headless/RunningScene.h"

#include <filesystem>
#include <ostream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The key's value as text; nothing for a key never written.
std::optional<std::string> storedText(const eng::KeyValueStore& store, const std::string& key) {
    const std::optional<eng::KeyValueStore::Entry> entry = store.find(key);
    if (!entry) return std::nullopt;
    return eng::entryToString(*entry);
}

}  // namespace

ScriptRunner::ScriptRunner(HeadlessSetup setup, std::ostream& out, std::ostream& echo)
    : _setup(std::move(setup)), _out(out), _echo(_log, echo) {}

ScriptRunner::~ScriptRunner() = default;

GameHost& ScriptRunner::host() {
    if (_host) return *_host;
    auto wallClock = std::make_unique<eng::ManualWallClock>(_setup.clockStart, _setup.utcOffset);
    // The host takes over the clock, so the plain pointer has to be fetched before the move below.
    // stepFrame and foreground move the time through it, and it is good only as long as the
    // clock's owner lives.
    _wallClock = wallClock.get();
    GameHostSetup setup;
    setup.assetsDir = _setup.assetsDir;
    setup.dataDir = _setup.dataDir;
    setup.frameSize = _setup.frameSize;
    setup.wallClock = std::move(wallClock);
    setup.random = std::make_unique<eng::SeededRandom>(_setup.seed);
    setup.audio = std::make_unique<eng::NullAudio>();
    _host = std::make_unique<GameHost>(std::move(setup));
    // Touches need the host's dispatcher, so _touch is made along with it. The frames it asks for
    // run through stepFrame and so count towards the wall clock as well.
    _touch.emplace(_host->engine().getEventDispatcher(), [this] { stepFrame(); });
    return *_host;
}

bool ScriptRunner::stepFrame() {
    if (eng::caughtTerminationSignal() != 0) return false;
    eng::Director& director = host().engine().getDirector();
    const int64_t before = director.getFrameClock().now();
    if (!_host->stepFrame()) return false;
    // Requests the frame has started are over before the next frame begins, however long they take
    // in real time.
    _host->engine().getHttpClient().waitUntilSettled();
    _uncreditedMicros += director.getFrameClock().now() - before;
    // The wall clock moves in whole seconds and the rest is carried over: 1,016,000 microseconds
    // advance it by 1 and leave 16,000. Without the carry it would stand still, as one frame is
    // far less than a second.
    _wallClock->advance(_uncreditedMicros / eng::FrameClock::kMicrosPerSecond);
    _uncreditedMicros %= eng::FrameClock::kMicrosPerSecond;
    return true;
}

void ScriptRunner::stepFrames(int64_t frames) {
    for (int64_t i = 0; i < frames && stepFrame(); ++i) {
    }
}

int64_t ScriptRunner::framesFor(double seconds) {
    // Counted on a copy of the clock, so that a stopped loop still takes its frames.
    eng::FrameClock clock = host().engine().getDirector().getFrameClock();
    // Rounds up to whole frames: at 60 frames a second 0.02 s takes two, and 0 s takes none.
    // Stepping the copy, in place of a division, makes the count follow the clock's own steps from
    // where it stands now.
    const int64_t target = clock.now() + eng::secondsToMicros(seconds);
    int64_t frames = 0;
    while (clock.now() < target) {
        clock.step();
        ++frames;
    }
    return frames;
}

void ScriptRunner::print(const std::string& line) {
    // A signal cuts the frame loops short, so a line printed after it could report a command that
    // did not run to its end.
    if (eng::caughtTerminationSignal() != 0) return;
    _out << line << std::endl;
}

void ScriptRunner::fail(const std::string& reason) {
    _failed = true;
    print("FAIL " + reason);
}

bool ScriptRunner::run(const ScriptCommand& command) {
    switch (command.kind) {
        case CommandKind::Boot: boot(); break;
        case CommandKind::Step:
            stepFrames(command.count);
            ok();
            break;
        case CommandKind::Advance:
            stepFrames(framesFor(command.seconds));
            ok();
            break;
        case CommandKind::Tap: tap(command.name); break;
        case CommandKind::Touch:
            // Called for what it sets up: _touch is empty until the host has been made.
            host();
            _touch->tap(command.point);
            ok();
            break;
        case CommandKind::Drag:
            host();
            // The seconds become a number of moves, one a frame. PlayerTouch::drag raises 0 to 1,
            // and the press and the release take a frame each on top.
            _touch->drag(command.point, command.endPoint, framesFor(command.seconds));
            ok();
            break;
        case CommandKind::Background: background(); break;
        case CommandKind::Foreground: foreground(command.count); break;
        case CommandKind::StoreSet: {
            eng::KeyValueStore& store = host().store();
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, bool>) store.setBoolForKey(command.name, value);
                    if constexpr (std::is_same_v<T, int32_t>) store.setIntegerForKey(command.name, value);
                    if constexpr (std::is_same_v<T, std::string>) store.setStringForKey(command.name, value);
                },
                command.value);
            store.flush();
            ok();
            break;
        }
        case CommandKind::StoreGet: {
            const std::optional<std::string> text = storedText(host().store(), command.name);
            print(text ? command.name + " = " + *text : command.name + " unset");
            break;
        }
        case CommandKind::PointsSet:
            host();
            common::PointManager::setPoint(static_cast<int>(command.count));
            ok();
            break;
        case CommandKind::PointsGet:
            host();
            print("point = " + std::to_string(common::PointManager::getPoint()));
            break;
        case CommandKind::Expect: expect(command.name, command.text); break;
        case CommandKind::Scene:
            host();
            print("scene " + runningSceneClass() + " sceneId " + std::to_string(GameManager::getInstance()->sceneId));
            break;
        case CommandKind::Tree: tree(command.name); break;
        case CommandKind::Java: javaCalls(); break;
        case CommandKind::JavaReply: javaReply(command); break;
        case CommandKind::Log: logLines(); break;
        case CommandKind::Screenshot: screenshot(command.name); break;
        case CommandKind::Quit:
            // False ends the run; quit leaves from here, without the wait for the network below.
            ok();
            return false;
    }
    // Work a command's game code started on the network is over before the next one.
    host().engine().getHttpClient().waitUntilSettled();
    return eng::caughtTerminationSignal() == 0;
}

void ScriptRunner::boot() {
    if (host().isLaunched()) return fail("the game has booted already");
    const bool launched = _host->launch();
    _host->engine().getHttpClient().waitUntilSettled();
    // The first frame: the first scene enters.
    stepFrame();
    // Judged only now, so the first frame is run even when the launch handler has failed.
    if (!launched) return fail("the launch handler returned false");
    ok();
}

void ScriptRunner::tap(const std::string& path) {
    host();
    eng::Node* root = runningPathRoot();
    if (root == nullptr) return fail("no scene is running");
    eng::Node* node = eng::findNodeByPath(root, path);
    if (node == nullptr) return fail("no node at " + path);
    if (!node->isVisibleInTree()) return fail(path + " is not visible");
    if (!_touch->reveal(*node)) return fail(path + " cannot be scrolled into sight");
    // The centre is worked out after reveal, because scrolling moves the node on the screen.
    _touch->tap(PlayerTouch::centreOf(*node));
    ok();
}

void ScriptRunner::background() {
    if (!host().isLaunched()) return fail("the game has not booted");
    if (_host->isInBackground()) return fail("the app is in the background already");
    _host->enterBackground();
    ok();
}

void ScriptRunner::foreground(int64_t awaySeconds) {
    if (!host().isInBackground()) return fail("the app is not in the background");
    // The clock moves before the app comes back, so the resume handler already finds the time away
    // gone by. No frames run for it.
    _wallClock->advance(awaySeconds);
    _host->enterForeground();
    ok();
}

void ScriptRunner::expect(const std::string& key, const std::string& wanted) {
    const std::optional<std::string> got = storedText(host().store(), key);
    // An unset key is an empty optional, which equals no text, so expecting an empty text fails on
    // it.
    if (got == wanted) return ok();
    fail(key + ": got " + got.value_or("unset") + ", want " + wanted);
}

void ScriptRunner::tree(const std::string& path) {
    host();
    eng::Node* root = runningPathRoot();
    if (root == nullptr) return fail("no scene is running");
    eng::Node* node = eng::findNodeByPath(root, path);
    if (node == nullptr) return fail("no node at " + path);
    for (const std::string& line : describeTree(*node)) print(line);
    // The number of lines varies, so "end" marks where the result stops; javaCalls and logLines
    // close the same way.
    print("end");
}

void ScriptRunner::javaCalls() {
    for (const eng::JavaCall& call : host().java().calls()) print("java " + call.describe());
    print("end");
}

void ScriptRunner::javaReply(const ScriptCommand& command) {
    if (command.reply) {
        host().activity().setAnswer(command.method, *command.reply);
    } else {
        host().activity().removeMethod(command.method);
    }
    ok();
}

void ScriptRunner::logLines() {
    host();
    for (const std::string& message : _log.messages()) {
        size_t start = 0;
        for (;;) {
            const size_t newline = message.find('\n', start);
            // Each line of a message gets its own prefix, so a logged "end" cannot pass for the
            // closing one. On the last piece newline is npos, and the count is then large enough
            // for substr to take all that is left.
            print("log " + message.substr(start, newline - start));
            if (newline == std::string::npos) break;
            start = newline + 1;
        }
    }
    print("end");
}

void ScriptRunner::screenshot(const std::string& file) {
    fs::path path(file);
    if (path.is_relative() && !_setup.screenshotsDir.empty()) path = fs::path(_setup.screenshotsDir) / path;
    // An error in making the folders is not reported here; the result of saveScreenshot decides.
    std::error_code ignored;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ignored);
    if (!host().saveScreenshot(path.string())) return fail("cannot write a screenshot to " + path.string());
    ok();
}
