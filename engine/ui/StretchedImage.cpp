/*
 * The loaded sprite is attached to the owner as a protected child and scaled on each axis to the
 * owner's content size. Visibility and mirroring are also kept in fields, so they can be set
 * before a load and carry over to the next image. The owner is held by reference and must outlive
 * this object.
 */
#include "engine/ui/StretchedImage.h"

#include "engine/gfx/Sprite.h"

namespace eng::ui {

StretchedImage::StretchedImage(Node& owner, int z) : _owner(owner), _z(z) {}

StretchedImage::~StretchedImage() = default;

bool StretchedImage::load(const std::string& name, TextureResType type) {
    // Done before the lookup, so a failed load does not leave the previous image showing.
    clear();
    RefPtr<Sprite> sprite = type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (!sprite) return false;
    _sprite = sprite;
    _imageSize = sprite->getContentSize();
    _sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _sprite->setVisible(_visible);
    _sprite->setFlippedX(_flippedX);
    _owner.addProtectedChild(_sprite, _z);
    fitToOwner();
    return true;
}

void StretchedImage::clear() {
    if (_sprite) _owner.removeProtectedChild(_sprite);
    _sprite.reset();
    _imageSize = Size::ZERO;
}

void StretchedImage::fitToOwner() {
    if (!_sprite) return;
    const Size& size = _owner.getContentSize();
    _sprite->setPosition(size.width / 2, size.height / 2);
    // A 50 x 20 image on a 100 x 60 owner is scaled by 2 and 3. An empty image dimension keeps
    // scale 1, which avoids a division by zero.
    _sprite->setScale(_imageSize.width > 0 ? size.width / _imageSize.width : 1.0f,
                      _imageSize.height > 0 ? size.height / _imageSize.height : 1.0f);
}

void StretchedImage::setVisible(bool visible) {
    _visible = visible;
    if (_sprite) _sprite->setVisible(visible);
}

void StretchedImage::setFlippedX(bool flipped) {
    _flippedX = flipped;
    if (_sprite) _sprite->setFlippedX(flipped);
}

}  // namespace eng::ui
