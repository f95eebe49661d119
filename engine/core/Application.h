#pragma once
// The base of the game's application object. Constructing one registers it as the
// running application; the host calls its three handlers on the game thread: once
// when the engine has started, then whenever the app goes to the background and
// comes back.

namespace eng {

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The running application, or null.
    static Application* getInstance();

    virtual bool onLaunchFinished() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace eng
