/*
 * Drives each frame and swaps scenes between frames. replaceScene only records a request;
 * applySceneChange carries it out at the start of the next step, before timers, touches or posted
 * tasks run, so those never see a scene vanish halfway through a frame through this path.
 * Transitions are recognised by their dynamic type and need two changes: one to start them and one
 * to hand over to their incoming scene.
 */
#include "engine/core/Director.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/StoreCommitter.h"
#include "engine/core/TransitionScene.h"
#include "engine/core/View.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/GameThreadQueue.h"

namespace eng {
namespace {

TransitionScene* asTransition(Scene* scene) { return dynamic_cast<TransitionScene*>(scene); }

}  // namespace

Director* Director::getInstance() {
    Engine* engine = Engine::current();
    return engine ? &engine->getDirector() : nullptr;
}

Director::Director(Scheduler& scheduler, ActionManager& actionManager, EventDispatcher& eventDispatcher,
                   GameThreadQueue& gameThreadQueue)
    : _scheduler(scheduler),
      _actionManager(actionManager),
      _eventDispatcher(eventDispatcher),
      _gameThreadQueue(gameThreadQueue) {}

Director::~Director() { end(); }

void Director::setView(View* view) { _view = view; }

Size Director::getWinSize() const { return _view ? _view->getWinSize() : Size::ZERO; }

void Director::startAnimation() {
    // A call while the loop already runs leaves the clock alone, so the current frame keeps its
    // length.
    if (!_animating) _clock.restart();
    _animating = true;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("replaceScene: no scene");
        return;
    }
    _nextScene = scene;
}

void Director::runOnGameThread(std::function<void()> task) { _gameThreadQueue.post(std::move(task)); }

void Director::applySceneChange() {
    bool changed = false;
    // A finished transition hands over to its incoming scene, which has already entered.
    if (TransitionScene* transition = asTransition(_runningScene.get()); transition && transition->isFinished()) {
        // Keeps the transition alive, as the raw pointer is still read after the member has let go
        // of it.
        const RefPtr<Scene> done = std::move(_runningScene);
        _runningScene = transition->getInScene();
        done->exitRunning(true);
        changed = true;
    }
    if (_nextScene) {
        // The request leaves the member before any scene callback runs, so a replaceScene made
        // from an exit or onEnter below is kept for the next frame.
        const RefPtr<Scene> next = std::move(_nextScene);
        RefPtr<Scene> old = std::move(_runningScene);
        _runningScene = next;
        // An unfinished transition takes both of its scenes down with it.
        if (old && asTransition(old.get())) {
            // With old emptied afterwards, a transition that replaces an unfinished one is given a
            // null outgoing scene.
            old->exitRunning(true);
            old.reset();
        }
        TransitionScene* transition = asTransition(next.get());
        if (transition) {
            // The outgoing scene is not exited here, unlike in a plain replacement, because the
            // transition takes it over.
            transition->setOutScene(old.get());
        } else if (old) {
            old->exitRunning(true);
        }
        old.reset();  // the old scene is released before the new one enters
        next->onEnter();
        if (!transition) next->onEnterTransitionDidFinish();
        if (_storeCommitter) _storeCommitter->commitNow();
        changed = true;
    }
    // Reports once even if a finished transition handed over and was replaced in the same step;
    // the listener then hears only of the final scene.
    if (changed && _sceneChangeListener && _runningScene) _sceneChangeListener(*_runningScene);
}

void Director::mainLoopStep() {
    if (!_animating) return;
    applySceneChange();
    const int64_t dt = _clock.step();
    _scheduler.beginFrame();
    _gameThreadQueue.drain();
    _eventDispatcher.dispatchQueuedTouches();
    _scheduler.update(dt);
    if (_sceneDrawer && _runningScene) _sceneDrawer(*_runningScene);
    if (_storeCommitter) _storeCommitter->frameEnded(_clock.now());
}

void Director::end() {
    _nextScene.reset();
    // The scene is moved out of the member first, so the second call, from the director's own
    // destructor after the engine's, does not exit it again.
    if (const RefPtr<Scene> running = std::move(_runningScene)) running->exitRunning(true);
}

}  // namespace eng
