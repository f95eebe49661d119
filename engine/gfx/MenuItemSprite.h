#pragma once
// A tappable picture for a Menu: it shows its normal sprite, or its selected sprite
// while a touch holds it, and calls its callback with itself as the sender when a
// touch is released on it. Its content size is the normal sprite's; the anchor is the
// centre.

#include <functional>

#include "engine/core/Node.h"
#include "engine/gfx/Sprite.h"

namespace eng {

class MenuItemSprite : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    // Null (and one log line) without a normal sprite; the selected one may be null.
    static RefPtr<MenuItemSprite> create(Sprite* normalSprite, Sprite* selectedSprite, Callback callback);
    using Node::init;
    bool init(Sprite* normalSprite, Sprite* selectedSprite, Callback callback);

    Sprite* getNormalImage() const { return _normal.get(); }
    Sprite* getSelectedImage() const { return _selected.get(); }

    // Shows the selected picture (when there is one) or the normal one.
    void setSelected(bool selected);
    bool isSelected() const { return _isSelected; }
    void activate();

private:
    RefPtr<Sprite> _normal;
    RefPtr<Sprite> _selected;
    Callback _callback;
    bool _isSelected = false;
};

}  // namespace eng
