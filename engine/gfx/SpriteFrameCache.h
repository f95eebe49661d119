#pragma once
// The sprite frames of every loaded sheet, by frame name, so that any part of the
// game can make a sprite from a name. Loading a sheet that is already loaded does
// nothing. Owned by the engine. See SpriteSheet.h for the file format.

#include <string>
#include <unordered_map>

#include "engine/gfx/SpriteFrame.h"

namespace eng {

class FileUtils;
class TextureCache;

class SpriteFrameCache {
public:
    SpriteFrameCache(const FileUtils& files, TextureCache& textures) : _files(files), _textures(textures) {}
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // The running engine's cache.
    static SpriteFrameCache* getInstance();

    // Adds the frames of the sheet `plist` (found through the search paths); its
    // texture is looked for next to it. A frame outside its texture is left out with
    // one log line. False (and one log line) when the sheet or its texture cannot be
    // read; then nothing is added.
    bool addSpriteFramesWithFile(const std::string& plist);

    // The texture of the sheet `plist` (as given to addSpriteFramesWithFile); null when
    // that sheet is not loaded.
    Texture* getSheetTexture(const std::string& plist) const;

    // Adds or replaces one frame.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame of that name; null and one log line when there is none.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The name `frame` is kept under (the first in name order when it has several);
    // empty when it is not in the cache. For tools that describe what is on screen.
    std::string getNameOf(const SpriteFrame* frame) const;

private:
    const FileUtils& _files;
    TextureCache& _textures;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    std::unordered_map<std::string, RefPtr<Texture>> _loadedSheets;  // by full path
};

}  // namespace eng
