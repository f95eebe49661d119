/*
 * Draws each sprite sheet and each layout of the tables as a node tree and renders it to a PNG.
 * writeContactSheets first runs the sheet and layout checks on a context of its own, which fills
 * the frame cache and the list of sheets. drawSheet and drawLayout then build one canvas per
 * picture from that loaded state, so the checks have to come first and the context has to outlive
 * the drawing. A picture that fails is noted in the result and the rest are still drawn.
 */
#include "tools/validator/ContactSheets.h"

#include "tools/validator/Checks.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/LayerColor.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/LayoutReader.h"

namespace validator {

namespace {

constexpr const char* kFontFile = "fonts/tesk_50.fnt";
constexpr float kFontDrawSize = 50;
constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 1136;

// The grid of a sheet's picture.
// Captions are large enough that a '_' (two font pixels high) stays visible.
constexpr int kColumns = 5;
constexpr float kCellWidth = 300;
constexpr float kPictureSide = 220;
constexpr float kCaptionSize = 26;
constexpr float kCaptionHeight = 40;
// 272 in all: the picture, its caption, and 12 of space before the next row.
constexpr float kCellHeight = kPictureSide + kCaptionHeight + 12;
constexpr float kTitleHeight = 50;

const eng::Color4B kBackdrop{58, 62, 70, 255};
const eng::Color4B kCellBackdrop{96, 102, 112, 255};

// An empty picture of `size` on the backdrop colour. The backdrop is a child of its
// own: a layer's colour would tint everything drawn on it.
eng::RefPtr<eng::Node> blankCanvas(const eng::Size& size) {
    eng::RefPtr<eng::Node> canvas = eng::Node::create();
    canvas->setContentSize(size);
    canvas->addChild(eng::LayerColor::create(kBackdrop, size.width, size.height));
    return canvas;
}

// A label of the game's font at `size` no wider than `width`.
eng::RefPtr<eng::Label> caption(const std::string& text, float size, float width) {
    auto label = eng::Label::createWithBMFont(kFontFile, text);
    if (!label) return nullptr;
    float scale = size / kFontDrawSize;
    const float textWidth = label->getContentSize().width * scale;
    // Long names shrink to fit instead of running into the next cell. At size 26 the scale is
    // 0.52; a text 700 wide in the font then measures 364, and for a width of 290 the scale drops
    // to about 0.41.
    if (textWidth > width) scale *= width / textWidth;
    label->setScale(scale);
    return label;
}

// Slashes become underscores so that every picture lands directly in the output folder: "sheet_"
// with "uilayout/classes/classes.plist" gives "sheet_uilayout_classes_classes.png".
std::string fileNameFor(const std::string& prefix, std::string path) {
    if (path.ends_with(".plist")) path.resize(path.size() - 6);
    if (path.ends_with(".json")) path.resize(path.size() - 5);
    std::replace(path.begin(), path.end(), '/', '_');
    return prefix + path + ".png";
}

eng::RefPtr<eng::Node> drawSheet(const SheetContents& sheet) {
    // Rounds up: 12 frames give (12 + 4) / 5 = 3 rows. A sheet without frames still gets one row,
    // so the canvas keeps its full shape.
    const int rows = std::max(1, static_cast<int>((sheet.frames.size() + kColumns - 1) / kColumns));
    const eng::Size size(kColumns * kCellWidth, kTitleHeight + static_cast<float>(rows) * kCellHeight);
    eng::RefPtr<eng::Node> canvas = blankCanvas(size);
    if (auto title = caption(sheet.file + "  (" + std::to_string(sheet.frames.size()) + " frames)", 26, size.width - 20)) {
        title->setAnchorPoint(eng::Vec2(0, 0.5f));
        title->setPosition(10, size.height - kTitleHeight / 2);
        canvas->addChild(title);
    }
    eng::SpriteFrameCache& frames = *eng::SpriteFrameCache::getInstance();
    std::vector<std::string> names = sheet.frames;
    std::sort(names.begin(), names.end());
    for (size_t i = 0; i < names.size(); ++i) {
        const float left = static_cast<float>(i % kColumns) * kCellWidth;
        // y grows upwards, so rows are counted down from the top edge. With 12 frames the canvas
        // is 866 high; frame 7 sits in column 2 of row 1, at left 600 and top 866 - 50 - 272 =
        // 544.
        const float top = size.height - kTitleHeight - static_cast<float>(i / kColumns) * kCellHeight;
        auto cell = eng::LayerColor::create(kCellBackdrop, kCellWidth - 10, kPictureSide);
        cell->setPosition(left + 5, top - kPictureSide);
        canvas->addChild(cell);
        // A name the cache does not hold leaves an empty cell with its caption, so the gap shows
        // in the picture.
        if (eng::SpriteFrame* frame = frames.getSpriteFrameByName(names[i])) {
            auto picture = eng::Sprite::createWithSpriteFrame(frame);
            const eng::Size& own = picture->getContentSize();
            // Shrinks a large frame to its cell but never enlarges a small one: 580 x 110 gives
            // min(1, 0.5, 2) = 0.5. The floor of 1 on each side keeps an empty frame from dividing
            // by zero.
            const float fit = std::min({1.0f, (kCellWidth - 10) / std::max(own.width, 1.0f),
                                        kPictureSide / std::max(own.height, 1.0f)});
            picture->setScale(fit);
            picture->setPosition(left + kCellWidth / 2, top - kPictureSide / 2);
            canvas->addChild(picture);
        }
        if (auto name = caption(names[i], kCaptionSize, kCellWidth - 10)) {
            name->setPosition(left + kCellWidth / 2, top - kPictureSide - kCaptionHeight / 2);
            canvas->addChild(name);
        }
    }
    return canvas;
}

eng::RefPtr<eng::Node> drawLayout(const std::string& file) {
    auto root = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(file);
    if (!root) return nullptr;
    eng::RefPtr<eng::Node> canvas = blankCanvas(eng::Size(kDesignWidth, kDesignHeight));
    // Anchoring the top-left corner makes a root shorter than the screen hang from the top edge,
    // not stand on the bottom.
    root->setAnchorPoint(eng::Vec2(0, 1));
    root->setPosition(0, kDesignHeight);
    canvas->addChild(root);
    return canvas;
}

}  // namespace

ContactSheetResult writeContactSheets(const std::string& assetsDir, const ContentTables& tables,
                                      const std::string& outDir) {
    ContactSheetResult result;
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    // The sheets and layouts are read as the validator reads them; their problems are
    // the validator's to report.
    ValidationContext context(assetsDir, tables);
    // The captured log is dropped. Sheets go before layouts because the layouts show their frames.
    engineLogOf([&] {
        checkSheets(context);
        checkLayouts(context);
    });
    // A null picture, as from a layout that could not be read, is caught before it is dereferenced
    // and counts as failed, like one that could not be written.
    const auto write = [&](const eng::RefPtr<eng::Node>& picture, const std::string& what, const std::string& name) {
        const std::string path = outDir + "/" + name;
        if (picture && eng::renderNodeToPng(*picture, picture->getContentSize(), path)) {
            result.written.push_back(path);
        } else {
            result.failed.push_back(what + ": not drawn");
        }
    };
    for (const SheetContents& sheet : context.sheets) write(drawSheet(sheet), sheet.file, fileNameFor("sheet_", sheet.file));
    // Layouts come from the tables, not from the folder: one the tables do not name gets no
    // picture.
    for (const LayoutExpectation& layout : tables.layouts.layouts) {
        const std::string file = "uilayout/" + layout.file;
        eng::RefPtr<eng::Node> picture;
        engineLogOf([&] { picture = drawLayout(file); });
        write(picture, file, fileNameFor("layout_", layout.file));
    }
    return result;
}

}  // namespace validator
