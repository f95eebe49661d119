/*
 * Keeps the frames of all sheets in one map by name. Loading resolves the path, parses the sheet
 * and fetches its texture before it stores the first frame, so a failure at any of these steps
 * leaves the cache as it was. A second map holds each loaded sheet's texture and serves as the
 * record of what is loaded.
 */
#include "engine/gfx/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/gfx/SiblingPath.h"
#include "engine/gfx/SpriteSheet.h"
#include "engine/gfx/TextureCache.h"

namespace eng {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    Engine* engine = Engine::current();
    return engine ? &engine->getSpriteFrameCache() : nullptr;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::string fullPath = _files.fullPathForFilename(plist);
    if (fullPath.empty()) {
        log("SpriteFrameCache: no such sheet: %s", plist.c_str());
        return false;
    }
    // The key is the resolved path, so different names that resolve to the same path load the
    // sheet once.
    if (_loadedSheets.contains(fullPath)) return true;
    const std::optional<SpriteSheet> sheet = parseSpriteSheet(_files.getStringFromFile(fullPath), fullPath);
    if (!sheet) return false;
    const RefPtr<Texture> texture = _textures.addImage(siblingPath(fullPath, sheet->textureFileName));
    if (!texture) return false;

    for (const SpriteSheetFrame& frame : sheet->frames) {
        auto spriteFrame = SpriteFrame::create(texture, frame.rect, frame.rotated, frame.offset, frame.originalSize);
        // Tests the region with its sides swapped for a rotated frame, since those are the pixels
        // that will be sampled.
        if (!texture->containsPixelRect(spriteFrame->getTextureRegion())) {
            log("SpriteFrameCache: frame %s of %s lies outside its %dx%d texture; left out", frame.name.c_str(),
                fullPath.c_str(), texture->getPixelsWide(), texture->getPixelsHigh());
            continue;
        }
        // A later sheet replaces a frame of the same name; sprites already showing the old frame
        // keep it through their own reference.
        _frames[frame.name] = std::move(spriteFrame);
    }
    _loadedSheets.emplace(fullPath, texture);
    return true;
}

Texture* SpriteFrameCache::getSheetTexture(const std::string& plist) const {
    const auto found = _loadedSheets.find(_files.fullPathForFilename(plist));
    return found == _loadedSheets.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = _frames.find(name);
    if (found == _frames.end()) {
        log("SpriteFrameCache: no sprite frame named %s", name.c_str());
        return nullptr;
    }
    return found->second.get();
}

std::string SpriteFrameCache::getNameOf(const SpriteFrame* frame) const {
    std::string name;
    if (frame == nullptr) return name;
    for (const auto& [candidate, kept] : _frames) {
        // The map has no order of its own, so the smallest name is chosen to keep the answer
        // stable.
        if (kept.get() == frame && (name.empty() || candidate < name)) name = candidate;
    }
    return name;
}

}  // namespace eng
