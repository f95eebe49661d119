/*
 * Stores the fill entirely in the node's ordinary colour, opacity and content size, so changing
 * those later recolours or resizes it, and draw picks up what the ancestors contribute.
 */
#include "engine/core/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

RefPtr<LayerColor> LayerColor::create(const Color4B& color) {
    Director* director = Director::getInstance();
    // With no director the layer is still created, with zero size.
    const Size size = director ? director->getWinSize() : Size::ZERO;
    return create(color, size.width, size.height);
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
    return createWithInit<LayerColor>(color, width, height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    setColor(Color3B(color.r, color.g, color.b));
    // Alpha becomes the node's opacity, so a later setOpacity replaces it.
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform) {
    renderer.drawSolidQuad(quadCornersOf(transform, getContentSize()),
                           Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace eng
