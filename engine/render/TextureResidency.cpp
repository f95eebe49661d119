#include "engine/render/TextureResidency.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/RenderContext.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {
namespace {

// Hands the pages of freed pictures back to the system at once: a decoded sheet is
// megabytes, and the allocator would otherwise keep them for later.
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

TextureResidency* TextureResidency::getInstance() {
    Engine* engine = Engine::current();
    return engine ? &engine->getTextureResidency() : nullptr;
}

void TextureResidency::prepareAhead(const Texture& texture) {
    _render.getScreenRenderer().prepareTexture(texture);
    if (!isPreparedAhead(texture)) _preparedAhead.emplace_back(&texture);
}

bool TextureResidency::isPreparedAhead(const Texture& texture) const {
    return std::any_of(_preparedAhead.begin(), _preparedAhead.end(),
                       [&](const RefPtr<const Texture>& kept) { return kept.get() == &texture; });
}

void TextureResidency::sceneChanged(const Scene& running) {
    std::unordered_set<const Texture*> used;
    running.collectTextures(used);
    // Shown now: from here on it stays only while a scene refers to it.
    std::erase_if(_preparedAhead, [&](const RefPtr<const Texture>& kept) { return used.contains(kept.get()); });

    Renderer& screen = _render.getScreenRenderer();
    const bool pixelsUnneeded = screen.drawsFromOwnCopies();
    bool freed = false;
    _textures.forEachTexture([&](Texture& texture) {
        const bool kept = used.contains(&texture) || isPreparedAhead(texture);
        if (!kept) screen.releaseTexture(texture);
        if ((!kept || pixelsUnneeded) && texture.hasPixels()) {
            texture.releasePixels();
            freed = true;
        }
    });
    if (freed) returnFreedMemory();
}

}  // namespace eng
