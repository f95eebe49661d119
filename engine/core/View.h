#pragma once
// The window (or device screen) the game is shown in, and how the design area maps
// onto it.
//
// The frame size is the device size in pixels. After `setDesignResolutionSize`:
// - ShowAll: the whole design area is shown, scaled uniformly to fit, centred, with
//   bands where the width/height ratios differ; the window size is the design size.
// - FixedWidth: the design width fills the frame's width, and the design height
//   follows the frame's ratio (height = frame height * design width / frame width).
// Before it, the window size is the frame size.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>

namespace eng {

enum class ResolutionPolicy { SHOW_ALL, FIXED_WIDTH };

class View : public Ref {
public:
    static constexpr Size kDefaultFrameSize{640, 1136};

    static RefPtr<View> create(const std::string& name);
    bool init(const std::string& name);

    const std::string& getViewName() const { return _name; }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    bool hasDesignResolution() const { return _hasDesignResolution; }
    // The window size in design units: the design size once set, the frame size before.
    Size getWinSize() const { return _hasDesignResolution ? _designSize : _frameSize; }

    // Frame pixels per design unit.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Where the design area lies in the frame, in pixels from its bottom-left corner.
    const Rect& getViewportRect() const { return _viewport; }

    // A point in frame pixels as a window reports it (origin top-left, y down) to design
    // coordinates (origin bottom-left of the design area, y up).
    Vec2 convertToDesign(const Vec2& framePoint) const;

private:
    void updateScale();

    std::string _name;
    Size _frameSize = kDefaultFrameSize;
    Size _requestedDesignSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    bool _hasDesignResolution = false;
    float _scaleX = 1;
    float _scaleY = 1;
    Rect _viewport{0, 0, kDefaultFrameSize.width, kDefaultFrameSize.height};
};

}  // namespace eng
