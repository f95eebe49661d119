#pragma once
// A tappable widget with an image for each look: normal, pressed and disabled.
//
// The pressed image shows while a touch holds the button and while it is not bright
// (setBright(false): the look of the current tab, the button staying enabled); the
// disabled image shows while it is disabled. A missing pressed or disabled image falls
// back to the normal one; a button without any image is an invisible hit area. The
// images are the button's own parts, not children: removeAllChildren removes only the
// badges and icons added as children. The content size is the normal image's until a
// size is set; from then on every image is stretched to that size.
// Buttons are touch-enabled from the start, with the anchor at their centre.

#include "engine/ui/StretchedImage.h"
#include "engine/ui/Widget.h"

#include <string>

namespace eng::ui {

class Button : public Widget {
public:
    static RefPtr<Button> create();
    // An empty name leaves that image out.
    static RefPtr<Button> create(const std::string& normal, const std::string& pressed = "",
                                 const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // Each returns whether the image was found; one that is not leaves that look
    // without an image of its own.
    bool loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    // The image on show now: the one of the current look, or the normal one in its
    // place; null without either.
    Sprite* getShownImage() const;

protected:
    void onStateChanged() override;
    void onSizeChanged() override;

private:
    // Below every child, like any widget's own image.
    static constexpr int kImageZ = -1;

    const StretchedImage& imageForLook() const;
    void showCurrentLook();

    StretchedImage _normal{*this, kImageZ};
    StretchedImage _pressed{*this, kImageZ};
    StretchedImage _disabled{*this, kImageZ};
};

}  // namespace eng::ui
