#pragma once
// The textures loaded from files, keyed by full path, so that every sprite of one file
// shares one texture. Removing a key makes the next load read the file again (a
// re-saved screenshot). Owned by the engine.

#include <string>
#include <unordered_map>

#include "engine/gfx/Texture.h"

namespace eng {

class FileUtils;

class TextureCache {
public:
    explicit TextureCache(const FileUtils& files) : _files(files) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The running engine's cache.
    static TextureCache* getInstance();

    // The texture of `path` (an absolute path, or a name found through the search
    // paths), loaded on first use; null (and one log line) when there is no such
    // readable PNG.
    RefPtr<Texture> addImage(const std::string& path);
    // The cached texture for a full path; null when it is not cached.
    Texture* getTextureForKey(const std::string& fullPath) const;
    void removeTextureForKey(const std::string& fullPath);
    void removeAllTextures();

    // Calls `fn` for every cached texture, in no set order.
    template <typename Fn> void forEachTexture(Fn&& fn) {
        for (const auto& [path, texture] : _textures) fn(*texture);
    }

private:
    const FileUtils& _files;
    std::unordered_map<std::string, RefPtr<Texture>> _textures;
};

}  // namespace eng
