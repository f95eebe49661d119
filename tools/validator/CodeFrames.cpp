// The frames the game's code looks up in the frame cache: the names it builds itself,
// and the names the settings give it ("path" values of the item entries).

#include "tools/validator/Checks.h"
#include "tools/validator/FrameNames.h"
#include "tools/validator/SettingsAccess.h"

namespace validator {

namespace {

// These are compared with the sheet recorded for a frame, so they are written exactly as the
// sheets' paths are: from the asset folder, with the extension.
constexpr const char* kClassesSheet = "uilayout/classes/classes.plist";
constexpr const char* kHeadFootSheet = "uilayout/common/head_foot.plist";
constexpr const char* kItemDialogSheet = "uilayout/item/item_dialog.plist";
constexpr const char* kItemIconSheet = "uilayout/item/item_icon.plist";
constexpr const char* kPromotionSheet = "icon-114.plist";

// One row stands for the whole family of names its pattern and ranges describe; `ranges` stays
// empty when the pattern is already a finished name such as "batch.png". The letter of a range is
// the one in the pattern's braces that it fills.
struct CodeFrame {
    const char* pattern;
    std::vector<NameRange> ranges;
    const char* sheet;  // the sheet the code takes it from; null: any loaded sheet
};

// Both bounds belong to a range: the class_dialog rows below stop at 5 and go on at 6, and
// together cover all of kClasses.
const NameRange kClasses{'N', 1, 11};
const NameRange kLevels{'L', 1, 4};
const NameRange kItems{'K', 1, 4};

// Built once, on the first call; the reference stays good for the rest of the run. A family split
// over two sheets takes two rows with the same pattern.
const std::vector<CodeFrame>& codeFrames() {
    static const std::vector<CodeFrame> frames = {
        {"batch.png", {}, kHeadFootSheet},
        {"box_on.png", {}, nullptr},
        {"ok_batch.png", {}, nullptr},
        {"box_lock_batch.png", {}, nullptr},
        {"prologue_icon.png", {}, nullptr},
        {"ending_icon.png", {}, nullptr},
        {"{NN}_lv{L}_on_icon.png", {kClasses, kLevels}, nullptr},
        {"{NN}_lv{L}_lock_icon.png", {kClasses, {'L', 2, 4}}, nullptr},
        {"{NN}_lv{LL}_on.png", {{'N', 1, 5}, kLevels}, "uilayout/classes/class_dialog01.plist"},
        {"{NN}_lv{LL}_on.png", {{'N', 6, 11}, kLevels}, "uilayout/classes/class_dialog02.plist"},
        {"{NN}chara_lv{LL}a.png", {kClasses, kLevels}, kClassesSheet},
        {"main_chara{NN}.png", {{'N', 1, 2}}, kClassesSheet},
        {"fukidashi.png", {}, kClassesSheet},
        {"enemy00.png", {}, kClassesSheet},
        {"enemy{NN}.png", {{'N', 2, 3}}, kClassesSheet},
        {"enemy_death{NN}.png", {{'N', 0, 1}}, kClassesSheet},
        {"lifegauge_waku.png", {}, kClassesSheet},
        {"lifegauge.png", {}, kClassesSheet},
        {"boss.png", {}, nullptr},
        {"mein_upitem{KK}.png", {kItems}, nullptr},
        {"mein_upitem{KK}_a.png", {kItems}, nullptr},
        {"{KK}upitem.png", {kItems}, nullptr},
        {"{KK}upitem_lock.png", {{'K', 2, 4}}, nullptr},
        {"{KK}upitem_a.png", {kItems}, nullptr},
        {"upitem{KK}_on.png", {kItems}, nullptr},
        {"upitem{KK}_a_on.png", {kItems}, nullptr},
        {"{NN}item.png", {kClasses}, nullptr},
        {"{NN}item_lock.png", {kClasses}, nullptr},
        {"{NN}_item_on.png", {kClasses}, kItemDialogSheet},
    };
    return frames;
}

// The settings entries whose value is a frame name, and the sheet the code shows it from.
struct PictureSetting {
    // A settings path, not a frame name: the frame name is the value found there. Its braces are
    // filled from the placeholders of the settings tables, not from NameRanges.
    const char* pattern;
    const char* sheet;
};

constexpr PictureSetting kPictureSettings[] = {
    {"item/boost/{I}/path", kItemIconSheet},       {"item/ad_delete/path", kItemIconSheet},
    {"item/enemy_delete/path", kItemIconSheet},    {"item/charges/{C}/path", kItemIconSheet},
    {"item/defense/{T}/path", kItemDialogSheet},
};

// A name in no sheet is filed under the expected sheet, or under "sprite sheets" when any would
// do. A name in the wrong sheet is filed under the sheet that has it, with the expected one in the
// message. With a null `sheet`, being loaded anywhere is enough.
void checkFrame(ValidationContext& context, const std::string& name, const char* sheet,
                const std::string& shownBy = "the game's code") {
    const auto found = context.frameSheets.find(name);
    if (found == context.frameSheets.end()) {
        context.problems.add(sheet ? sheet : "sprite sheets", name, "missing (" + shownBy + " shows it)");
    } else if (sheet && found->second != sheet) {
        context.problems.add(found->second, name, shownBy + " takes it from " + sheet);
    }
}

}  // namespace

// Needs frameSheets as checkSheets leaves it; run earlier, it would report the names as missing.
void checkCodeFrames(ValidationContext& context) {
    for (const CodeFrame& frame : codeFrames()) {
        for (const std::string& name : expandFrameName(frame.pattern, frame.ranges)) {
            checkFrame(context, name, frame.sheet);
        }
    }
    // The promotion icons are only shown by code nothing calls: checked when shipped.
    if (context.engine->getFileUtils().isFileExist(kPromotionSheet)) {
        for (const std::string& name : expandFrameName("icons/{NN}.png", {{'N', 0, 10}})) {
            // The file's presence only decides whether to look: the names are still searched in
            // frameSheets and have to belong to this sheet.
            checkFrame(context, name, kPromotionSheet);
        }
    }
}

void checkPictureSettings(ValidationContext& context, const SettingsFile& settings) {
    for (const PictureSetting& picture : kPictureSettings) {
        for (const auto& [path, value] : valuesAt(settings.tree, context.tables.settings, {picture.pattern})) {
            // The settings file and path go into the message, so a wrong frame name can be traced
            // to the entry that holds it.
            checkFrame(context, value->asString(), picture.sheet, settings.file + " " + path);
        }
    }
}

}  // namespace validator
