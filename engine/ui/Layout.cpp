/*
 * Draws a panel's background and clips its descendants. The colour setters store their value and
 * then call updateBackGroundColorNode, which creates, updates or drops the colour node, so they
 * work in any order. The node exists only while the type is not NONE.
 */
#include "engine/ui/Layout.h"

#include "engine/core/LayerColor.h"
#include "engine/render/Renderer.h"

namespace eng::ui {

RefPtr<Layout> Layout::create() { return createWithInit<Layout>(); }

void Layout::setBackGroundColorType(BackGroundColorType type) {
    _backGroundColorType = type;
    updateBackGroundColorNode();
}

void Layout::setBackGroundColor(const Color3B& color) {
    _backGroundColor = color;
    updateBackGroundColorNode();
}

void Layout::setBackGroundColorOpacity(uint8_t opacity) {
    _backGroundColorOpacity = opacity;
    updateBackGroundColorNode();
}

void Layout::updateBackGroundColorNode() {
    if (_backGroundColorType == BackGroundColorType::NONE) {
        // Detached before the reset, since the removal needs the pointer.
        if (_backGroundColorNode) removeProtectedChild(_backGroundColorNode);
        _backGroundColorNode.reset();
        return;
    }
    if (!_backGroundColorNode) {
        // White is a placeholder: the stored colour and opacity are set just below, on new and
        // existing nodes alike.
        _backGroundColorNode = LayerColor::create(Color4B::WHITE, getContentSize().width, getContentSize().height);
        addProtectedChild(_backGroundColorNode, kBackGroundColorZ);
    }
    _backGroundColorNode->setColor(_backGroundColor);
    _backGroundColorNode->setOpacity(_backGroundColorOpacity);
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
    _backGroundImage.load(name, type);
}

void Layout::removeBackGroundImage() { _backGroundImage.clear(); }

void Layout::onSizeChanged() {
    if (_backGroundColorNode) _backGroundColorNode->setContentSize(getContentSize());
    _backGroundImage.fitToOwner();
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!_clippingEnabled) {
        Widget::visit(renderer, parentTransform);
        return;
    }
    // The clipped path does not go through Widget::visit, so it checks visibility and builds the
    // transform itself.
    if (!isVisible()) return;
    const AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
    // The scissor is an upright rectangle around the transformed corners: a 100 x 100 panel turned
    // 45 degrees clips to about 141 x 141. The push must be matched by the pop below.
    renderer.pushScissor(Rect::around(quadCornersOf(transform, getContentSize())));
    visitChildren(renderer, transform);
    renderer.popScissor();
}

}  // namespace eng::ui
