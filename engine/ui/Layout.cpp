#include "engine/ui/Layout.h"

#include "engine/core/LayerColor.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace eng::ui {
namespace {

// The axis-aligned rect a quad covers.
Rect boundsOf(const QuadCorners& corners) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace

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
        if (_backGroundColorNode) removeProtectedChild(_backGroundColorNode);
        _backGroundColorNode.reset();
        return;
    }
    if (!_backGroundColorNode) {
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
    if (!isVisible()) return;
    const AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
    renderer.pushScissor(boundsOf(quadCornersOf(transform, getContentSize())));
    visitChildren(renderer, transform);
    renderer.popScissor();
}

}  // namespace eng::ui
