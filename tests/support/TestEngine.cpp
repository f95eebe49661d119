/*
 * Builds an engine from test doubles and drives it frame by frame. The constructor keeps plain
 * pointers to the doubles and hands their ownership to the engine. Every other way of running
 * frames here, from touches to advance and runScene, ends in step, which also moves the wall clock
 * along with the frame clock.
 */
#include "tests/support/TestEngine.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace eng::test {

TestEngine::TestEngine(const TestEngineOptions& options) {
    EngineServices services;
    auto wallClock = std::make_unique<ManualWallClock>(options.wallClockStart, options.utcOffsetSeconds);
    auto random = std::make_unique<ScriptedRandom>(options.randomSeed);
    auto log = std::make_unique<LogRecorder>();
    auto audio = std::make_unique<RecordingAudio>();
    auto java = std::make_unique<JavaRegistry>();
    // The pointers must be taken before the moves below, which leave the local unique_ptrs null.
    _wallClock = wallClock.get();
    _random = random.get();
    _log = log.get();
    _audio = audio.get();
    _java = java.get();
    if (options.makeStore) {
        // With a custom store, _memoryStore stays null.
        services.keyValueStore = options.makeStore(_writable.path());
    } else {
        auto store = std::make_unique<MemoryKeyValueStore>();
        _memoryStore = store.get();
        services.keyValueStore = std::move(store);
    }
    services.wallClock = std::move(wallClock);
    services.random = std::move(random);
    services.logSink = std::move(log);
    services.audio = std::move(audio);
    services.java = std::move(java);
    // Runs after the defaults are filled in and before the services are moved into the engine, the
    // last moment they can be changed.
    if (options.addServices) options.addServices(services);
    _engine = std::make_unique<Engine>(std::move(services));

    _engine->getFileUtils().setWritablePath(_writable.path());
    Director& director = _engine->getDirector();
    director.setAnimationInterval(options.frameInterval);
    auto view = View::create("test");
    view->setFrameSize(options.frameSize.width, options.frameSize.height);
    if (options.designSize.width > 0 && options.designSize.height > 0) {
        view->setDesignResolutionSize(options.designSize.width, options.designSize.height, options.policy);
    }
    director.setView(view);
}

// Members go in reverse order of declaration, so the engine is destroyed before the writable
// directory it was given.
TestEngine::~TestEngine() = default;

bool TestEngine::logged(std::string_view text) const {
    const auto messages = _log->messages();
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& m) { return m.find(text) != std::string::npos; });
}

void TestEngine::step(int frames) {
    Director& director = _engine->getDirector();
    for (int i = 0; i < frames; ++i) {
        const int64_t before = director.getFrameClock().now();
        director.mainLoopStep();
        // The wall clock takes whole seconds, so the remainder is carried to later frames and
        // calls. Two frames of 600000 microseconds credit 0 and then 1 second, leaving 200000.
        _uncreditedMicros += director.getFrameClock().now() - before;
        _wallClock->advance(_uncreditedMicros / FrameClock::kMicrosPerSecond);
        _uncreditedMicros %= FrameClock::kMicrosPerSecond;
    }
}

int TestEngine::advance(double seconds) {
    // Count the frames on a copy of the clock, so a stopped loop cannot spin for ever.
    FrameClock clock = _engine->getDirector().getFrameClock();
    const int64_t target = clock.now() + secondsToMicros(seconds);
    int frames = 0;
    // Stops at the first frame that reaches the target, so the time run may overshoot by part of a
    // frame; zero or negative seconds run none.
    while (clock.now() < target) {
        clock.step();
        ++frames;
    }
    step(frames);
    return frames;
}

void TestEngine::runScene(Scene* scene) {
    _engine->getDirector().runWithScene(scene);
    step();
}

void TestEngine::queueAndStep(EventTouch::EventCode code, const Vec2& point, int id) {
    // Queued before the step so that this same frame delivers it.
    _engine->getEventDispatcher().queueTouch(code, id, point);
    step();
}

void TestEngine::press(const Vec2& point, int id) { queueAndStep(EventTouch::EventCode::Began, point, id); }
void TestEngine::move(const Vec2& point, int id) { queueAndStep(EventTouch::EventCode::Moved, point, id); }
void TestEngine::release(const Vec2& point, int id) { queueAndStep(EventTouch::EventCode::Ended, point, id); }

void TestEngine::tap(const Vec2& point, int id) {
    press(point, id);
    release(point, id);
}

}  // namespace eng::test
