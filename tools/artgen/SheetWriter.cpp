/*
 * Turns one catalog sheet into a texture page and the plist that says where each frame lies on it.
 * buildSheet packs all the sizes first, then draws each frame, copies it to its place and records
 * that same place in the plist. writeSheet saves both results only after the whole sheet is built,
 * so an exception while packing or drawing leaves the files on disk as they were.
 */
#include "tools/artgen/SheetWriter.h"

#include "tools/artgen/FileOutput.h"
#include "tools/artgen/PlistWriter.h"
#include "tools/artgen/PngWriter.h"
#include "tools/artgen/SheetPacker.h"

#include <stdexcept>

namespace artgen {

namespace {

std::string sizeText(int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; }

} // namespace

WrittenSheet buildSheet(const SheetEntry& sheet, ArtContext& context, const std::string& textureFileName) {
    std::vector<PackItem> items;
    // Items follow the order of the frames, which is why places[i] below belongs to frames[i].
    for (const FrameEntry& f : sheet.frames) items.push_back({f.width, f.height});
    const PackResult pack = packOnePage(items);

    WrittenSheet out{std::string(), Image(pack.pageWidth, pack.pageHeight)};
    PlistWriter plist;
    plist.beginDict();
    plist.key("frames");
    plist.beginDict();
    for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
        const FrameEntry& f = sheet.frames[i];
        // Each frame is drawn on an image of its own, so its code works from its own top-left
        // corner and needs no page position.
        Image picture(f.width, f.height);
        f.draw(picture, context);
        out.page.copyFrom(picture, pack.places[i].x, pack.places[i].y);

        plist.key(f.name);
        plist.beginDict();
        plist.key("frame");
        // Position and size as nested pairs: a 32 x 16 frame at 4, 8 gives "{{4,8},{32,16}}".
        plist.string("{" + sizeText(pack.places[i].x, pack.places[i].y) + "," + sizeText(f.width, f.height) + "}");
        plist.key("offset");
        // Frames are packed untrimmed and unrotated, so the offset is zero and the source
        // rectangle is the whole frame.
        plist.string("{0,0}");
        plist.key("rotated");
        plist.boolean(false);
        plist.key("sourceColorRect");
        plist.string("{{0,0}," + sizeText(f.width, f.height) + "}");
        plist.key("sourceSize");
        plist.string(sizeText(f.width, f.height));
        plist.endDict();
    }
    plist.endDict();
    plist.key("metadata");
    plist.beginDict();
    plist.key("format");
    plist.integer(2);
    plist.key("textureFileName");
    plist.string(textureFileName);
    plist.key("size");
    plist.string(sizeText(pack.pageWidth, pack.pageHeight));
    plist.endDict();
    plist.endDict();
    out.plistText = plist.finish();
    return out;
}

void writeSheet(const SheetEntry& sheet, ArtContext& context, const std::filesystem::path& assetsDir) {
    const std::filesystem::path base = assetsDir / sheet.path;
    // The plist names the texture without folders, since both files lie side by side.
    const std::string textureName = base.filename().string() + ".png";
    const WrittenSheet built = buildSheet(sheet, context, textureName);
    writeFile(base.string() + ".plist", built.plistText);
    writePng(built.page, base.string() + ".png");
}

} // namespace artgen
