#pragma once
// A scene that shows the change from the outgoing scene to an incoming one over a
// duration. Give it to Director::replaceScene.
//
// When it starts, the outgoing scene gets onExitTransitionDidStart and is paused (its
// timers and actions wait), the incoming scene enters and runs, and touch input is
// off. At the end the outgoing scene exits and is cleaned up and released, input is
// back on and the incoming scene gets onEnterTransitionDidFinish; from the next frame
// on the incoming scene is the running scene. The two scenes are not children of the
// transition.

#include "engine/core/Scene.h"

#include <cstdint>

namespace eng {

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return _inScene.get(); }
    Scene* getOutScene() const { return _outScene.get(); }
    float getDuration() const;
    bool isFinished() const { return _finished; }

    // The director hands over the scene that is leaving (none for the first scene).
    void setOutScene(Scene* outgoing) { _outScene = outgoing; }

    // Both scenes' textures as well as its own.
    void collectTextures(std::unordered_set<const Texture*>& used) const override;

    void onEnter() override;
    // Leaving before the end (replaced again) takes both scenes down.
    void onExit() override;

protected:
    using Scene::init;
    bool initWithDuration(float seconds, Scene* incoming);
    // Progress of the transition, from 0 at the start to 1 at the end.
    virtual void updateProgress(float t) = 0;
    // Frame time since the start, and the total.
    int64_t getElapsedMicros() const { return _elapsed; }
    int64_t getDurationMicros() const { return _duration; }

private:
    void advance(int64_t dtMicros);
    void finish();

    RefPtr<Scene> _inScene;
    RefPtr<Scene> _outScene;
    int64_t _duration = 0;
    int64_t _elapsed = 0;
    bool _finished = false;
};

}  // namespace eng
