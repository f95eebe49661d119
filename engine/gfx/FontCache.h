#pragma once
// The bitmap fonts read so far, by full path, so that every label of one font shares
// its glyphs and pages. Owned by the engine.

#include <string>
#include <unordered_map>

#include "engine/gfx/BMFont.h"

namespace eng {

class FileUtils;
class TextureCache;

class FontCache {
public:
    FontCache(const FileUtils& files, TextureCache& textures) : _files(files), _textures(textures) {}
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The running engine's cache.
    static FontCache* getInstance();

    // The font in the .fnt file `path` (an absolute path or a name found through the
    // search paths), read on first use; null (and one log line) when it cannot be read.
    RefPtr<BMFont> getBMFont(const std::string& path);

private:
    const FileUtils& _files;
    TextureCache& _textures;
    std::unordered_map<std::string, RefPtr<BMFont>> _fonts;
};

}  // namespace eng
