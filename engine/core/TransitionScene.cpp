/*
 * Runs a timed change between two scenes. onEnter prepares both and registers advance with the
 * scheduler; advance adds up frame time, reports progress to the subclass and calls finish at the
 * end. _finished decides who takes the outgoing scene down: finish, or onExit when the transition
 * is left early.
 */
#include "engine/core/TransitionScene.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/event/EventDispatcher.h"

namespace eng {
namespace {

void pauseTree(Node& node) {
    node.pause();
    for (auto* list : {&node.getProtectedChildren(), &node.getChildren()}) {
        for (const auto& child : *list) pauseTree(*child);
    }
}

// The outgoing scene had onExitTransitionDidStart when the transition began.
void finishOutgoing(Scene& scene) {
    // onExit is only for a scene still running, whereas cleanup is due either way.
    if (scene.isRunning()) scene.onExit();
    scene.cleanup();
}

void setInputEnabled(bool enabled) {
    if (Engine* engine = Engine::current()) engine->getEventDispatcher().setEnabled(enabled);
}

}  // namespace

bool TransitionScene::initWithDuration(float seconds, Scene* incoming) {
    if (!incoming) {
        log("Transition: no incoming scene");
        return false;
    }
    if (!Scene::init()) return false;
    _inScene = incoming;
    _duration = secondsToMicros(seconds);
    return true;
}

float TransitionScene::getDuration() const { return static_cast<float>(_duration) / FrameClock::kMicrosPerSecond; }

void TransitionScene::collectTextures(std::unordered_set<const Texture*>& used) const {
    Scene::collectTextures(used);
    if (_inScene) _inScene->collectTextures(used);
    if (_outScene) _outScene->collectTextures(used);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    setInputEnabled(false);
    if (_outScene) {
        _outScene->onExitTransitionDidStart();
        pauseTree(*_outScene);
    }
    _inScene->onEnter();
    updateProgress(0);
    if (Engine* engine = Engine::current()) {
        engine->getScheduler().scheduleUpdate(this, 0, [this](int64_t dt) { advance(dt); }, false);
    }
}

void TransitionScene::advance(int64_t dtMicros) {
    if (_finished) return;
    _elapsed += dtMicros;
    const bool done = _elapsed >= _duration;
    // The last step reports exactly 1 however far the frame overshot, and a duration of 0 is done
    // at once, so the division is never by 0.
    updateProgress(done ? 1.0f : static_cast<float>(static_cast<double>(_elapsed) / static_cast<double>(_duration)));
    if (done) finish();
}

void TransitionScene::finish() {
    _finished = true;
    if (Engine* engine = Engine::current()) engine->getScheduler().unscheduleUpdate(this);
    // The reference moves into a local that ends with this statement, so it is dropped before
    // input returns.
    if (const RefPtr<Scene> outgoing = std::move(_outScene)) finishOutgoing(*outgoing);
    setInputEnabled(true);
    _inScene->onEnterTransitionDidFinish();
}

void TransitionScene::onExit() {
    Scene::onExit();
    // After a normal end the incoming scene stays running and input is already on, so nothing is
    // left to undo.
    if (_finished) return;
    if (const RefPtr<Scene> outgoing = std::move(_outScene)) finishOutgoing(*outgoing);
    _inScene->exitRunning(true);
    setInputEnabled(true);
}

}  // namespace eng
