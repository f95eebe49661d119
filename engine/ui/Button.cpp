/*
 * Keeps three stretched images and shows one of them at a time. Loading an image or a state change
 * ends in showCurrentLook, which asks imageForLook for the choice and sets visibility to match.
 * Size changes go to all three images, so a hidden one already fits when its turn comes.
 */
#include "engine/ui/Button.h"

#include "engine/gfx/Sprite.h"

namespace eng::ui {

RefPtr<Button> Button::create() { return createWithInit<Button>(); }

RefPtr<Button> Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                              TextureResType type) {
    RefPtr<Button> button = create();
    if (!normal.empty()) button->loadTextureNormal(normal, type);
    if (!pressed.empty()) button->loadTexturePressed(pressed, type);
    if (!disabled.empty()) button->loadTextureDisabled(disabled, type);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setTouchEnabled(true);
    return true;
}

bool Button::loadTextureNormal(const std::string& name, TextureResType type) {
    const bool found = _normal.load(name, type);
    // Only the normal image offers its size to the widget; the pressed and disabled ones never do.
    adoptImageSize(_normal.getImageSize());
    showCurrentLook();
    return found;
}

bool Button::loadTexturePressed(const std::string& name, TextureResType type) {
    const bool found = _pressed.load(name, type);
    showCurrentLook();
    return found;
}

bool Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    const bool found = _disabled.load(name, type);
    showCurrentLook();
    return found;
}

const StretchedImage& Button::imageForLook() const {
    // Disabled wins over pressed: a disabled button that is also highlighted shows the disabled
    // image.
    const StretchedImage& look = !isEnabled() ? _disabled : (isHighlighted() || !isBright()) ? _pressed : _normal;
    return look.isLoaded() ? look : _normal;
}

void Button::showCurrentLook() {
    const StretchedImage* shown = &imageForLook();
    // Compared by address, so when a look falls back to the normal image, its own empty slot is
    // hidden.
    for (StretchedImage* image : {&_normal, &_pressed, &_disabled}) image->setVisible(image == shown);
}

Sprite* Button::getShownImage() const { return imageForLook().getSprite(); }

void Button::onStateChanged() { showCurrentLook(); }

void Button::onSizeChanged() {
    for (StretchedImage* image : {&_normal, &_pressed, &_disabled}) image->fitToOwner();
}

}  // namespace eng::ui
