// The record screen's read-outs: the raid history (the newest four raids), the
// collection counters and the ten statistics of the run, four of which follow the
// scene base's notifications while the screen is shown.

#include <string>

#include "engine/base/Log.h"
#include "engine/gfx/Label.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Widget.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/ChildWidget.h"
#include "game/common/RaidRules.h"
#include "game/common/Settings.h"
#include "game/scenes/record/RecordScene.h"

namespace {

constexpr int kClassCount = 11;

// ---- the raid history ----

constexpr int kRaidPanels = 4;
// Heights are measured from the panel's bottom edge, so the outcome at 23 stands 30 below the date
// at 53.
constexpr float kOutcomeLabelY = 23;
constexpr float kDateLabelY = 53;
constexpr int kDateLabelSize = 18;
constexpr int kOutcomeWordSize = 24;  // "武器使用" and "被害なし"
constexpr int kLossLabelSize = 18;

// ---- the collection ----

constexpr int kCaptionSize = 30;
constexpr int kCounterSize = 90;
constexpr int kLimitSize = 30;
constexpr int kCollectionLabelZ = 2;
constexpr int kCollectionLabelTag = 2100;

// ---- the statistics ----

constexpr int kStatisticRows = 10;
constexpr int kStatisticSize = 20;
constexpr float kStatisticLineHeight = 60;
// Row 1 stands at 293 and each next row 34 lower, so row 10 comes to 293 - 9 * 34 = -13 before the
// bitmap-font raise.
constexpr float kFirstStatisticY = 293;
constexpr float kStatisticPitch = 34;
// Bitmap-font labels sit this much higher in their rows.
constexpr float kBitmapFontRaise = 33;
constexpr float kCaptionX = 17;
constexpr float kValueMargin = 15;
constexpr int kStatisticLabelZ = 2;
// The ten captions share one tag because rewriteStatistic looks up value labels only, and those
// have a tag each.
constexpr int kCaptionTag = 2100;
// The value label of row i has the tag kFirstValueTag - (i - 1).
constexpr int kFirstValueTag = 9998;

// The rows that the notifications rewrite.
constexpr int kTotalCountRow = 1;
// These are 1-based positions in kStatistics, so a change to the order of that table must be
// repeated here.
constexpr int kHighestCountRow = 2;
constexpr int kRaidCountRow = 5;
constexpr int kRaidLossRow = 8;

// How a statistic is read from the store and which unit follows it.
enum class Reading {
    kCountText,        // the whole-number part of a large count's text
    kInteger,          // an int
    kProductionBonus,  // the reincarnations times the bonus per reincarnation, plus 1
};
// One row's value: where it is stored, how it is turned into a number and what is written after
// it.
struct Statistic {
    const char* key;
    Reading reading;
    const char* unit;  // null: the count's unit word of the settings
};
constexpr const char* kTimes = "回";
// The order is the order on screen: row r reads entry r - 1 and takes its caption from
// "record/status/r" in the settings, so a new entry in the middle shifts the captions too. The
// reincarnation key stands twice because row 9 shows the count itself and row 10 the production
// factor worked out from it.
constexpr Statistic kStatistics[kStatisticRows] = {
    {SaveData::kTotalCount, Reading::kCountText, nullptr},
    {SaveData::kHighestCount, Reading::kCountText, nullptr},
    {SaveData::kTapFecundityCount, Reading::kCountText, nullptr},
    {SaveData::kTapCount, Reading::kCountText, kTimes},
    {SaveData::kRaidCount, Reading::kInteger, kTimes},
    {SaveData::kBeatOffCount, Reading::kInteger, kTimes},
    {SaveData::kBeatOffItemCount, Reading::kInteger, kTimes},
    {SaveData::kRaidLostTotalCount, Reading::kCountText, nullptr},
    {SaveData::kReincarnation, Reading::kInteger, kTimes},
    {SaveData::kReincarnation, Reading::kProductionBonus, "倍"},
};

// Row 1 gives 9998 and row 10 gives 9989, well clear of the captions' tag 2100.
int valueTag(int row) { return kFirstValueTag - (row - 1); }

}  // namespace

// Fills the panels by counting back from the raid counter: with 6 raids, panels 1 to 4 show raids
// 6, 5, 4 and 3. With 2 raids only the first two are filled and the others keep the layout's look.
void RecordScene::setEnemyLabel() {
    const int raids = keyValueStore->getIntegerForKey(SaveData::kRaidCount, 0);
    eng::log("raidCount:%d", raids);
    if (raids <= 0) return;
    eng::ui::Widget* panels = childWidget(recordEnemy.get(), "layoutEnemy");
    // The newest raid in the first panel, back to raid 1 at most.
    for (int slot = 1; slot <= kRaidPanels && raids - (slot - 1) >= 1; ++slot) {
        const int raid = raids - (slot - 1);
        eng::ui::Widget* panel = childWidget(panels, eng::formatString("layoutRaid%02d", slot).c_str());
        if (panel == nullptr) continue;
        const float width = panel->getContentSize().width;
        if (eng::ui::Widget* enemy = childWidget(panel, "imgEnemy")) enemy->setVisible(true);

        std::string outcome;
        int outcomeSize = kOutcomeWordSize;
        // The shield is tested before the loss, so a shielded raid shows its own word whatever
        // loss is stored for it. A raid with no stored pattern reads as kRaidOutcomeNone and goes
        // on to the loss test.
        if (keyValueStore->getIntegerForKey(SaveData::beatOffPatternKey(raid), kRaidOutcomeNone) ==
            kRaidOutcomeShielded) {
            if (eng::ui::Widget* shieldMark = childWidget(panel, "imgBatch")) shieldMark->setVisible(true);
            outcome = "武器使用";
        } else if (const int64_t loss = SaveData::getCountIntegerPart(*keyValueStore, SaveData::raidLostCountKey(raid));
                   loss <= 0) {
            outcome = "被害なし";
        } else {
            // The loss is held as a positive amount, so the minus sign is added to the text. A
            // number with its unit can run longer than the two fixed words, and it gets size 18
            // instead of 24.
            outcome = "-" + numberFormatMeisu(loss, Settings::getUnitWord(settings, "common/unit"));
            outcomeSize = kLossLabelSize;
        }
        // A raid with no stored date still gets a date line, filled with the kNoRaidDatetime text.
        const std::string date =
            keyValueStore->getStringForKey(SaveData::raidDatetimeKey(raid), SaveData::kNoRaidDatetime);

        // The panel's width is also the label's width, and both labels are centred on width / 2.
        const auto style = [width](int size) {
            return LabelStyle{size, eng::Vec2(0.5f, 0.5f), eng::TextHAlignment::CENTER, eng::Color3B::WHITE, width};
        };
        addTextLabel(panel, outcome, style(outcomeSize), eng::Vec2(width / 2, kOutcomeLabelY));
        addTextLabel(panel, date, style(kDateLabelSize), eng::Vec2(width / 2, kDateLabelY));
    }
}

// Draws the three counters from the values found at this moment; the notification handlers at the
// end rewrite statistics rows only and leave these alone.
void RecordScene::setCompleteLabel() {
    if (!layoutComplete) return;
    int items = 0;
    // A class whose flag was never stored reads as false and does not count.
    for (int n = 1; n <= kClassCount; ++n) {
        if (keyValueStore->getBoolForKey(SaveData::classItemKey(n), false)) ++items;
    }
    const eng::Size panel = layoutComplete->getContentSize();
    const float w = panel.width;
    const float h = panel.height;
    // Three columns: a caption above, the counter, and "/" with its maximum beside it.
    struct Column {
        const char* key;
        int count;
        float captionX;
        float countX;
        float limitX;
    };
    // The positions scale with the panel. At a width of 600 the "list" caption is centred on 110,
    // its counter ends at 140 and its maximum starts at 150; for "door" these are 300, 320 and
    // 335, for "item" 490, 505 and 510. The door level reads as 1 when none is stored.
    const Column columns[] = {
        {"list", getReleaseCount(), w / 6 + 10, w / 3 - 60, w / 3 - 50},
        {"door", keyValueStore->getIntegerForKey(SaveData::kFecundityLevel, 1), w / 2, w / 2 + 20, w / 2 + 35},
        {"item", items, w / 2 + w / 3 - 10, w - 95, w - 90},
    };
    const LabelStyle caption{kCaptionSize, eng::Vec2(0.5f, 0.5f), eng::TextHAlignment::CENTER, eng::Color3B::WHITE, w};
    // The counter is anchored at its right edge and the maximum at its left, so more digits push
    // the counter out to the left and never into the "/".
    const LabelStyle counter{kCounterSize, eng::Vec2(1, 0.5f), eng::TextHAlignment::RIGHT, eng::Color3B::WHITE, w / 3};
    const LabelStyle limit{kLimitSize, eng::Vec2(0, 0.5f), eng::TextHAlignment::LEFT, eng::Color3B::WHITE, w / 3};
    for (const Column& column : columns) {
        // The same key picks the caption under "record/complete/" and the maximum under
        // "record/limit/", so both settings must have an entry for it.
        const std::string key(column.key);
        addTextLabel(layoutComplete, Settings::getText(settings, "record/complete/" + key), caption,
                     eng::Vec2(column.captionX, h / 2 + 60), kCollectionLabelZ, kCollectionLabelTag);
        addTextLabel(layoutComplete, eng::formatString("%d", column.count), counter,
                     eng::Vec2(column.countX, h / 2 - 10), kCollectionLabelZ, kCollectionLabelTag);
        addTextLabel(layoutComplete, "/" + Settings::getText(settings, "record/limit/" + key), limit,
                     eng::Vec2(column.limitX, h / 2 - 40), kCollectionLabelZ, kCollectionLabelTag);
    }
}

// Builds a caption and a value for each row. The values go in under their own tags, which is what
// lets rewriteStatistic change one of them later.
void RecordScene::setStatusLabel() {
    if (!layoutStatus) return;
    const float w = layoutStatus->getContentSize().width;
    // In font mode 1 every row moves up by 33, so row 1 stands at 326 instead of 293.
    const float raise = GameManager::getInstance()->fontMode == 1 ? kBitmapFontRaise : 0;
    const LabelStyle caption{kStatisticSize,      eng::Vec2(0, 0), eng::TextHAlignment::LEFT, eng::Color3B::WHITE, w,
                             kStatisticLineHeight};
    const LabelStyle value{kStatisticSize,      eng::Vec2(1, 0), eng::TextHAlignment::RIGHT, eng::Color3B::WHITE, w,
                           kStatisticLineHeight};
    for (int row = 1; row <= kStatisticRows; ++row) {
        const float y = kFirstStatisticY - kStatisticPitch * static_cast<float>(row - 1) + raise;
        addTextLabel(layoutStatus, Settings::getText(settings, "record/status/" + std::to_string(row)), caption,
                     eng::Vec2(kCaptionX, y), kStatisticLabelZ, kCaptionTag);
        addTextLabel(layoutStatus, statisticText(row), value, eng::Vec2(w - kValueMargin, y), kStatisticLabelZ,
                     valueTag(row));
    }
}

// The row must be 1 to 10, as it indexes the table unchecked. The store is read on each call, so
// the same method serves the first drawing and the later rewrites.
std::string RecordScene::statisticText(int row) const {
    const Statistic& statistic = kStatistics[row - 1];
    const std::string unit = statistic.unit ? statistic.unit : Settings::getUnitWord(settings, "common/unit");
    switch (statistic.reading) {
        case Reading::kCountText:
            return numberFormat(SaveData::getCountIntegerPart(*keyValueStore, statistic.key), unit);
        case Reading::kInteger:
            return numberFormat(keyValueStore->getIntegerForKey(statistic.key, 0), unit);
        case Reading::kProductionBonus: {
            const float bonus = Settings::getFloat(settings, "common/REINCARNATION_BONUS");
            const int reincarnations = keyValueStore->getIntegerForKey(statistic.key, 0);
            // With a bonus of 0.5, three reincarnations give 3 * 0.5 + 1 = 2.5, and none give 1,
            // the plain production.
            return numberFormatDouble(reincarnations * static_cast<double>(bonus) + 1, unit);
        }
    }
    // Each Reading returns inside the switch; this only gives the function a result on the path
    // after it.
    return {};
}

// Changes the text in place, so the label keeps its position, style and tag. Before setStatusLabel
// has run there is no label with the tag, the cast gives null and nothing happens.
void RecordScene::rewriteStatistic(int row) {
    if (!layoutStatus) return;
    if (auto* label = dynamic_cast<eng::Label*>(layoutStatus->getChildByTag(valueTag(row)))) {
        label->setString(statisticText(row));
    }
}

// The handlers ignore the notification's argument and read the store again, so a new value must be
// stored before its notification is posted.
void RecordScene::updateStatusLabel(eng::Ref*) { rewriteStatistic(kTotalCountRow); }

void RecordScene::updateHighestStatusLabel(eng::Ref*) { rewriteStatistic(kHighestCountRow); }

void RecordScene::updateLostStatusLabel(eng::Ref*) { rewriteStatistic(kRaidLossRow); }

void RecordScene::updateAttackStatusLabel(eng::Ref*) { rewriteStatistic(kRaidCountRow); }
