/*
 * Builds the two tables of the promotion row as property lists and writes them into the assets
 * folder. Both builders loop over the counts in the header, so changing a count changes the table
 * with it.
 */
#include "tools/artgen/PromotionTables.h"

#include "tools/artgen/FileOutput.h"
#include "tools/artgen/PlistWriter.h"
#include "tools/artgen/Sheets.h"

namespace artgen {

std::string promotionPagesPlist() {
    PlistWriter plist;
    plist.beginDict();
    for (int icon = 0; icon < kPromotionIconCount; ++icon) {
        // The key is unpadded but the page id has two digits: icon 7 has key "7" and an id ending
        // in "07".
        plist.key(std::to_string(icon));
        plist.string("https://store.example.com/store/apps/details?id=jp.foxden.sim.promotion" + twoDigits(icon));
    }
    plist.endDict();
    return plist.finish();
}

std::string promotionCaptionsPlist() {
    PlistWriter plist;
    plist.beginDict();
    for (int slot = 0; slot < kPromotionSlotCount; ++slot) {
        plist.key(std::to_string(slot));
        plist.string("FOXDEN game " + std::to_string(slot + 1));
    }
    plist.endDict();
    return plist.finish();
}

void writePromotionTables(const std::filesystem::path& assetsDir) {
    writeFile(assetsDir / "iconUrl.plist", promotionPagesPlist());
    writeFile(assetsDir / "iconString.plist", promotionCaptionsPlist());
}

} // namespace artgen
