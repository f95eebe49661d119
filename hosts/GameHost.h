#pragma once
// The game running on an engine built with the real backends, as both hosts run it:
// the SQLite store in the data directory ("save.sqlite"), libcurl HTTP, the desktop
// stand-in for the app's Java side, the assets as the search path, the data directory
// as the writable path, and a view of the screen's size. The audio, the clocks and the
// random source differ between the window and the headless runner, which pass them in.
//
// `launch` does what a phone's host does at start: the game's app-init entry, then the
// launch handler. From then on the host steps frames and sends the app to the
// background and back. Destroying the host takes the scenes down, then the
// application, then the engine (which commits the store). Game thread only.

#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/java/JavaRegistry.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "hosts/DesktopActivity.h"

#include <memory>
#include <optional>
#include <string>

struct GameHostSetup {
    std::string assetsDir;
    std::string dataDir;
    eng::Size frameSize{640, 1136};
    std::unique_ptr<eng::WallClock> wallClock;
    std::unique_ptr<eng::Random> random;
    std::unique_ptr<eng::AudioEngine> audio;
};

class GameHost {
public:
    static constexpr const char* kSaveFileName = "save.sqlite";
    static constexpr const char* kViewName = "emberfox";

    explicit GameHost(GameHostSetup setup);
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;
    ~GameHost();

    // The app-init entry and the launch handler, once; returns the handler's result
    // (false, doing nothing, when the game has launched already).
    bool launch();
    bool isLaunched() const { return _launched; }

    // One frame of the frame loop; false when a termination signal has been caught
    // (see ProcessSignals.h): the store is committed at once, and the host's loop is
    // to stop, so that the run is taken down as at a quit (a temporary data folder
    // removed with it) before main ends the process by that signal.
    bool stepFrame();

    // The pause handler, then the store is committed and the notifications booked
    // with the Java side are logged.
    // Nothing when the app is in the background already, or before the launch.
    void enterBackground();
    // The resume handler; nothing unless the app is in the background.
    void enterForeground();
    bool isInBackground() const { return _inBackground; }

    // The screen changed size: the view takes it, and the design area is fitted again.
    void resizeScreen(const eng::Size& frameSize);

    // The running scene drawn at the window's design size over black, written as a PNG
    // at `path`. False (with a log line) when there is no scene or the file cannot be
    // written.
    bool saveScreenshot(const std::string& path);

    eng::Engine& engine() { return *_engine; }
    eng::JavaRegistry& java() { return *_java; }
    DesktopActivity& activity() { return *_activity; }
    eng::KeyValueStore& store() { return *_engine->getKeyValueStore(); }
    const std::string& dataDir() const { return _dataDir; }

private:
    std::string _dataDir;
    eng::JavaRegistry* _java = nullptr;
    std::unique_ptr<eng::Engine> _engine;
    std::optional<DesktopActivity> _activity;
    bool _launched = false;
    bool _inBackground = false;
};
