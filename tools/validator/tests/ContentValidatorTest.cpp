// The validator on the shipped assets and on copies broken one way at a time: each
// fault must be reported by a line naming its file and item.

#include "tools/validator/ContentValidator.h"
#include "tools/validator/tests/AssetCopy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace validator::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using json = nlohmann::json;

// Loads the tables on the first call and hands the same object to every later one, so the many
// BrokenCopy cases in a run share a single load. The tables come from the source tree and not from
// the copy, so no fault can alter them.
const ContentTables& tables() {
    static const ContentTables loaded = loadContentTables(VALIDATOR_SOURCE_ROOT "/tools");
    return loaded;
}

// Wraps a dictionary as a value. It serves for one script line, and also for a whole script, whose
// keys are the line numbers, as in GreyOutBeforeBothSides.
eng::Value line(eng::ValueMap keys) { return eng::Value(std::move(keys)); }

// The type of `value` matters as much as its content: "10" is stored as a string and 10 as an
// integer, and the validator tells them apart. Prices such as classes/1/1/release are strings of
// digits, so their cases pass text.
void setSetting(const AssetCopy& copy, const std::string& path, eng::Value value) {
    copy.setPlistValue("settings.plist", path, std::move(value));
}

// Takes the key itself out, which is a different fault from leaving it there with an empty value.
void removeSetting(const AssetCopy& copy, const std::string& path) {
    copy.setPlistValue("settings.plist", path, std::nullopt);
}

// One way to break the assets and the evidence expected for it. `name` becomes the last part of
// the test's name, so it must be unique in the table and hold only letters, digits and
// underscores. `breakCopy` can take a const copy because the editors change files on disk, not the
// object.
struct Fault {
    const char* name;
    std::function<void(const AssetCopy&)> breakCopy;
    const char* reported;  // a part of the line that must say so
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fault.
// Without it a failing case would show its parameter as raw bytes, since a struct holding a
// std::function has no printer of its own.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// To cover a new check, add an entry whose edit breaks one thing and whose text is specific enough
// that no other fault would produce it. Limits are counted in UTF-8 bytes, not characters: the 17
// kana of CopiedTextOverflowsItsBuffer take 3 bytes each, which gives the 51 in its expected line.
const std::vector<Fault>& faults() {
    static const std::vector<Fault> table = {
        // Layouts.
        {"WidgetRemoved",
         [](const AssetCopy& c) {
             c.editJson("uilayout/Dialog.json", [](json& d) {
                 // Both names must be references into the document. A copy of the widget or of its
                 // children would be edited and dropped, and the file would be written back
                 // unchanged.
                 json& dialog = widgetNamed(d, "imgDialog");
                 auto& children = dialog["children"];
                 children.erase(std::find_if(children.begin(), children.end(),
                                             [](const json& w) { return w["name"] == "btnHeart"; }));
             });
         },
         "uilayout/Dialog.json: imgDialog/btnHeart: missing"},
        {"WidgetShownThatMustStartHidden",
         [](const AssetCopy& c) {
             c.editJson("uilayout/Dialog.json", [](json& d) { widgetNamed(d, "btnPowerUp")["visible"] = true; });
         },
         "uilayout/Dialog.json: imgDialog/btnPowerUp: must be hidden at load"},
        {"WidgetOfAnotherKind",
         [](const AssetCopy& c) {
             c.editJson("uilayout/Main.json", [](json& d) {
                 json& square = widgetNamed(d, "imgSquare");
                 // The kind is spelled as the layout file has it; the report gives it in lower
                 // case, so "Panel" here is "panel" in the expected line.
                 square["kind"] = "Panel";
                 square.erase("image");
             });
         },
         "uilayout/Main.json: bg/scrollMain/imgSquare: is of kind panel, the game's code needs image"},
        {"ReservedTag",
         [](const AssetCopy& c) {
             c.editJson("uilayout/Footer.json", [](json& d) { widgetNamed(d, "btnHome")["tag"] = 2001; });
         },
         "uilayout/Footer.json: root/layoutFooter/btnHome: tag 2001 is one the game's code uses"},
        {"ChildUnderAWidgetCodeClears",
         [](const AssetCopy& c) {
             c.editJson("uilayout/ScenarioLayer.json", [](json& d) {
                 // The inner braces are pairs that start with a string, so they become one object
                 // with the keys kind and name. json::array makes the outer level a list, giving
                 // one child named extra.
                 widgetNamed(d, "imgTextBox")["children"] = json::array({{{"kind", "ImageView"}, {"name", "extra"}}});
             });
         },
         "uilayout/ScenarioLayer.json: imgTextBox: must have no children"},
        {"StoryPictureNotTransparent",
         [](const AssetCopy& c) {
             c.editJson("uilayout/Ending.json", [](json& d) { widgetNamed(d, "imgPicture03")["opacity"] = 255; });
         },
         "uilayout/Ending.json: bg/imgPicture03: opacity 255 at load, expected 0"},
        {"ImageReferenceNotFound",
         [](const AssetCopy& c) {
             // The expected text stops after "the engine says:", so the case does not depend on
             // how the engine words its message.
             c.editJson("uilayout/Header.json", [](json& d) { widgetNamed(d, "btnBd")["normal"]["frame"] = "gone.png"; });
         },
         "uilayout/Header.json: the engine says:"},
        {"LayoutMissing", [](const AssetCopy& c) { c.removeFile("uilayout/Header.json"); },
         "uilayout/Header.json: missing"},

        // Sheets and frames.
        {"CodeFrameRemovedFromSheet",
         [](const AssetCopy& c) { c.setPlistValue("uilayout/common/common.plist", "frames/box_on.png", std::nullopt); },
         "box_on.png: missing (the game's code shows it)"},
        {"AnimationFrameRemoved",
         [](const AssetCopy& c) {
             // Key paths split at '/' only, so the dot in the frame's name stays part of the key.
             c.setPlistValue("uilayout/classes/classes.plist", "frames/enemy_death01.png", std::nullopt);
         },
         "uilayout/classes/classes.plist: enemy_death01.png: missing"},
        {"FrameNameInTwoSheets",
         [](const AssetCopy& c) {
             // Kept by value: readPlist returns a temporary that is gone at the end of this
             // statement, so a reference into it would dangle.
             const eng::Value frames = c.readPlist("uilayout/common/dialog.plist").asValueMap().at("frames");
             // The new entry reuses the data of a frame already in this sheet, so it is well
             // formed and only its name clashes, with the box_on.png of common.plist.
             c.setPlistValue("uilayout/common/dialog.plist", "frames/box_on.png",
                             frames.asValueMap().at("dialog_ok.png"));
         },
         "uilayout/common/dialog.plist: box_on.png: frame name also used by uilayout/common/common.plist"},
        {"SheetTextureMissing", [](const AssetCopy& c) { c.removeFile("uilayout/stage/stage.png"); },
         "uilayout/stage/stage.plist: not loaded as a sprite sheet"},
        {"SplashUnreadable",
         [](const AssetCopy& c) { c.editText("splash_1136_h.png", [](std::string& text) { text.resize(40); }); },
         "splash_1136_h.png: the engine says:"},
        {"SheetTextureDamaged",
         [](const AssetCopy& c) { c.editText("uilayout/stage/shop.png", [](std::string& text) { text.resize(60); }); },
         "uilayout/stage/shop.plist: the engine says:"},
        {"SettingNamesAMissingFrame",
         [](const AssetCopy& c) { setSetting(c, "item/boost/1/path", "nothing.png"); },
         "nothing.png: missing (settings.plist item/boost/1/path shows it)"},

        // Settings paths, types and formats.
        {"SettingRemoved", [](const AssetCopy& c) { removeSetting(c, "common/BOSS_LIFE"); },
         "settings.plist: common/BOSS_LIFE: missing"},
        {"SettingOfAnotherType", [](const AssetCopy& c) { setSetting(c, "common/BOSS_LIFE", "10"); },
         "settings.plist: common/BOSS_LIFE: is a string, must be an integer"},
        {"PriceNotIntegerText", [](const AssetCopy& c) { setSetting(c, "classes/3/2/release", "12k"); },
         "settings.plist: classes/3/2/release: is a string, must be a string of decimal digits"},
        {"MoreDirectivesThanArguments",
         [](const AssetCopy& c) { setSetting(c, "classes/dialog_text2", "%d体 %d体"); },
         "settings.plist: classes/dialog_text2: 2 directives, the game passes 1"},
        {"DirectiveOfAnotherType", [](const AssetCopy& c) { setSetting(c, "classes/dialog_text1", "%dかかります"); },
         "settings.plist: classes/dialog_text1: directive 1 \"%d\" takes int, the game passes string"},
        {"DirectiveTheFormatterPrintsLiterally", [](const AssetCopy& c) { setSetting(c, "dialog/review", "%x"); },
         "settings.plist: dialog/review: the directive \"%x\" is not one of"},
        {"PositionalDirective", [](const AssetCopy& c) { setSetting(c, "shop/defense", "%1$d個"); },
         "settings.plist: shop/defense: the directive \"%1$\" is not one of"},
        {"FormattedTextOverflowsItsBuffer",
         [](const AssetCopy& c) { setSetting(c, "item/boost/common_text", "のこり%d分%d秒、ブーストはまだ続きます"); },
         "settings.plist: item/boost/common_text: formats to"},
        {"CopiedTextOverflowsItsBuffer",
         [](const AssetCopy& c) { setSetting(c, "item/boost/1/label", "とてもとてもながいブーストのなまえ"); },
         "settings.plist: item/boost/1/label: 51 bytes, its buffer holds 49"},
        {"StoreAddressTooLong",
         [](const AssetCopy& c) { setSetting(c, "app/PACKAGE_NAME", std::string(200, 'a')); },
         "settings.plist: app/STORE_URL, app/PACKAGE_NAME: the store address is"},
        {"ServerCopyIncomplete",
         [](const AssetCopy& c) {
             // Copy first, then remove: the server file starts out equal to settings.plist, and
             // the heading is then missing from it alone. That is why the expected line names
             // settings_server.plist.
             c.copyFile("settings.plist", "settings_server.plist");
             c.setPlistValue("settings_server.plist", "shop/heading01", std::nullopt);
         },
         "settings_server.plist: shop/heading01: missing"},

        // Value rules.
        {"TutorialReleaseUnaffordable", [](const AssetCopy& c) { setSetting(c, "classes/1/1/release", "151"); },
         "settings.plist: classes/1/1/release: 151 must be at most 150"},
        {"TutorialLevelTwoLocked", [](const AssetCopy& c) { setSetting(c, "classes/1/2/unlock", 2); },
         "settings.plist: classes/1/2/unlock: must be absent, 0 or 1"},
        {"BossLifeOutOfRange", [](const AssetCopy& c) { setSetting(c, "common/BOSS_LIFE", 0); },
         "settings.plist: common/BOSS_LIFE: 0 must be at least 1 and at most 100"},
        {"BoostWithoutEffect", [](const AssetCopy& c) { setSetting(c, "item/boost/99/effect_mag", 0.0); },
         "settings.plist: item/boost/99/effect_mag: must not be 0"},
        {"ShieldPriceOverflows", [](const AssetCopy& c) { setSetting(c, "item/defense/2/limit", 18); },
         "settings.plist: item/defense/2/release: the price at the shield limit passes 64 bits"},
        {"UnitPriceOverflows", [](const AssetCopy& c) { setSetting(c, "classes/4/4/unlock", 400); },
         "settings.plist: classes/4/1/release: unit prices pass 64 bits"},

        // Scripts.
        {"StandImageNotInTheLayer",
         [](const AssetCopy& c) {
             setSetting(c, "scenario/1/1/1/leftCharacter", line({{"image", "imgLeftNobody"}, {"actionId", 1}}));
         },
         "settings.plist: scenario/1/1/1/leftCharacter/image: \"imgLeftNobody\" is not an image on the root"},
        {"LineEndsWithALineBreak",
         [](const AssetCopy& c) { setSetting(c, "scenario/0/5/1/contents", "森のおくの小さな村に\n"); },
         "settings.plist: scenario/0/5/1/contents: ends with a space or a line break"},
        {"LineMissingFromAScript", [](const AssetCopy& c) { removeSetting(c, "scenario/0/5/2"); },
         "settings.plist: scenario/0/5: the lines are not numbered 1.."},
        {"ScriptNeverFinishes",
         [](const AssetCopy& c) {
             // Lines are numbered from 1 without gaps, so the number of entries is also the key of
             // the last line: a script of 7 lines ends with "7". Reading it from the copy keeps
             // the case valid when the script grows or shrinks.
             const size_t last = c.readPlist("settings.plist").asValueMap().at("scenario").asValueMap().at("0")
                                     .asValueMap().at("2").asValueMap().size();
             // Only the flag goes. Removing the whole line would make the line before it the last
             // one and test something else.
             removeSetting(c, "scenario/0/2/" + std::to_string(last) + "/finished");
         },
         "the last line must carry \"finished\""},
        {"GreyOutBeforeBothSides",
         [](const AssetCopy& c) {
             // Replaces the whole script with a single line, numbered "1", that sets the left
             // image and greys out while no right image was ever given. It carries finished, so
             // the script still ends properly.
             setSetting(c, "scenario/100/0",
                        line({{"1", line({{"contents", "あ"},
                                          {"leftCharacter", line({{"image", "imgLeftBoss"}})},
                                          {"grayout", true},
                                          {"finished", true}})}}));
         },
         "settings.plist: scenario/100/0/1: greys out before both stand images of the script are set"},
        {"ClassStoriesWithoutTheirFirst", [](const AssetCopy& c) { c.setPlistValue("settings.plist", "scenario/5/1", std::nullopt); },
         "settings.plist: scenario/5: a class's stories start with its script 1"},
        {"EndingPageTooLong",
         [](const AssetCopy& c) {
             std::string text;
             // Each あ is 3 bytes in UTF-8, so 340 of them make the 1020 bytes in the expected
             // line. 333 would come to exactly 999 and still fit.
             for (int i = 0; i < 340; ++i) text += "あ";
             setSetting(c, "ending/scenario/1/content", text);
         },
         "settings.plist: ending/scenario/1: the page is 1020 bytes, at most 999"},
        {"EndingShowsAnUnknownPicture",
         [](const AssetCopy& c) { setSetting(c, "ending/scenario/1/show", "imgPicture09"); },
         "settings.plist: ending/scenario/1/show: \"imgPicture09\" is not a child of bg in Ending.json"},

        // Font.
        {"GlyphRemoved",
         [](const AssetCopy& c) {
             c.editText("fonts/tesk_50.fnt", [](std::string& text) {
                 // 31186 is U+79D2 in decimal, the 秒 of the expected line. The space after the
                 // number keeps a longer id that begins with the same digits from matching.
                 const size_t start = text.find("char id=31186 ");
                 // The count runs through the line break, so the entry disappears without leaving
                 // an empty line. If the font had no such entry, `start` would be npos and erase
                 // would throw, failing the case instead of testing an unchanged font.
                 text.erase(start, text.find('\n', start) + 1 - start);
             });
         },
         "fonts/tesk_50.fnt: U+79D2 \"秒\": no glyph"},
        {"SettingsTextNeedsAGlyph", [](const AssetCopy& c) { setSetting(c, "record/heading01", "記録☃"); },
         "fonts/tesk_50.fnt: U+2603 \"☃\": no glyph (shown in settings.plist record/heading01)"},

        // Armatures.
        {"ArmatureRenamed",
         [](const AssetCopy& c) {
             // The file keeps its name and only the armature inside is renamed, so the file is
             // still found but the name looked up in it is not.
             c.editJson("uilayout/animation/GrimlarkLoading.ExportJson", [](json& d) { d["armature"] = "Other"; });
         },
         "uilayout/animation/GrimlarkLoading.ExportJson: GrimlarkLoading: no armature of that name"},
        {"LoadingNeverCompletes",
         [](const AssetCopy& c) {
             // Only the length changes. The movement keeps its name, so the complaint is about the
             // events it gives and not about a movement that cannot be found.
             c.editJson("uilayout/animation/GrimlarkLoading.ExportJson",
                        [](json& d) { d["movements"][0]["duration"] = 100000; });
         },
         "GrimlarkLoading.ExportJson: GrimlarkLoading/loading: gives 1 movement events, the game waits for 2"},
        {"ArrowDoesNotLoop",
         [](const AssetCopy& c) {
             c.editJson("uilayout/animation/ArrowAnimation.ExportJson", [](json& d) { d["movements"][0]["loop"] = false; });
         },
         "ArrowAnimation.ExportJson: ArrowAnimation/point: must loop"},
        {"ArmatureSkinNotInItsSheet",
         [](const AssetCopy& c) {
             // box_on.png is a real frame, but of common.plist. The case therefore shows that a
             // skin must come from the armature's own sheet, and that existing in some other sheet
             // is not enough.
             c.editJson("uilayout/animation/ArrowAnimation.ExportJson",
                        [](json& d) { d["movements"][0]["displays"][0]["spriteFrame"] = "box_on.png"; });
         },
         "shows box_on.png, which is not in uilayout/animation/ArrowAnimation0.plist"},

        // Sounds.
        {"CodeSoundMissing", [](const AssetCopy& c) { c.setPlistValue("sounds.plist", "25", std::nullopt); },
         "sounds.plist: 25: missing (played by the game's code)"},
        {"ScriptSoundMissing", [](const AssetCopy& c) { setSetting(c, "scenario/0/5/1/playSeId", 99); },
         "sounds.plist: 99: missing (played by settings.plist scenario/0/5/1/playSeId)"},
        {"SoundFileMissing", [](const AssetCopy& c) { c.setPlistValue("sounds.plist", "26", "sounds/none.wav"); },
         "sounds.plist: 26: its file sounds/none.wav is missing"},
        {"SoundFileUndecodable",
         // A RIFF header over chunks that make no sound.
         [](const AssetCopy& c) {
             // The first 12 bytes of a WAV file are "RIFF", a 4-byte size and "WAVE". Keeping them
             // leaves a file that exists and starts like a sound, so the fault is found only by
             // decoding it, unlike in SoundFileMissing.
             c.editText("sounds/se_button.wav", [](std::string& text) { text = text.substr(0, 12) + "not a sound chunk"; });
         },
         "sounds.plist: 21: sounds/se_button.wav does not decode"},
    };
    return table;
}

class BrokenCopy : public ::testing::TestWithParam<Fault> {};

// Every case makes its own copy, so faults cannot add up or depend on the order of the tests. An
// edit that throws, for instance because widgetNamed finds no such widget, fails the case too.
TEST_P(BrokenCopy, IsReportedByName) {
    const AssetCopy copy;
    GetParam().breakCopy(copy);
    // One matching line is enough and further lines are allowed, because a single break can upset
    // several checks.
    EXPECT_THAT(validateContent(copy.root(), tables()), Contains(HasSubstr(GetParam().reported)));
}

// Names each case after its fault instead of its index, as in
// Faults/BrokenCopy.IsReportedByName/WidgetRemoved, so a filter keeps selecting the same case when
// entries are added or moved.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenCopy, ::testing::ValuesIn(faults()),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// The baseline for the cases above: an unedited copy must give no lines at all. Without it, a line
// that is reported anyway could make a broken case pass. Going through AssetCopy also shows that
// the copying itself brings in no fault.
TEST(ShippedAssets, PassEveryCheck) {
    const AssetCopy copy;
    EXPECT_THAT(validateContent(copy.root(), tables()), ::testing::IsEmpty());
}

}  // namespace
}  // namespace validator::test
