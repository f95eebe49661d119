// Number texts, labels in the game's font, their line heights, and date stamps.

#include "game/common/Format.h"

#include <array>
#include <chrono>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/gfx/Label.h"
#include "game/app/GameClock.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Common.h"
#include "game/common/NewestFont.h"

namespace {

// The size every bitmap-font label is drawn at before it is scaled.
constexpr float kFontDrawSize = 50.0f;

// `digits` (an optional '-' and decimal digits) with "," between groups of three
// from the right.
std::string groupThousands(const std::string& digits) {
    const size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    std::string grouped = digits.substr(0, start);
    const size_t count = digits.size() - start;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) grouped += ',';
        grouped += digits[start + i];
    }
    return grouped;
}

// The units of powers of ten thousand, by their power.
constexpr std::array<const char*, 18> kMyriadUnits = {
    "",   "万", "億", "兆", "京", "垓", "𥝱", "穣", "溝",       "澗",
    "正", "載", "極", "恒河沙", "阿僧祇", "那由他", "不可思議", "無量大数",
};

// (50 / size) x factor x size in single precision, in this order, truncated; for a
// label that is not scaled (another font mode), factor x size.
int scaledLineHeight(float size, float factor) {
    if (GameManager::getInstance()->fontMode == 1) {
        return static_cast<int>(kFontDrawSize / size * factor * size);
    }
    return static_cast<int>(factor * size);
}

}  // namespace

std::string Format::monthDayTime(int64_t epochSeconds, int32_t utcOffsetSeconds) {
    using namespace std::chrono;
    const sys_seconds moment{seconds{epochSeconds + utcOffsetSeconds}};
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{moment - day};
    return eng::formatString("%02u/%02u %02d:%02d", static_cast<unsigned>(date.month()),
                             static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                             static_cast<int>(time.minutes().count()));
}

std::string Common::numberFormat(long long value, std::string suffix) {
    const std::string digits = eng::formatString("%lld", value);
    return (value < 1000 ? digits : groupThousands(digits)) + suffix;
}

std::string Common::numberFormatDouble(long double value, std::string suffix) {
    const std::string text = eng::formatString("%.1Lf", value);
    // The test is on the integer part before rounding: 999.96 stays ungrouped as 1000.0.
    if (SaveData::truncateToInt64(static_cast<double>(value)) < 1000) return text + suffix;
    const size_t point = text.find('.');
    if (point == std::string::npos) return text + suffix;  // "inf"
    return groupThousands(text.substr(0, point)) + text.substr(point) + suffix;
}

std::string Common::numberFormatMeisu(long long value, std::string suffix) {
    if (value <= 9999) return eng::formatString("%lld", value) + suffix;
    long long leading = 0;
    size_t power = 0;
    while (true) {
        leading = value / 10000;
        ++power;
        if (value <= 99'999'999) break;
        value = leading;
    }
    return eng::formatString("%lld", leading) + kMyriadUnits[power] + suffix;
}

eng::RefPtr<eng::Label> Common::createWithFont(std::string text, std::string fontFile, int size) {
    if (GameManager::getInstance()->fontMode != 1) {
        return eng::Label::createWithTTF(text, fontFile, static_cast<float>(size), eng::Size(0, 0),
                                         eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
    }
    eng::RefPtr<eng::Label> label = eng::Label::createWithBMFont(NewestFont::fontFor(fontFile), text,
                                                                 eng::TextHAlignment::LEFT, 0, eng::Vec2::ZERO);
    if (label) label->setScale(static_cast<float>(size) / kFontDrawSize);
    return label;
}

void Common::setLabelWidth(eng::Label& label, float width) {
    const float scale = label.getScaleX();
    label.setWidth(scale > 0 ? width / scale : width);
}

int Common::getLineHeight(float size) { return scaledLineHeight(size, 1.3f); }

int Common::getScenarioLineHeight(float size) { return scaledLineHeight(size, 1.4f); }

std::string Common::getDateTimeString() {
    const int64_t now = GameClock::now();
    return Format::monthDayTime(now, GameClock::utcOffset(now));
}
