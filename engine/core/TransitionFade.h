#pragma once
// A transition through a colour (black by default): during the first half the outgoing
// scene is shown under a veil that thickens to opaque, during the second half the
// incoming scene under a veil that clears.

#include "engine/core/LayerColor.h"
#include "engine/core/TransitionScene.h"

namespace eng {

class TransitionFade : public TransitionScene {
public:
    static RefPtr<TransitionFade> create(float seconds, Scene* incoming, const Color3B& color = Color3B::BLACK);
    using TransitionScene::init;
    bool init(float seconds, Scene* incoming, const Color3B& color);

    // The scene drawn now (the outgoing one during the first half), and the veil.
    Scene* getShownScene() const;
    LayerColor* getVeil() const { return _veil.get(); }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    void updateProgress(float t) override;

private:
    RefPtr<LayerColor> _veil;
};

}  // namespace eng
