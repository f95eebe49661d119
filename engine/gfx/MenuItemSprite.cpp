/*
 * Builds a pressable item from one or two sprites laid over each other as protected children, and
 * switches between them by visibility. Changing the selected state and activating are independent:
 * neither triggers the other.
 */
#include "engine/gfx/MenuItemSprite.h"

#include "engine/base/Log.h"

namespace eng {

RefPtr<MenuItemSprite> MenuItemSprite::create(Sprite* normalSprite, Sprite* selectedSprite, Callback callback) {
    return createWithInit<MenuItemSprite>(normalSprite, selectedSprite, std::move(callback));
}

bool MenuItemSprite::init(Sprite* normalSprite, Sprite* selectedSprite, Callback callback) {
    if (!normalSprite) {
        log("MenuItemSprite: no normal sprite");
        return false;
    }
    _normal = normalSprite;
    _selected = selectedSprite;
    _callback = std::move(callback);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(normalSprite->getContentSize());
    for (Sprite* image : {_normal.get(), _selected.get()}) {
        if (!image) continue;
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
        addProtectedChild(image);
    }
    setSelected(false);
    return Node::init();
}

void MenuItemSprite::setSelected(bool selected) {
    _isSelected = selected;
    // Without a selected picture the normal one stays visible in both states, while the flag above
    // still follows the call.
    if (!_selected) return;
    _normal->setVisible(!selected);
    _selected->setVisible(selected);
}

void MenuItemSprite::activate() {
    if (_callback) _callback(this);
}

}  // namespace eng
