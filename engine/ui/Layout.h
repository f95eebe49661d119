#pragma once
// A panel: a rectangle that holds widgets, with an optional solid background colour,
// an optional background image stretched over it, and optional clipping.
//
// The background colour and image are the panel's own parts (protected children drawn
// behind every child): lookups and removeAllChildren never see them. The background's
// opacity multiplies with the panel's cascaded opacity, so a fading panel fades its
// background too; the panel's colour tints both. A touch-enabled panel claims (and so
// swallows) the touches that land on it; an untouchable one lets them through to
// whatever lies behind, except where a touch-enabled descendant claims them. With
// clipping on, descendants are drawn and hit-tested only inside the rectangle.

#include "engine/core/LayerColor.h"
#include "engine/ui/StretchedImage.h"
#include "engine/ui/Widget.h"

#include <string>

namespace eng::ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    static RefPtr<Layout> create();

    void setBackGroundColorType(BackGroundColorType type);
    BackGroundColorType getBackGroundColorType() const { return _backGroundColorType; }
    void setBackGroundColor(const Color3B& color);
    const Color3B& getBackGroundColor() const { return _backGroundColor; }
    void setBackGroundColorOpacity(uint8_t opacity);
    uint8_t getBackGroundColorOpacity() const { return _backGroundColorOpacity; }

    // A missing image logs one line and leaves the panel without one.
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void removeBackGroundImage();
    bool hasBackGroundImage() const { return _backGroundImage.isLoaded(); }

    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const override { return _clippingEnabled; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    void onSizeChanged() override;

private:
    // Behind every child: the colour, then the image over it.
    static constexpr int kBackGroundColorZ = -2;
    static constexpr int kBackGroundImageZ = -1;

    void updateBackGroundColorNode();

    BackGroundColorType _backGroundColorType = BackGroundColorType::NONE;
    Color3B _backGroundColor = Color3B::WHITE;
    uint8_t _backGroundColorOpacity = 255;
    RefPtr<LayerColor> _backGroundColorNode;
    StretchedImage _backGroundImage{*this, kBackGroundImageZ};
    bool _clippingEnabled = false;
};

}  // namespace eng::ui
