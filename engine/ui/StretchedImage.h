#pragma once
// One image a widget shows stretched over its whole content rectangle (a button state,
// an image view's picture, a panel's background). The image is a sprite kept as a
// protected child of the widget, so the widget's colour and opacity cascade into it and
// the widget's public children are never mixed up with it.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

#include <string>

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace eng::ui {

class StretchedImage {
public:
    // Shown on `owner`, at local z `z` among its protected children.
    StretchedImage(Node& owner, int z);
    StretchedImage(const StretchedImage&) = delete;
    StretchedImage& operator=(const StretchedImage&) = delete;
    ~StretchedImage();

    // Replaces the image with the frame or file `name`. Returns false, leaving no
    // image, when it cannot be found.
    bool load(const std::string& name, TextureResType type);
    void clear();
    bool isLoaded() const { return _sprite != nullptr; }
    // The image's own size; zero without an image.
    const Size& getImageSize() const { return _imageSize; }

    // Stretches the image over the owner's content rectangle; called on a load and
    // whenever the owner's size changes.
    void fitToOwner();
    void setVisible(bool visible);
    // Mirrors the image (not the owner's children).
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return _flippedX; }

    Sprite* getSprite() const { return _sprite.get(); }

private:
    Node& _owner;
    int _z;
    RefPtr<Sprite> _sprite;
    Size _imageSize;
    bool _visible = true;
    bool _flippedX = false;
};

}  // namespace eng::ui
