// The sprite sheets, each read through the engine's sheet reader and frame cache, and
// the pictures the code shows from files of their own.

#include "tools/validator/Checks.h"

#include "engine/gfx/SpriteSheet.h"

namespace validator {

namespace {

struct ExpectedSheet {
    const char* file;
    bool required;  // false: only read by code nothing calls; checked when shipped
};

// The per-scene sheets first, then the loading scene's, the armature sheets, and the
// promotion icons.
constexpr ExpectedSheet kSheets[] = {
    {"uilayout/common/common.plist", true},        {"uilayout/common/head_foot.plist", true},
    {"uilayout/item/item_icon.plist", true},       {"uilayout/item/item_dialog.plist", true},
    {"uilayout/classes/classes.plist", true},      {"uilayout/classes/class_icon.plist", true},
    {"uilayout/classes/class_dialog01.plist", true}, {"uilayout/classes/class_dialog02.plist", true},
    {"uilayout/common/dialog.plist", true},        {"uilayout/common/scenario01.plist", true},
    {"uilayout/common/scenario02.plist", true},    {"uilayout/common/scenario03.plist", true},
    {"uilayout/stage/stage.plist", true},          {"uilayout/stage/shop.plist", true},
    {"uilayout/stage/record.plist", true},         {"uilayout/animation/loading.plist", true},
    {"uilayout/animation/ArrowAnimation0.plist", true}, {"icon-114.plist", false},
};

std::string folderOf(const std::string& file) {
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

// Textures decode on first use: this uses the picture now, so that the engine logs a
// damaged file while its log is being read.
bool decodes(ValidationContext& context, const std::string& file) {
    const eng::RefPtr<eng::Texture> texture = context.engine->getTextureCache().addImage(file);
    if (texture) texture->getPixels();
    return texture != nullptr;
}

void readSheet(ValidationContext& context, const ExpectedSheet& expected) {
    eng::FileUtils& files = context.engine->getFileUtils();
    if (!files.isFileExist(expected.file)) {
        if (expected.required) context.problems.add(expected.file, "", "missing");
        return;
    }
    std::optional<eng::SpriteSheet> sheet;
    bool loaded = false;
    const auto log = engineLogOf([&] {
        sheet = eng::parseSpriteSheet(files.getStringFromFile(expected.file), expected.file);
        loaded = context.engine->getSpriteFrameCache().addSpriteFramesWithFile(expected.file);
        if (loaded && sheet) loaded = decodes(context, folderOf(expected.file) + sheet->textureFileName);
    });
    context.problems.addEngineLog(expected.file, log);
    if (!sheet || !loaded) {
        context.problems.add(expected.file, "", "not loaded as a sprite sheet");
        return;
    }
    SheetContents contents{expected.file, {}};
    for (const eng::SpriteSheetFrame& frame : sheet->frames) {
        const auto [first, added] = context.frameSheets.emplace(frame.name, expected.file);
        if (!added) {
            context.problems.add(expected.file, frame.name, "frame name also used by " + first->second);
        }
        contents.frames.push_back(frame.name);
    }
    context.sheets.push_back(std::move(contents));
}

// Shown as a sprite from its file by the splash scene.
constexpr const char* kPictureFiles[] = {"splash_1136_h.png"};

void readPicture(ValidationContext& context, const char* file) {
    if (!context.engine->getFileUtils().isFileExist(file)) {
        context.problems.add(file, "", "missing");
        return;
    }
    bool loaded = false;
    context.problems.addEngineLog(file, engineLogOf([&] { loaded = decodes(context, file); }));
    if (!loaded) context.problems.add(file, "", "not loaded as a picture");
}

}  // namespace

void checkSheets(ValidationContext& context) {
    for (const ExpectedSheet& expected : kSheets) readSheet(context, expected);
    for (const char* file : kPictureFiles) readPicture(context, file);
}

}  // namespace validator
