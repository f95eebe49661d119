// The row of four icons of the maker's other games that a scene can lay onto a
// layer; a tap on an icon opens that game's page.
//
// Icons 0 to 10 are drawn at random, icon k with weight k + 1; the second slot
// always shows icon 3. No icon shows twice: a slot whose icon is already placed
// draws again, a bounded number of times, and then takes the first icon not yet
// placed (icon 0 when every icon is), so the row is laid out in a bounded time
// even where drawing again cannot help, as for the second slot once icon 3 is out.
//
// Assets: the frames "icons/00.png" to "icons/10.png" of "icon-114.plist", the page
// of each icon in "iconUrl.plist" and a caption for each slot in "iconString.plist"
// (dictionaries keyed by the number in decimal).

#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/gfx/Menu.h"
#include "engine/gfx/MenuItemSprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "game/app/GameClock.h"
#include "game/common/Common.h"
#include "game/platform/OpenUrl.h"

namespace {

constexpr const char* kIconSheet = "icon-114.plist";
constexpr const char* kIconPages = "iconUrl.plist";
constexpr const char* kSlotCaptions = "iconString.plist";

constexpr int kIconCount = 11;
constexpr int kSlotCount = 4;
constexpr int kFixedSlot = 1;
constexpr int kFixedIcon = 3;
// Draws of one slot before it falls back to the first free icon.
constexpr int kMostDrawsPerSlot = 64;

constexpr float kIconScale = 0.7f;
constexpr float kSlotSpacing = 87;
constexpr float kRowMargin = 10;

// Icon k for k + 1 of the 66 values of `random` modulo 66.
int weightedIcon(uint32_t random) {
    constexpr uint32_t kTotalWeight = kIconCount * (kIconCount + 1) / 2;
    uint32_t remaining = random % kTotalWeight;
    int icon = 0;
    while (remaining >= static_cast<uint32_t>(icon + 1)) {
        remaining -= static_cast<uint32_t>(icon + 1);
        ++icon;
    }
    return icon;
}

bool isPlaced(const eng::ValueMap& placedIcons, int icon) {
    const auto found = placedIcons.find(std::to_string(icon));
    return found != placedIcons.end() && found->second.asInt() == 1;
}

int iconForSlot(int slot, const eng::ValueMap& placedIcons) {
    for (int draw = 0; draw < kMostDrawsPerSlot; ++draw) {
        const int icon = slot == kFixedSlot ? kFixedIcon : weightedIcon(GameClock::random());
        if (!isPlaced(placedIcons, icon)) return icon;
    }
    for (int icon = 0; icon < kIconCount; ++icon) {
        if (!isPlaced(placedIcons, icon)) return icon;
    }
    return 0;
}

// The text under the decimal `number` in `table`; empty, with one log line, when
// there is none.
std::string entryOf(const eng::ValueMap& table, const char* tableName, int number) {
    const auto found = table.find(std::to_string(number));
    if (found == table.end()) {
        eng::log("%s has no entry %d", tableName, number);
        return {};
    }
    return found->second.asString();
}

}  // namespace

void Common::showFoxdenIcon(eng::Node* layer) {
    if (layer == nullptr) return;
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kIconSheet);
    const eng::ValueMap pages = eng::FileUtils::getInstance()->getValueMapFromFile(kIconPages);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int icon = iconForSlot(slot, promotionIconSlots);
        promotionIconSlots[std::to_string(icon)] = 1;
        promotionIconUrls[std::to_string(slot)] = entryOf(pages, kIconPages, icon);

        eng::RefPtr<eng::Sprite> picture =
            eng::Sprite::createWithSpriteFrameName(eng::formatString("icons/%02d.png", icon));
        eng::RefPtr<eng::MenuItemSprite> button =
            eng::MenuItemSprite::create(picture, nullptr, [this](eng::Ref* sender) { tapIcon(sender); });
        if (!button) continue;
        button->setTag(slot);
        button->setScale(kIconScale);
        button->setAnchorPoint(eng::Vec2(0, 0));
        button->setPosition(eng::Vec2(slot * kSlotSpacing + kRowMargin, kRowMargin));
        eng::RefPtr<eng::Menu> menu = eng::Menu::createWithItems({button.get()});
        if (!menu) continue;
        menu->setPosition(eng::Vec2(0, 0));
        layer->addChild(menu);
    }
}

void Common::tapIcon(eng::Ref* sender) {
    const auto* button = dynamic_cast<eng::Node*>(sender);
    if (button == nullptr) return;
    const int slot = button->getTag();
    // Every slot has a caption; the row shows none, so only a missing one is reported.
    entryOf(eng::FileUtils::getInstance()->getValueMapFromFile(kSlotCaptions), kSlotCaptions, slot);
    OpenUrl::show(entryOf(promotionIconUrls, "the promotion row", slot).c_str());
}

void Common::initUserGameData(int) {}

void Common::resoucePreload(int) {}
