/*
 * Draws one of two scenes with a coloured veil over it. The base class feeds progress to
 * updateProgress, which sets the veil's opacity; getShownScene picks the scene from the elapsed
 * time, and visit draws scene and veil itself.
 */
#include "engine/core/TransitionFade.h"

#include <cmath>

namespace eng {

RefPtr<TransitionFade> TransitionFade::create(float seconds, Scene* incoming, const Color3B& color) {
    return createWithInit<TransitionFade>(seconds, incoming, color);
}

bool TransitionFade::init(float seconds, Scene* incoming, const Color3B& color) {
    if (!initWithDuration(seconds, incoming)) return false;
    const Size size = getContentSize();
    _veil = LayerColor::create(Color4B(color, 0), size.width, size.height);
    return _veil != nullptr;
}

Scene* TransitionFade::getShownScene() const {
    const bool firstHalf = 2 * getElapsedMicros() < getDurationMicros();
    return firstHalf && getOutScene() ? getOutScene() : getInScene();
}

void TransitionFade::updateProgress(float t) {
    // t = 0.25 and t = 0.75 both give 0.5, stored as 128; t = 0.5 gives the full 255, which hides
    // the switch of scenes.
    const float veil = t < 0.5f ? t * 2 : (1 - t) * 2;
    _veil->setOpacity(static_cast<uint8_t>(std::lround(veil * 255)));
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    if (Scene* shown = getShownScene()) shown->visit(renderer, parentTransform);
    _veil->visit(renderer, parentTransform);
}

}  // namespace eng
