/*
 * Loads a file's texture on first request and shares it afterwards, keyed by the full path that
 * addImage resolves. The other methods take that full path as given, without resolving it.
 */
#include "engine/gfx/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace eng {

TextureCache* TextureCache::getInstance() {
    Engine* engine = Engine::current();
    return engine ? &engine->getTextureCache() : nullptr;
}

RefPtr<Texture> TextureCache::addImage(const std::string& path) {
    const std::string fullPath = _files.fullPathForFilename(path);
    if (fullPath.empty()) {
        log("TextureCache: no such file: %s", path.c_str());
        return nullptr;
    }
    if (auto found = _textures.find(fullPath); found != _textures.end()) return found->second;
    RefPtr<Texture> texture = Texture::createWithFile(fullPath);
    // A failed load is not stored, so the next call tries the file again.
    if (texture) _textures.emplace(fullPath, texture);
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& fullPath) const {
    const auto found = _textures.find(fullPath);
    return found == _textures.end() ? nullptr : found->second.get();
}

// Drops only the cache's reference; a texture held elsewhere lives on beside a later reload.
void TextureCache::removeTextureForKey(const std::string& fullPath) { _textures.erase(fullPath); }

void TextureCache::removeAllTextures() { _textures.clear(); }

}  // namespace eng
