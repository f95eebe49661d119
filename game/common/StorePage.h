#pragma once
// The store's web pages the game opens through the Java activity. The store's own
// address is the setting app/STORE_URL (no trailing '/'); a page is that address, a
// path and an "id" query whose value is encoded as a form encodes it (a space as
// '+', other reserved bytes as %XX), so an id holding spaces, '&' or '=' cannot
// change the query.

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace StorePage {

// The maker's name, as the developer page takes it in its "id".
inline constexpr char kDeveloperId[] = "FOXDEN inc.";
inline constexpr char kDeveloperPath[] = "/store/apps/developer";

// "<app/STORE_URL><path>?id=<id, form-encoded>": the developer page reads
// ".../store/apps/developer?id=FOXDEN+inc.".
std::string address(const eng::ValueMap& settings, std::string_view path, std::string_view id);

// Opens the maker's developer page.
void openDeveloperPage(const eng::ValueMap& settings);

}  // namespace StorePage
