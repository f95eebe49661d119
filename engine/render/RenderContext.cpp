/*
 * Holds a screen renderer that is never null and a stack of borrowed targets, the last of which
 * gets the drawing.
 */
#include "engine/render/RenderContext.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/View.h"

#include <algorithm>

namespace eng {

RenderContext* RenderContext::getInstance() {
    Engine* engine = Engine::current();
    return engine ? &engine->getRenderContext() : nullptr;
}

RenderContext::RenderContext() : _screen(std::make_unique<NullRenderer>()) {}

void RenderContext::setScreenRenderer(std::unique_ptr<Renderer> renderer) {
    _screen = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void RenderContext::popTarget(Renderer& target) {
    // Searched from the end, so a target pushed twice loses its latest entry; one that is not
    // found changes nothing.
    const auto found = std::find(_targets.rbegin(), _targets.rend(), &target);
    // A reverse iterator's base() lies one element further on, so stepping once more first makes
    // it point at the found element.
    if (found != _targets.rend()) _targets.erase(std::next(found).base());
}

void RenderContext::drawScreenFrame(Scene& scene, const View& view) {
    if (_screen->discardsOutput()) return;
    _screen->beginFrame(Viewport::of(view), Color4B::BLACK);
    scene.visit(*_screen, AffineTransform::IDENTITY);
    _screen->endFrame();
}

}  // namespace eng
