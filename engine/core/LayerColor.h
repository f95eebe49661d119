#pragma once
// A layer filled with one colour: its displayed colour and opacity (cascading like
// any node's) give the fill, its content size the area. The fade transition's black
// veil is one.

#include "engine/core/Layer.h"

namespace eng {

class LayerColor : public Layer {
public:
    // As large as the window.
    static RefPtr<LayerColor> create(const Color4B& color);
    static RefPtr<LayerColor> create(const Color4B& color, float width, float height);
    using Layer::init;
    bool init(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& transform) override;
};

}  // namespace eng
