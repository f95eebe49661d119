#pragma once
// The engine run by an app's Java activity, as a phone's host runs it (the natives of
// eng.EngineHost call this). Before the launch the activity says where the assets are,
// where the app may write and how large the screen is; `finishLaunching` then builds the
// engine and starts the game; from then on the activity runs one frame at a time, passes
// the touches on, and sends the app to the background and back.
//
// The engine is built with the save ("save.sqlite", the same file the desktop host
// keeps) in the writable directory, libcurl HTTP, the Java side reached through JNI
// (JniJava), the wall clock and the random source of the Java side's device, and no
// sound or drawing. Launching calls the game's app-init entry, then the application's
// launch handler.
//
// The thread that launches is the game thread: a later call from any other thread is
// refused with a log line, as are the directories once launched, calls that need the
// engine before it, and sizes or touch positions that are not finite or not positive.

#include "engine/core/Engine.h"
#include "engine/event/EventTouch.h"
#include "engine/javahost/JavaDevice.h"

#include <jni.h>

#include <memory>
#include <string>
#include <thread>

namespace eng {

class JavaHost {
public:
    static constexpr char kSaveFileName[] = "save.sqlite";
    static constexpr char kViewName[] = "EngineHost";

    JavaHost(JavaVM* vm, JavaDevice& device) : _vm(vm), _device(device) {}
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;

    void setAssetDirectory(const std::string& path);
    void setWritableDirectory(const std::string& path);
    void setScreenSize(int width, int height);

    // `env` and `host` (the Java class launching) go to the app-init entry. False,
    // doing nothing, when launched already.
    bool finishLaunching(JNIEnv* env, jclass host);

    void runFrame();
    // A touch in screen pixels (origin top left, y down), delivered at the next frame.
    void touch(EventTouch::EventCode code, int id, float x, float y);
    // The pause handler; nothing when in the background already.
    void pause();
    // The resume handler; nothing unless in the background.
    void resume();

private:
    // The engine, when launched and called on the game thread; otherwise null, and the
    // refusal of `what` logged.
    Engine* engineFor(const char* what);

    JavaVM* _vm;
    JavaDevice& _device;
    std::string _assetDirectory;
    std::string _writableDirectory;
    Size _screenSize{640, 1136};
    std::unique_ptr<Engine> _engine;
    std::thread::id _gameThread;
    bool _inBackground = false;
};

}  // namespace eng
