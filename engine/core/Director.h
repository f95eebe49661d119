#pragma once
// Runs the frame loop and the scenes: one running scene, replaced at frame boundaries.
//
// Each call of `mainLoopStep` is one frame, in this order:
//   1. a scene change asked for since the last frame takes effect (the old scene exits,
//      is cleaned up and released; the new one enters, and finishes entering at once
//      when it is not a transition);
//   2. the frame clock steps (the first frame after startAnimation lasts 0);
//   3. work posted to the game thread runs, in order;
//   4. queued touches are delivered, in order;
//   5. the scheduler runs: actions, node updates, timers;
//   6. the running scene is drawn through the scene drawer, when there is one;
//   7. the store committer hears that the frame ended (and at step 1, of a scene change).
// While the loop is stopped a step does nothing at all. A replaceScene during a frame
// (or between frames) takes effect at step 1 of the next one.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/core/FrameClock.h"

#include <functional>

namespace eng {

class ActionManager;
class EventDispatcher;
class GameThreadQueue;
class Scene;
class Scheduler;
class StoreCommitter;
class View;

class Director {
public:
    using SceneDrawer = std::function<void(Scene& runningScene)>;

    // The running engine's director.
    static Director* getInstance();

    Director(Scheduler& scheduler, ActionManager& actionManager, EventDispatcher& eventDispatcher,
             GameThreadQueue& gameThreadQueue);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    View* getView() const { return _view.get(); }
    void setView(View* view);

    // The window size in design units (the frame size until a design resolution is
    // set); zero without a view.
    Size getWinSize() const;
    // What is visible of the design area: the window size under both policies.
    Size getVisibleSize() const { return getWinSize(); }

    void setContentScaleFactor(float factor) { _contentScaleFactor = factor; }
    float getContentScaleFactor() const { return _contentScaleFactor; }
    void setDisplayStats(bool display) { _displayStats = display; }
    bool isDisplayStats() const { return _displayStats; }

    void setAnimationInterval(double seconds) { _clock.setInterval(seconds); }
    double getAnimationInterval() const { return _clock.getInterval(); }
    // Stops the frame loop: no timers, actions, posted work, touches or scene changes
    // run until startAnimation, and the time in between is not caught up.
    void stopAnimation() { _animating = false; }
    void startAnimation();
    bool isAnimating() const { return _animating; }

    // The first scene; the same as replaceScene.
    void runWithScene(Scene* scene) { replaceScene(scene); }
    // Takes effect at the next frame; the last request before it wins.
    void replaceScene(Scene* scene);
    // The scene being shown (a transition while one runs).
    Scene* getRunningScene() const { return _runningScene.get(); }

    // Thread-safe: `task` runs on the game thread at step 3 of a frame.
    void runOnGameThread(std::function<void()> task);

    void mainLoopStep();

    // Takes the scenes down: the running scene exits, is cleaned up and released, and a
    // pending one is dropped. The engine does it when it is destroyed.
    void end();

    Scheduler* getScheduler() const { return &_scheduler; }
    ActionManager* getActionManager() const { return &_actionManager; }
    EventDispatcher* getEventDispatcher() const { return &_eventDispatcher; }
    const FrameClock& getFrameClock() const { return _clock; }

    // Step 6: called with the running scene at the end of every frame.
    void setSceneDrawer(SceneDrawer drawer) { _sceneDrawer = std::move(drawer); }
    // Step 1: called with the scene shown from now on, once a new scene has entered or
    // a finished transition has handed over to its incoming scene.
    void setSceneChangeListener(SceneDrawer listener) { _sceneChangeListener = std::move(listener); }
    // Step 7 and the scene changes of step 1; none by default.
    void setStoreCommitter(StoreCommitter* committer) { _storeCommitter = committer; }

private:
    void applySceneChange();

    Scheduler& _scheduler;
    ActionManager& _actionManager;
    EventDispatcher& _eventDispatcher;
    GameThreadQueue& _gameThreadQueue;
    FrameClock _clock;
    RefPtr<View> _view;
    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    SceneDrawer _sceneDrawer;
    SceneDrawer _sceneChangeListener;
    StoreCommitter* _storeCommitter = nullptr;
    float _contentScaleFactor = 1;
    bool _displayStats = false;
    bool _animating = true;
};

}  // namespace eng
