#include "game/app/TabScreenTextures.h"

#include <unordered_set>
#include <vector>

#include "engine/core/Node.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/render/TextureResidency.h"
#include "game/common/Common.h"

namespace {

constexpr const char* kTimer = "prepareTabScreenTextures";
constexpr int kFontSize = 50;

// Of the sheets the loading scene loads, those on the tab screens: home first, then
// the class, shop and record tabs.
constexpr const char* kTabScreenSheets[] = {
    "uilayout/stage/stage.plist",      "uilayout/classes/classes.plist",    "uilayout/common/common.plist",
    "uilayout/common/head_foot.plist", "uilayout/classes/class_icon.plist", "uilayout/item/item_icon.plist",
    "uilayout/stage/shop.plist",       "uilayout/stage/record.plist",
};

std::vector<eng::RefPtr<const eng::Texture>> tabScreenTextures() {
    std::vector<eng::RefPtr<const eng::Texture>> textures;
    // Every label is made with the game's font rule, so a label made by it tells the
    // pages.
    std::unordered_set<const eng::Texture*> fontPages;
    if (const eng::RefPtr<eng::Label> label = Common::createWithFont("", Common::kFontFile, kFontSize)) {
        label->collectTextures(fontPages);
    }
    textures.assign(fontPages.begin(), fontPages.end());
    const eng::SpriteFrameCache& sheets = *eng::SpriteFrameCache::getInstance();
    for (const char* sheet : kTabScreenSheets) {
        if (const eng::Texture* texture = sheets.getSheetTexture(sheet)) textures.emplace_back(texture);
    }
    return textures;
}

}  // namespace

void prepareTabScreenTextures(eng::Node& loadingScene) {
    loadingScene.schedule(
        kTimer,
        [&loadingScene, textures = tabScreenTextures(), next = size_t{0}](float) mutable {
            if (next < textures.size()) eng::TextureResidency::getInstance()->prepareAhead(*textures[next++]);
            if (next == textures.size()) loadingScene.unschedule(kTimer);
        },
        0);
}
