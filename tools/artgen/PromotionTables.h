#pragma once
// The promotion row's tables, beside its icons of "icon-114": "iconUrl.plist" (the
// page each icon opens, keyed by the icon number "0".."10") and "iconString.plist"
// (a caption for each of the row's four slots, keyed "0".."3").

#include <filesystem>
#include <string>

namespace artgen {

// Icons "icons/00.png" .. "icons/10.png".
inline constexpr int kPromotionIconCount = 11;
inline constexpr int kPromotionSlotCount = 4;

std::string promotionPagesPlist();
std::string promotionCaptionsPlist();
// Writes both tables into the assets folder.
void writePromotionTables(const std::filesystem::path& assetsDir);

} // namespace artgen
