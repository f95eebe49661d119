/*
 * Assembles the engine with its services, starts the game in it once, and passes on frames,
 * background changes, resizes and screenshots. The constructor prepares storage, file paths, the
 * Java side and a view; launch must follow before the game itself exists. The flags _launched and
 * _inBackground make repeated or early calls harmless, so the engine sees each change of state
 * once.
 */
#include "hosts/GameHost.h"

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/View.h"
#include "engine/platform/ProcessSignals.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/render/RenderTexture.h"
#include "game/app/AppInit.h"
#include "hosts/DesignFit.h"

namespace {

// Moves the clock, random source and audio out of `setup`, leaving its paths and frame size for
// the constructor. `java` is taken before the registry moves into the engine, which owns it from
// then on, so the pointer is valid only as long as the engine.
std::unique_ptr<eng::Engine> makeEngine(GameHostSetup& setup, const std::string& dataDir, eng::JavaRegistry*& java) {
    auto registry = std::make_unique<eng::JavaRegistry>();
    java = registry.get();
    eng::EngineServices services;
    services.keyValueStore = std::make_unique<eng::SqliteKeyValueStore>(dataDir + GameHost::kSaveFileName);
    services.wallClock = std::move(setup.wallClock);
    services.random = std::move(setup.random);
    services.audio = std::move(setup.audio);
    services.java = std::move(registry);
    return std::make_unique<eng::Engine>(std::move(services));
}

std::string withTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

}  // namespace

GameHost::GameHost(GameHostSetup setup)
    : _dataDir(withTrailingSlash(setup.dataDir)), _engine(makeEngine(setup, _dataDir, _java)) {
    eng::FileUtils& files = _engine->getFileUtils();
    files.setSearchPaths({withTrailingSlash(setup.assetsDir)});
    files.setWritablePath(_dataDir);
    // Needs the finished engine, for both the registry and the clock.
    _activity.emplace(*_java, _engine->getWallClock());

    // On a phone the host has made the screen's view before the game starts.
    eng::RefPtr<eng::View> view = eng::View::create(kViewName);
    view->setFrameSize(setup.frameSize.width, setup.frameSize.height);
    _engine->getDirector().setView(view);
}

GameHost::~GameHost() {
    // The scenes first, while the application and every service still exist; then the
    // application, which the app-init entry made and which lives as long as the host.
    _engine->getDirector().end();
    delete eng::Application::getInstance();
    _engine.reset();
}

// Runs once: a second call returns false without touching the running game, and so does a call
// after a failed launch.
bool GameHost::launch() {
    if (_launched) return false;
    _launched = true;
    emberfox_app_init(nullptr, nullptr);
    return eng::Application::getInstance()->onLaunchFinished();
}

// False tells the caller to stop. The frame is finished first, then pending saves are committed,
// so a termination signal does not lose them.
bool GameHost::stepFrame() {
    _engine->getDirector().mainLoopStep();
    if (eng::caughtTerminationSignal() == 0) return true;
    _engine->getStoreCommitter().commitNow();
    return false;
}

void GameHost::enterBackground() {
    if (!_launched || _inBackground) return;
    _inBackground = true;
    _engine->enterBackground();
    // Comes after the engine's call, during which the game books its notifications; earlier, the
    // log would miss them.
    _activity->logBookedNotifications();
}

void GameHost::enterForeground() {
    if (!_inBackground) return;
    _inBackground = false;
    _engine->enterForeground();
}

void GameHost::resizeScreen(const eng::Size& frameSize) {
    // Without a view there is nothing to fit.
    if (eng::View* view = _engine->getDirector().getView()) refitView(*view, frameSize);
}

bool GameHost::saveScreenshot(const std::string& path) {
    eng::Director& director = _engine->getDirector();
    eng::Scene* scene = director.getRunningScene();
    if (scene == nullptr) {
        eng::log("screenshot: no scene is running");
        return false;
    }
    const eng::Size size = director.getWinSize();
    // Fractions of the size are cut off: a height of 1137.8 gives 1137 rows.
    const eng::RefPtr<eng::RenderTexture> picture =
        eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!picture) return false;
    picture->begin();
    // Draws the scene once more, into the texture, as everything drawn between begin and end goes
    // there.
    static_cast<eng::Node*>(scene)->visit();
    picture->end();
    // Opaque, as the screen shows it: what nothing covers is black.
    return picture->saveToPath(path, false);
}
