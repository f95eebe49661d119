#pragma once
// A holder of menu items that handles their touches: a press on an item selects it,
// dragging moves the selection to the item under the finger, and a release on the
// selected item activates it once. The menu claims only presses that land on one of
// its visible items, and swallows them, so nothing behind it gets them. Its listener
// has the scene-graph priority of the menu node and lives while the menu is running.
// Items are children positioned in the menu's space.

#include <vector>

#include "engine/core/Node.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/gfx/MenuItemSprite.h"

namespace eng {

class Menu : public Node {
public:
    // `Menu::create(item, nullptr)`: the items up to the first null.
    template <typename... Items>
    static RefPtr<Menu> create(Items... items) {
        return createWithItems({static_cast<MenuItemSprite*>(items)...});
    }
    static RefPtr<Menu> createWithItems(const std::vector<MenuItemSprite*>& items);
    using Node::init;
    bool init(const std::vector<MenuItemSprite*>& items);

    void onEnter() override;
    void onExit() override;

private:
    // The front-most visible item under a point in world space; null when none.
    MenuItemSprite* itemAt(const Vec2& worldPoint);
    void select(MenuItemSprite* item);

    bool onTouchBegan(const Vec2& location);
    void onTouchMoved(const Vec2& location);
    void onTouchEnded(const Vec2& location);

    RefPtr<EventListenerTouchOneByOne> _listener;
    RefPtr<MenuItemSprite> _selectedItem;
};

}  // namespace eng
