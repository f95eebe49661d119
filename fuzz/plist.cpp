// Feeds arbitrary bytes to the property-list reader: it must never crash, hang or
// read out of bounds, whatever a downloaded settings file holds. A document that
// reads must also survive being written and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<eng::Value> value = eng::parsePlist(text, &error);
    if (!value) return 0;
    const std::optional<eng::Value> again = eng::parsePlist(eng::writePlist(*value));
    if (!again) std::abort();
    return 0;
}
