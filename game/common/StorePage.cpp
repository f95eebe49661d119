/*
 * Builds the address of a store page from the settings tree and opens it.
 */
#include "game/common/StorePage.h"

#include "game/common/Settings.h"
#include "game/platform/OpenUrl.h"
#include "game/platform/PercentEncode.h"

namespace StorePage {

std::string address(const eng::ValueMap& settings, std::string_view path, std::string_view id) {
    // If the setting is missing the base is empty, leaving only "/store/apps/developer?id=...".
    std::string url = Settings::getString(settings, "app/STORE_URL");
    url.append(path);
    url += "?id=";
    url += formEncode(id);
    return url;
}

void openDeveloperPage(const eng::ValueMap& settings) {
    OpenUrl::show(address(settings, kDeveloperPath, kDeveloperId).c_str());
}

}  // namespace StorePage
