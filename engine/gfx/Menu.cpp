/*
 * Drives menu items from a touch listener that is registered on entering the scene and removed on
 * leaving it. A press, a drag and a release each look up the item under the finger, and the
 * selected item is the state that links them: select is the one place that changes it, which keeps
 * the items' highlights in step.
 */
#include "engine/gfx/Menu.h"

#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"

namespace eng {

RefPtr<Menu> Menu::createWithItems(const std::vector<MenuItemSprite*>& items) {
    return createWithInit<Menu>(items);
}

bool Menu::init(const std::vector<MenuItemSprite*>& items) {
    if (!Node::init()) return false;
    for (MenuItemSprite* item : items) {
        if (!item) break;
        addChild(item);
    }
    _listener = EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch->getLocation()); };
    _listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch->getLocation()); };
    _listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch->getLocation()); };
    // A cancelled touch drops the selection without activating the item.
    _listener->onTouchCancelled = [this](Touch*, Event*) { select(nullptr); };
    return true;
}

void Menu::onEnter() {
    Node::onEnter();
    if (Director* director = Director::getInstance()) {
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener, this);
    }
}

void Menu::onExit() {
    if (Director* director = Director::getInstance()) director->getEventDispatcher()->removeEventListener(_listener);
    // With the listener gone no end or cancel would arrive to clear the selection, and a leftover
    // one would make onTouchBegan refuse presses after the menu is entered again.
    select(nullptr);
    Node::onExit();
}

MenuItemSprite* Menu::itemAt(const Vec2& worldPoint) {
    MenuItemSprite* found = nullptr;
    walkVisibleInDrawOrder([&](Node& node) {
        auto* item = dynamic_cast<MenuItemSprite*>(&node);
        // Later nodes are drawn in front, so the walk goes on and the last hit wins. The parent
        // test leaves out items nested deeper than the menu's own children.
        if (item && item->getParent() == this && item->hitTest(worldPoint)) found = item;
    });
    return found;
}

void Menu::select(MenuItemSprite* item) {
    if (_selectedItem == item) return;
    if (_selectedItem) _selectedItem->setSelected(false);
    _selectedItem = item;
    if (item) item->setSelected(true);
}

bool Menu::onTouchBegan(const Vec2& location) {
    if (_selectedItem) return false;  // one touch at a time
    MenuItemSprite* item = itemAt(location);
    select(item);
    return item != nullptr;
}

void Menu::onTouchMoved(const Vec2& location) { select(itemAt(location)); }

void Menu::onTouchEnded(const Vec2& location) {
    // Holds a reference of its own, since select(nullptr) drops the menu's and the item must last
    // through its callback. A release off the selected item gives null and activates nothing.
    const RefPtr<MenuItemSprite> released = itemAt(location) == _selectedItem ? _selectedItem : nullptr;
    select(nullptr);
    // Last: the callback may remove the menu.
    if (released) released->activate();
}

}  // namespace eng
