/*
 * Turns a font name into a shared font: the name is resolved to a full path, which keys the cache,
 * and on a miss the file is parsed and its pages are fetched through the texture cache.
 */
#include "engine/gfx/FontCache.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/gfx/SiblingPath.h"
#include "engine/gfx/TextureCache.h"

namespace eng {

FontCache* FontCache::getInstance() {
    Engine* engine = Engine::current();
    return engine ? &engine->getFontCache() : nullptr;
}

RefPtr<BMFont> FontCache::getBMFont(const std::string& path) {
    const std::string fullPath = _files.fullPathForFilename(path);
    if (fullPath.empty()) {
        log("FontCache: no such font file: %s", path.c_str());
        return nullptr;
    }
    if (auto found = _fonts.find(fullPath); found != _fonts.end()) return found->second;
    std::string error;
    const std::optional<BMFontDescription> description = parseBMFont(_files.getStringFromFile(fullPath), &error);
    if (!description) {
        log("FontCache: malformed font %s: %s", fullPath.c_str(), error.c_str());
        return nullptr;
    }
    RefPtr<BMFont> font = BMFont::create(
        *description, [&](const std::string& file) { return _textures.addImage(siblingPath(fullPath, file)); },
        fullPath);
    // Failures are not kept, so the next request for the same path reads the file again.
    if (font) _fonts.emplace(fullPath, font);
    return font;
}

}  // namespace eng
