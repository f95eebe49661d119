#pragma once
// The engine: owns every subsystem, and is what the `getInstance()` accessors reach.
//
// `Engine::current()` is the engine constructed last and not yet destroyed, so game
// code can call `Director::getInstance()`, `KeyValueStore::getInstance()` and so on as
// if they were process-wide singletons while every test builds a fresh engine.
// Destroying the engine takes the scene tree down (the running scene exits and is
// cleaned up), commits what the store was given, drops every action, timer, listener
// and observer, and restores the log sink it replaced.
//
// To add a subsystem: one member (constructed in the order of its dependencies) and
// one accessor; its `getInstance()` returns the current engine's.

#include "engine/action/ActionManager.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StoreCommitter.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/NotificationCenter.h"
#include "engine/gfx/AnimationCache.h"
#include "engine/gfx/FontCache.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/java/Java.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GameThreadQueue.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextureResidency.h"
#include "engine/ui/LayoutReader.h"

#include <memory>

namespace eng {

// The services the engine is built with; what is left empty gets the platform's own.
struct EngineServices {
    std::unique_ptr<KeyValueStore> keyValueStore;  // required by the game; may stay empty in benchmarks
    std::unique_ptr<WallClock> wallClock;          // default: SystemWallClock
    std::unique_ptr<Random> random;                // default: SystemRandom
    std::unique_ptr<LogSink> logSink;              // installed while the engine lives; default: keep the current
    std::unique_ptr<AudioEngine> audio;            // default: NullAudio
    std::unique_ptr<Java> java;                    // default: a JavaRegistry with no methods
    std::unique_ptr<HttpTransport> httpTransport;  // default: CurlTransport
};

class Engine {
public:
    explicit Engine(EngineServices services = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine* current();

    // The app goes to the background: the application's pause handler, then what the
    // game flushed reaches the disk at once (a backgrounded app may be killed without
    // warning). Every host calls these two instead of the handlers themselves.
    void enterBackground();
    // The app comes back: the application's resume handler.
    void enterForeground();

    Director& getDirector() { return _director; }
    Scheduler& getScheduler() { return _scheduler; }
    ActionManager& getActionManager() { return _actionManager; }
    EventDispatcher& getEventDispatcher() { return _eventDispatcher; }
    NotificationCenter& getNotificationCenter() { return _notificationCenter; }
    FileUtils& getFileUtils() { return _fileUtils; }
    TextureCache& getTextureCache() { return _textureCache; }
    SpriteFrameCache& getSpriteFrameCache() { return _spriteFrameCache; }
    AnimationCache& getAnimationCache() { return _animationCache; }
    FontCache& getFontCache() { return _fontCache; }
    KeyValueStore* getKeyValueStore() { return _keyValueStore.get(); }
    // When the store's flushed changes are committed; the host asks it to commit before a
    // termination signal ends the process.
    StoreCommitter& getStoreCommitter() { return _storeCommitter; }
    WallClock& getWallClock() { return *_wallClock; }
    Random& getRandom() { return *_random; }
    GameThreadQueue& getGameThreadQueue() { return _gameThreadQueue; }
    // The screen's renderer (a NullRenderer until the host installs one) and the
    // render textures being drawn into; the frame's render step draws through it.
    RenderContext& getRenderContext() { return _renderContext; }
    // Which textures stay decoded and uploaded; told of every scene change.
    TextureResidency& getTextureResidency() { return _textureResidency; }
    ui::LayoutReader& getLayoutReader() { return _layoutReader; }
    armature::ArmatureDataManager& getArmatureDataManager() { return _armatureDataManager; }
    AudioEngine& getAudioEngine() { return *_audio; }
    Java& getJava() { return *_java; }
    HttpClient& getHttpClient() { return _httpClient; }

private:
    Engine* _previousEngine;
    LogSink* _previousSink = nullptr;
    std::unique_ptr<LogSink> _logSink;
    std::unique_ptr<KeyValueStore> _keyValueStore;
    StoreCommitter _storeCommitter{_keyValueStore.get()};
    std::unique_ptr<WallClock> _wallClock;
    std::unique_ptr<Random> _random;
    FileUtils _fileUtils;
    TextureCache _textureCache{_fileUtils};
    SpriteFrameCache _spriteFrameCache{_fileUtils, _textureCache};
    AnimationCache _animationCache;
    FontCache _fontCache{_fileUtils, _textureCache};
    GameThreadQueue _gameThreadQueue;
    RenderContext _renderContext;
    TextureResidency _textureResidency{_textureCache, _renderContext};
    NotificationCenter _notificationCenter;
    Scheduler _scheduler;
    ActionManager _actionManager;
    EventDispatcher _eventDispatcher;
    Director _director;
    ui::LayoutReader _layoutReader;
    armature::ArmatureDataManager _armatureDataManager;
    std::unique_ptr<AudioEngine> _audio;
    std::unique_ptr<Java> _java;
    // Last, so it goes first: the replies it still holds are released while
    // every other subsystem exists.
    HttpClient _httpClient;
};

}  // namespace eng
