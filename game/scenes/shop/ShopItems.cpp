/*
 * Builds the settings path of a shop item's value and the caption for the number held.
 */
#include "game/scenes/shop/ShopItems.h"

namespace ShopItems {

std::string entryPath(const char* kind, int number, const char* leaf) {
    return std::string("item/") + kind + "/" + std::to_string(number) + "/" + leaf;
}

std::string stockText(int count) { return "所持数：" + std::to_string(count); }

}  // namespace ShopItems
