#pragma once
// Which textures keep what drawing them takes (their decoded pixels, the screen
// renderer's upload): those the running scene refers to, hidden parts included, and
// those made ready ahead of their first use. At every scene change the others are let
// go, to be decoded and uploaded again if anything draws them later; so are the
// pixels of every texture when the screen draws from copies of its own. Only the
// textures of the texture cache are managed. Owned by the engine; game thread only.

#include "engine/base/Ref.h"

#include <unordered_set>
#include <vector>

namespace eng {

class RenderContext;
class Scene;
class Texture;
class TextureCache;

class TextureResidency {
public:
    TextureResidency(TextureCache& textures, RenderContext& render) : _textures(textures), _render(render) {}
    TextureResidency(const TextureResidency&) = delete;
    TextureResidency& operator=(const TextureResidency&) = delete;

    // The running engine's.
    static TextureResidency* getInstance();

    // Makes `texture` ready on the screen's renderer now (see Renderer::prepareTexture)
    // and keeps it so until a scene has shown it: a loading screen readies what the
    // screens after it show, so that their first frames do not pay for it.
    void prepareAhead(const Texture& texture);
    // Whether `texture` is kept for a first use still to come.
    bool isPreparedAhead(const Texture& texture) const;

    // The scene change: `running` is the scene shown from now on.
    void sceneChanged(const Scene& running);

private:
    TextureCache& _textures;
    RenderContext& _render;
    std::vector<RefPtr<const Texture>> _preparedAhead;
};

}  // namespace eng
