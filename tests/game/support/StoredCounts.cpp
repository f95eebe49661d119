/*
 * Scans the stored keys, picks those that hold counts and reports each whose text is not a finite
 * number of 0 or more. The text itself is parsed, so a damaged value shows up as it was stored
 * instead of as a converted number.
 */
#include "tests/game/support/StoredCounts.h"

#include <cmath>
#include <optional>
#include <variant>

#include "engine/base/NumberText.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/SaveData.h"

namespace game::test {
namespace {

bool isCountKey(const std::string& key) {
    static const char* const kCounts[] = {SaveData::kCurrentCount,       SaveData::kTotalCount,
                                          SaveData::kHighestCount,       SaveData::kTapCount,
                                          SaveData::kTapFecundityCount,  SaveData::kRaidLostTotalCount,
                                          SaveData::kFecundity};
    for (const char* count : kCounts) {
        if (key == count) return true;
    }
    // Raid losses have one key per raid, so they are recognised by their prefix.
    return key.starts_with("raid_lost_count_");
}

// The whole text as a number; nothing when it is not one.
std::optional<double> numberIn(const std::string& text) {
    const char* end = nullptr;
    const double value = eng::parseLeadingDouble(text.c_str(), &end);
    // The parser stops at the first character it cannot use, so "12x" ends before the x and is
    // refused. Empty text is refused separately, since its end and start are the same.
    if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> unsoundCounts(const eng::KeyValueStore& store) {
    std::vector<std::string> unsound;
    for (const std::string& key : store.keys()) {
        if (!isCountKey(key)) continue;
        const std::string text = store.getStringForKey(key);
        const std::optional<double> value = numberIn(text);
        // The finite test is needed beside the sign test, because NaN < 0 is false and infinity is
        // above 0.
        if (!value || !std::isfinite(*value) || *value < 0) unsound.push_back(key + " = " + text);
    }
    return unsound;
}

}  // namespace game::test
