/*
 * Builds the subsystems, wires them together and takes them down in a fixed order. The constructor
 * fills in defaults for absent services and connects the director to drawing, texture residency
 * and the store committer through callbacks and a pointer. The file-level pointer to the current
 * engine is what every getInstance here reads, so those accessors return null when no engine
 * exists.
 */
#include "engine/core/Engine.h"

#include "engine/audio/NullAudio.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/View.h"
#include "engine/java/JavaRegistry.h"
#include "engine/net/CurlTransport.h"

namespace eng {
namespace {
Engine* currentEngine = nullptr;
}  // namespace

// The dispatcher is constructed before the director, so it gets a callback that looks up the
// running scene when asked. Engines nest like a stack: each one remembers its predecessor, which
// requires destroying them in reverse order of construction.
Engine::Engine(EngineServices services)
    : _previousEngine(currentEngine),
      _logSink(std::move(services.logSink)),
      _keyValueStore(std::move(services.keyValueStore)),
      _wallClock(services.wallClock ? std::move(services.wallClock) : std::make_unique<SystemWallClock>()),
      _random(services.random ? std::move(services.random) : std::make_unique<SystemRandom>()),
      _actionManager(_scheduler),
      _eventDispatcher([this]() -> Node* { return _director.getRunningScene(); }),
      _director(_scheduler, _actionManager, _eventDispatcher, _gameThreadQueue),
      _audio(services.audio ? std::move(services.audio) : std::make_unique<NullAudio>()),
      _java(services.java ? std::move(services.java) : std::make_unique<JavaRegistry>()),
      _httpClient(_gameThreadQueue,
                  services.httpTransport ? std::move(services.httpTransport) : std::make_unique<CurlTransport>()) {
    if (_logSink) _previousSink = setLogSink(_logSink.get());
    _director.setSceneDrawer([this](Scene& scene) {
        // The view is looked up for each frame, so it may be set or changed after construction;
        // without one nothing is drawn.
        if (const View* view = _director.getView()) _renderContext.drawScreenFrame(scene, *view);
    });
    _director.setSceneChangeListener([this](Scene& scene) { _textureResidency.sceneChanged(scene); });
    _director.setStoreCommitter(&_storeCommitter);
    // Set last: while the members are being constructed, getInstance still reaches the previous
    // engine.
    currentEngine = this;
}

Engine::~Engine() {
    // Take everything down while every subsystem still exists: destroying a scene,
    // an action or a closure can reach back into any of them.
    _director.end();
    // Quitting: what the scenes flushed, to their last exit, reaches the disk.
    _storeCommitter.commitNow();
    _actionManager.removeAllActions();
    _scheduler.unscheduleAll();
    _eventDispatcher.removeAllEventListeners();
    _notificationCenter.removeEverything();
    // Switched back only now, so code run by the teardown above still finds this engine through
    // getInstance.
    currentEngine = _previousEngine;
    // Must happen before the members are destroyed, or logging would keep a pointer to a sink that
    // is gone.
    if (_logSink) setLogSink(_previousSink);
}

Engine* Engine::current() { return currentEngine; }

void Engine::enterBackground() {
    if (Application* application = Application::getInstance()) application->onEnterBackground();
    // Comes after the handler so that what it flushes is included, and runs even without an
    // application.
    _storeCommitter.commitNow();
}

void Engine::enterForeground() {
    if (Application* application = Application::getInstance()) application->onEnterForeground();
}

// The accessors of the platform services owned by the engine.
KeyValueStore* KeyValueStore::getInstance() {
    // Also null when the current engine was built without a store, so callers must check even
    // while an engine exists.
    return currentEngine ? currentEngine->getKeyValueStore() : nullptr;
}

FileUtils* FileUtils::getInstance() { return currentEngine ? &currentEngine->getFileUtils() : nullptr; }

NotificationCenter* NotificationCenter::getInstance() {
    return currentEngine ? &currentEngine->getNotificationCenter() : nullptr;
}

AudioEngine* AudioEngine::getInstance() { return currentEngine ? &currentEngine->getAudioEngine() : nullptr; }

Java* Java::getInstance() { return currentEngine ? &currentEngine->getJava() : nullptr; }

HttpClient* HttpClient::getInstance() { return currentEngine ? &currentEngine->getHttpClient() : nullptr; }

}  // namespace eng
