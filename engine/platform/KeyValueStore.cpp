/*
 * Turns an entry into text by trying its possible kinds in turn.
 */
#include "engine/platform/KeyValueStore.h"

namespace eng {

std::string entryToString(const KeyValueStore::Entry& entry) {
    if (const bool* flag = std::get_if<bool>(&entry)) return *flag ? "true" : "false";
    if (const int32_t* number = std::get_if<int32_t>(&entry)) return std::to_string(*number);
    // Bool and int32_t are ruled out above, so a string remains.
    return std::get<std::string>(entry);
}

}  // namespace eng
