#pragma once
// The manager of layout-editor animations. Layout files carry no animations, so it
// holds nothing; it exists so that the application can take it down on exit.

namespace eng::ui {

class LayoutActionManager {
public:
    static LayoutActionManager* getInstance();
    // Safe to call at any time, any number of times.
    static void destroyInstance();

private:
    LayoutActionManager() = default;
};

}  // namespace eng::ui
