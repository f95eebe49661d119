/*
 * Derives scale, design size and viewport from the frame size and the requested design size. Both
 * setters recompute through updateScale, so they can be called in either order, and
 * convertToDesign applies the result in reverse.
 */
#include "engine/core/View.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace eng {

RefPtr<View> View::create(const std::string& name) { return createWithInit<View>(name); }

bool View::init(const std::string& name) {
    _name = name;
    return true;
}

void View::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // The negated test also rejects NaN, which `<= 0` would let through.
    if (!(width > 0 && height > 0)) {
        log("View: design resolution %.0f x %.0f ignored", width, height);
        return;
    }
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    _hasDesignResolution = true;
    updateScale();
}

void View::updateScale() {
    // Until both sizes are usable the scale stays 1, so convertToDesign has no zero to divide by.
    if (!_hasDesignResolution || !(_frameSize.width > 0 && _frameSize.height > 0)) {
        _scaleX = _scaleY = 1;
        _designSize = _requestedDesignSize;
        _viewport = Rect(Vec2::ZERO, _frameSize);
        return;
    }
    const float designWidth = _requestedDesignSize.width;
    if (_policy == ResolutionPolicy::SHOW_ALL) {
        // A 640 x 960 design in a 640 x 1136 frame has ratios 1 and 1.18, so the scale is 1 with
        // bands of 88 below and above.
        const float scale = std::min(_frameSize.width / designWidth, _frameSize.height / _requestedDesignSize.height);
        _scaleX = _scaleY = scale;
        _designSize = _requestedDesignSize;
        const Size shown = _designSize * scale;
        _viewport = Rect((_frameSize.width - shown.width) / 2, (_frameSize.height - shown.height) / 2, shown.width,
                         shown.height);
    } else {
        _scaleX = _scaleY = _frameSize.width / designWidth;
        _designSize = Size(designWidth, _frameSize.height * designWidth / _frameSize.width);
        _viewport = Rect(Vec2::ZERO, _frameSize);
    }
}

Vec2 View::convertToDesign(const Vec2& framePoint) const {
    // The viewport is measured from the bottom, so y is flipped before its origin is subtracted;
    // points in the bands fall outside the design area.
    const float fromBottom = _frameSize.height - framePoint.y;
    return Vec2((framePoint.x - _viewport.origin.x) / _scaleX, (fromBottom - _viewport.origin.y) / _scaleY);
}

}  // namespace eng
