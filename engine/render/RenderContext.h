#pragma once
// Which renderer the scene graph draws through: the screen's (a NullRenderer until
// the host installs a real one), or, while a render texture is begun, that texture's.
// The engine owns one; `Node::visit()` draws through its active renderer, and the
// frame loop's render step draws the running scene to the screen.

#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace eng {

class Scene;
class View;

class RenderContext {
public:
    // The running engine's.
    static RenderContext* getInstance();

    RenderContext();

    Renderer& getScreenRenderer() { return *_screen; }
    // Installs the screen's renderer; null puts a NullRenderer back.
    void setScreenRenderer(std::unique_ptr<Renderer> renderer);

    // The renderer of the render texture begun last and not ended yet; the screen's
    // when there is none.
    Renderer& getActiveRenderer() { return _targets.empty() ? *_screen : *_targets.back(); }
    void pushTarget(Renderer& target) { _targets.push_back(&target); }
    // Takes `target` off, wherever it is among the begun ones.
    void popTarget(Renderer& target);

    // One frame on the screen: `scene` drawn over black through the viewport of `view`;
    // nothing at all when the screen's renderer discards its output.
    void drawScreenFrame(Scene& scene, const View& view);

private:
    std::unique_ptr<Renderer> _screen;
    std::vector<Renderer*> _targets;
};

}  // namespace eng
