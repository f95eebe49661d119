/*
 * Turns local rects into transformed corners, and records draw calls in the order they arrive.
 * Each recorded call appends one Command with its kind and that kind's own fields set; the others
 * keep their defaults.
 */
#include "engine/render/Renderer.h"

namespace eng {

QuadCorners quadCornersOf(const AffineTransform& transform, const Rect& rect) {
    const float x0 = rect.getMinX(), y0 = rect.getMinY(), x1 = rect.getMaxX(), y1 = rect.getMaxY();
    return {transform.apply({x0, y0}), transform.apply({x1, y0}), transform.apply({x1, y1}),
            transform.apply({x0, y1})};
}

// A 10 x 5 size moved by (2, 3) gives (2, 3), (12, 3), (12, 8), (2, 8).
QuadCorners quadCornersOf(const AffineTransform& transform, const Size& size) {
    return quadCornersOf(transform, Rect(0, 0, size.width, size.height));
}

void RecordingRenderer::drawTexturedQuad(const TexturedQuad& quad) {
    Command command{};
    command.kind = Command::Kind::TexturedQuad;
    // The texture is copied as a bare pointer, so it must outlive any reader that follows it.
    command.quad = quad;
    _commands.push_back(command);
}

void RecordingRenderer::drawSolidQuad(const QuadCorners& corners, Color4B color) {
    Command command{};
    command.kind = Command::Kind::SolidQuad;
    command.corners = corners;
    command.color = color;
    _commands.push_back(command);
}

void RecordingRenderer::pushScissor(const Rect& rect) {
    Command command{};
    command.kind = Command::Kind::PushScissor;
    command.scissor = rect;
    _commands.push_back(command);
}

void RecordingRenderer::popScissor() {
    Command command{};
    command.kind = Command::Kind::PopScissor;
    _commands.push_back(command);
}

}  // namespace eng
