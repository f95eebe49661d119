/*
 * Builds the engine on launch and passes the activity's frames, touches and pauses on to it. The
 * directory setters only store their paths, which take effect in finishLaunching, so they have to
 * be called before it. finishLaunching also records the calling thread; from then on engineFor
 * stands in front of the calls that need the engine and returns null when there is none or the
 * thread is another one.
 */
#include "engine/javahost/JavaHost.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/java/jni/JniJava.h"
#include "engine/platform/SqliteKeyValueStore.h"

#include <cmath>

// The game library's app-init entry: it creates the game's application object.
extern "C" void emberfox_app_init(void* jniEnv, void* hostObject);

namespace eng {
namespace {

std::string asDirectory(std::string path) {
    // "/data/app" becomes "/data/app/", so a file name can be appended directly. An empty path
    // stays empty, as a lone slash would mean the root.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

}  // namespace

void JavaHost::setAssetDirectory(const std::string& path) {
    if (_engine) {
        log("EngineHost: the asset directory cannot change after the launch");
        return;
    }
    _assetDirectory = asDirectory(path);
}

void JavaHost::setWritableDirectory(const std::string& path) {
    if (_engine) {
        log("EngineHost: the writable directory cannot change after the launch");
        return;
    }
    _writableDirectory = asDirectory(path);
}

void JavaHost::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("EngineHost: screen size %d x %d refused", width, height);
        return;
    }
    // Before the launch the size is just stored for finishLaunching, so engineFor, which would
    // refuse the call, is not asked.
    if (_engine && !engineFor("setScreenSize")) return;
    _screenSize = Size(static_cast<float>(width), static_cast<float>(height));
    if (_engine) _engine->getDirector().getView()->setFrameSize(_screenSize.width, _screenSize.height);
}

bool JavaHost::finishLaunching(JNIEnv* env, jclass host) {
    if (_engine) return false;
    if (_writableDirectory.empty()) log("EngineHost: no writable directory was set; the save goes to the current one");

    EngineServices services;
    services.keyValueStore = std::make_unique<SqliteKeyValueStore>(_writableDirectory + kSaveFileName);
    services.wallClock = std::make_unique<JavaWallClock>(_device);
    services.random = std::make_unique<JavaRandom>(_device);
    services.java = std::make_unique<JniJava>(_vm);
    _engine = std::make_unique<Engine>(std::move(services));
    // Recorded before the app-init entry runs, so calls made back into the host during the launch
    // already pass engineFor.
    _gameThread = std::this_thread::get_id();

    FileUtils& files = _engine->getFileUtils();
    files.setSearchPaths({_assetDirectory});
    files.setWritablePath(_writableDirectory);
    // A phone's host has made the screen's view before the game starts.
    RefPtr<View> view = View::create(kViewName);
    view->setFrameSize(_screenSize.width, _screenSize.height);
    _engine->getDirector().setView(view);

    // The engine, its paths and the view are in place by now, because the game's own code starts
    // here. The entry has to create the Application that getInstance looks for next.
    emberfox_app_init(env, host);
    Application* application = Application::getInstance();
    if (!application) {
        log("EngineHost: the app-init entry made no application");
        return false;
    }
    return application->onLaunchFinished();
}

Engine* JavaHost::engineFor(const char* what) {
    if (!_engine) {
        log("EngineHost: %s before finishLaunching is ignored", what);
        return nullptr;
    }
    // Tested second, as _gameThread has a meaning only once the engine exists.
    if (std::this_thread::get_id() != _gameThread) {
        log("EngineHost: %s refused: called from a thread other than the game thread", what);
        return nullptr;
    }
    return _engine.get();
}

void JavaHost::runFrame() {
    if (Engine* engine = engineFor("runFrame")) engine->getDirector().mainLoopStep();
}

void JavaHost::touch(EventTouch::EventCode code, int id, float x, float y) {
    Engine* engine = engineFor("a touch");
    if (!engine) return;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        log("EngineHost: a touch at a position that is not finite is ignored");
        return;
    }
    const Vec2 point = engine->getDirector().getView()->convertToDesign(Vec2(x, y));
    engine->getEventDispatcher().queueTouch(code, id, point);
}

void JavaHost::pause() {
    Engine* engine = engineFor("pause");
    if (!engine || _inBackground) return;
    // Set before the handler runs: a second pause, even one made from inside it, does nothing, and
    // resume still works if the handler throws.
    _inBackground = true;
    engine->enterBackground();
}

void JavaHost::resume() {
    Engine* engine = engineFor("resume");
    if (!engine || !_inBackground) return;
    _inBackground = false;
    engine->enterForeground();
}

}  // namespace eng
