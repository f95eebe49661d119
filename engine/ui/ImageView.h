#pragma once
// A widget showing one image (a sprite frame or a file), stretched over its content
// rectangle; it may hold children like any widget. The content size is the image's
// until a size is set. flipX mirrors the image only, never the children. The anchor is
// at the centre; an image view does not claim touches unless made touch-enabled.

#include "engine/ui/StretchedImage.h"
#include "engine/ui/Widget.h"

#include <string>

namespace eng::ui {

class ImageView : public Widget {
public:
    static RefPtr<ImageView> create();
    static RefPtr<ImageView> create(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // Returns whether the image was found; one that is not leaves the view without an
    // image.
    bool loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    Sprite* getImage() const { return _image.getSprite(); }

    void setFlippedX(bool flipped) { _image.setFlippedX(flipped); }
    bool isFlippedX() const { return _image.isFlippedX(); }

protected:
    void onSizeChanged() override;

private:
    static constexpr int kImageZ = -1;

    StretchedImage _image{*this, kImageZ};
};

}  // namespace eng::ui
