// The game's font against every character the game shows: number texts, the few
// texts its code writes itself, and every settings text it draws (all but the
// notification, share and app texts, and the values that name frames or widgets).

#include "tools/validator/Checks.h"

#include <cstdio>
#include <set>

#include "engine/base/Utf8.h"
#include "engine/gfx/BMFont.h"

namespace validator {

namespace {

constexpr const char* kFontFile = "fonts/tesk_50.fnt";

struct ShownText {
    const char* text;
    const char* where;
};

constexpr ShownText kCodeTexts[] = {
    {"0123456789,.-+/: ", "number texts, dates and gains"},
    {"/秒", "the header's production per second"},
    {"所持数：", "the shop's stock labels"},
    {"残り", "the heart balance"},
    {"MAX", "the shield capacity mark"},
    {"武器使用被害なし", "the record's raid panels"},
    {"回倍", "the record's statistics"},
    {"万億兆京", "counts in units of ten thousand"},
    {"垓𥝱穣溝澗正載極恒河沙阿僧祇那由他不可思議無量大数", "the larger units of the number formatter"},
};

// Sections never drawn in the game's font: OS notifications, the share sheet, addresses.
const std::set<std::string> kUndrawnSections = {"notice", "share", "app"};
// Keys whose values name frames or widgets.
const std::set<std::string> kNameKeys = {"path", "image", "show", "show2", "hide"};

class CharacterSet {
public:
    void add(const std::string& text, const std::string& where) {
        for (char32_t c : eng::utf8::decode(text)) {
            if (c >= 0x20 && c != 0x7F) _where.emplace(c, where);
        }
    }

    void addSettings(const eng::ValueMap& map, const std::string& file, const std::string& path) {
        for (const auto& [key, value] : map) {
            if ((path.empty() && kUndrawnSections.contains(key)) || kNameKeys.contains(key)) continue;
            const std::string at = path.empty() ? key : path + "/" + key;
            if (value.getType() == eng::Value::Type::String) add(value.asString(), file + " " + at);
            if (value.getType() == eng::Value::Type::Map) addSettings(value.asValueMap(), file, at);
        }
    }

    const std::map<char32_t, std::string>& characters() const { return _where; }

private:
    std::map<char32_t, std::string> _where;  // the first text seen to use each character
};

std::string describeCharacter(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    std::string text = code;
    text += " \"";
    eng::utf8::append(text, c);
    return text + "\"";
}

}  // namespace

void checkFont(ValidationContext& context) {
    if (!context.engine->getFileUtils().isFileExist(kFontFile)) {
        context.problems.add(kFontFile, "", "missing");
        return;
    }
    eng::RefPtr<eng::BMFont> font;
    context.problems.addEngineLog(kFontFile,
                                  engineLogOf([&] { font = context.engine->getFontCache().getBMFont(kFontFile); }));
    if (!font) {
        context.problems.add(kFontFile, "", "not loaded as a bitmap font");
        return;
    }
    CharacterSet shown;
    for (const ShownText& text : kCodeTexts) shown.add(text.text, text.where);
    for (const SettingsFile& settings : context.settingsFiles) shown.addSettings(settings.tree, settings.file, "");
    for (const auto& [c, where] : shown.characters()) {
        if (!font->findGlyph(c)) context.problems.add(kFontFile, describeCharacter(c), "no glyph (shown in " + where + ")");
    }
}

}  // namespace validator
