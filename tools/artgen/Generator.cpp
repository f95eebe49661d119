/*
 * Turns the inputs into a frame catalog and writes the chosen outputs from it. buildCatalog
 * collects the built-in art, then the pictures named by the settings, then the layout art, and
 * both listFrames and generate start from its result. Nothing is painted while the catalog is
 * built: the frames hold drawing functions that run when the sheets are written. Missing settings
 * or an empty manifest only cause a note in the log, whereas a broken catalog rule ends the run
 * with an exception.
 */
#include "tools/artgen/Generator.h"

#include "tools/artgen/AnimationArt.h"
#include "tools/artgen/BadgeArt.h"
#include "tools/artgen/BitmapFont.h"
#include "tools/artgen/Charset.h"
#include "tools/artgen/ClassArt.h"
#include "tools/artgen/DoorArt.h"
#include "tools/artgen/ExtraArt.h"
#include "tools/artgen/FileOutput.h"
#include "tools/artgen/HomeArt.h"
#include "tools/artgen/ItemArt.h"
#include "tools/artgen/LayoutArt.h"
#include "tools/artgen/PaintedTexts.h"
#include "tools/artgen/PngWriter.h"
#include "tools/artgen/PromotionTables.h"
#include "tools/artgen/SettingsInput.h"
#include "tools/artgen/SheetWriter.h"
#include "tools/artgen/Sheets.h"
#include "tools/artgen/SoundBank.h"
#include "tools/artgen/StoryArt.h"
#include "tools/artgen/Utf8.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace artgen {

Generator::Generator(GeneratorOptions options) : _options(std::move(options)) {}

FrameCatalog Generator::buildCatalog(std::ostream& log) const {
    FrameCatalog catalog;
    // The sheets have to be declared before any art is added, because the catalog throws on a
    // frame for an unknown sheet.
    sheets::declareAll(catalog);
    addBadgeArt(catalog);
    addDoorArt(catalog);
    addClassArt(catalog);
    addHomeArt(catalog);
    addStoryArt(catalog);
    addPromotionArt(catalog);
    addAnimationSkins(catalog);

    const SettingsInput settings = readSettings(settingsFile());
    if (!settings.found) log << "note: no " << settingsFile().string() << ": no item pictures from the settings\n";
    // The settings come after the built-in art, so a frame already drawn by hand keeps its place
    // and the clash is only logged.
    for (const std::string& name : addItemArt(catalog, settings.pictures))
        log << "note: the settings name " << name << ", already drawn in " << catalog.sheetOf(name) << "\n";

    const auto manifest = readLayoutManifest(manifestFile());
    if (manifest.empty()) log << "note: no layout art in " << manifestFile().string() << "\n";
    addLayoutArt(catalog, manifest);
    return catalog;
}

void Generator::listFrames(std::ostream& out, std::ostream& log) const {
    const FrameCatalog catalog = buildCatalog(log);
    for (const SheetEntry& sheet : catalog.sheets()) {
        // An empty sheet has no frame lines, so without this one it would be missing from the
        // list.
        if (sheet.frames.empty()) out << sheet.path << ".plist -\n";
        for (const FrameEntry& f : sheet.frames)
            out << sheet.path << ".plist " << f.name << " " << f.width << "x" << f.height << "\n";
    }
}

// Checks that each armature's frames lie in the sheet that belongs to it, then writes its JSON
// file.
void Generator::writeArmatures(const FrameCatalog& catalog, std::ostream& log) const {
    struct File {
        ArmatureData data;
        const std::string& sheet;
    };
    for (const File& file : {File{loadingArmature(), sheets::loading}, File{arrowArmature(), sheets::arrow}}) {
        for (const ArmatureMovement& m : file.data.movements)
            for (const ArmatureDisplay& d : m.displays)
                if (catalog.sheetOf(d.spriteFrame) != file.sheet)
                    throw std::logic_error("armature " + file.data.name + " shows " + d.spriteFrame +
                                           ", which is not in " + file.sheet);
        const auto path = assetsDir() / "uilayout" / "animation" / (file.data.name + ".ExportJson");
        writeFile(path, armatureToJson(file.data));
        log << "wrote " << path.string() << "\n";
    }
}

void Generator::writeFont(std::ostream& log) const {
    Charset characters = baseCharset();
    const SettingsInput settings = readSettings(settingsFile());
    // The settings' texts widen the base set, so changing them can change which glyphs the font
    // holds.
    for (const std::string& text : settings.texts) addText(characters, text);
    GlyphRasterizer glyphs(_options.fontFile);
    const BitmapFont font = buildBitmapFont(glyphs, characters, BitmapFontOptions{});
    for (char32_t c : font.missing) {
        // The longest code point, U+10FFFF, needs 9 bytes with its terminator.
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        log << "warning: the face has no glyph for " << code << " " << encodeUtf8(c) << "\n";
    }
    writeBitmapFont(font, assetsDir() / "fonts", "tesk_50");
    // Missing glyphs are subtracted from the count: 500 characters with 3 missing are logged as
    // 497.
    log << "wrote " << (assetsDir() / "fonts" / "tesk_50.fnt").string() << " (" << characters.size() - font.missing.size()
        << " characters, " << font.pages.size() << " page(s))\n";
}

void Generator::generate(const std::set<Output>& outputs, std::ostream& log) const {
    // The catalog is built whatever the outputs are, so its notes and its exceptions appear even
    // when just the sounds are asked for.
    const FrameCatalog catalog = buildCatalog(log);
    // Each of these three objects is built from the one before it, and they are destroyed in
    // reverse order. The font is opened here for every run, so an unreadable font file stops them
    // all.
    GlyphRasterizer glyphs(_options.fontFile);
    Caption caption(glyphs);
    ArtContext context{caption};
    if (outputs.contains(Output::Sheets))
        for (const SheetEntry& sheet : catalog.sheets()) {
            writeSheet(sheet, context, assetsDir());
            log << "wrote " << sheet.path << ".plist (" << sheet.frames.size() << " frames)\n";
        }
    if (outputs.contains(Output::Sheets)) {
        // These tables and the list of painted texts go with the sheets, since they describe what
        // the sheets contain.
        writePromotionTables(assetsDir());
        log << "wrote iconUrl.plist and iconString.plist\n";
        writeFile(paintedTextFile(), paintedTextsToJson(findPaintedTexts(catalog, caption)));
        log << "wrote " << paintedTextFile().string() << "\n";
    }
    if (outputs.contains(Output::Splash)) {
        writePng(drawSplash(context), assetsDir() / "splash_1136_h.png");
        log << "wrote splash_1136_h.png\n";
    }
    // The armatures use the catalog only to check frame names, so they can be written without
    // writing the sheets again.
    if (outputs.contains(Output::Armatures)) writeArmatures(catalog, log);
    if (outputs.contains(Output::Font)) writeFont(log);
    if (outputs.contains(Output::Sounds)) {
        writeSounds(assetsDir());
        log << "wrote sounds.plist and " << soundEntries().size() << " sounds\n";
    }
}

} // namespace artgen
