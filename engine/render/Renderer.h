#pragma once
// What the scene graph draws through. Nodes describe quads in the target's space
// (design units, y up); a backend turns them into pixels (the SDL renderer for a
// window or an offscreen surface) or into nothing at all (the null renderer), and
// the recording renderer keeps them for tests.
//
// Textures are drawn from their decoded RGBA pixels; a backend uploads a texture the
// first time it sees it and keeps it, keyed by `Texture::getUniqueId()`.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Viewport.h"

namespace eng {

class Texture;

// The four corners of a quad in the target's space: bottom-left, bottom-right,
// top-right, top-left.
using QuadCorners = std::array<Vec2, 4>;

// A textured quad: the sub-rect `source` of the texture (texture pixels, origin at the
// top-left) stretched over `corners`, multiplied by `tint` (alpha included) and
// blended over what is there.
// A rotated source holds its picture turned 90 degrees clockwise, as sprite sheets
// pack it: the picture's left edge runs along the top of `source`, so `source` is the
// picture's height wide and its width high. `flipX` mirrors the picture horizontally
// (after turning it upright).
struct TexturedQuad {
    const Texture* texture = nullptr;
    Rect source;
    bool rotated = false;
    bool flipX = false;
    QuadCorners corners;
    Color4B tint = Color4B::WHITE;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame on the target: the design area is cleared to `clear`, the rest of
    // the target (the bands) to opaque black, and every draw until endFrame is clipped
    // to the design area.
    virtual void beginFrame(const Viewport& viewport, Color4B clear) = 0;
    virtual void endFrame() = 0;

    virtual void drawTexturedQuad(const TexturedQuad& quad) = 0;
    virtual void drawSolidQuad(const QuadCorners& corners, Color4B color) = 0;

    // Clips every draw to `rect` (target space, design units) intersected with the
    // clip already in force, until the matching pop.
    virtual void pushScissor(const Rect& rect) = 0;
    virtual void popScissor() = 0;

    // True for a backend whose output goes nowhere: the frame loop then leaves the
    // scene unvisited, as what it draws would be thrown away.
    virtual bool discardsOutput() const { return false; }

    // Makes `texture` ready to draw ahead of its first use (decoded, uploaded), so
    // that the frame that first shows it costs no more than the others. Nothing by
    // default.
    virtual void prepareTexture(const Texture&) {}
    // Lets go of what the backend keeps of `texture` (an upload); drawn again, it is
    // made again. Nothing by default.
    virtual void releaseTexture(const Texture&) {}
    // True for a backend that draws every texture from a copy of its own (an upload),
    // so that the texture's decoded pixels are not needed once it is made.
    virtual bool drawsFromOwnCopies() const { return false; }
};

// The corners of the local rect (0, 0, size) under `transform`.
QuadCorners quadCornersOf(const AffineTransform& transform, const Size& size);
// The corners of an arbitrary local rect under `transform`.
QuadCorners quadCornersOf(const AffineTransform& transform, const Rect& rect);

// Draws nothing: a screen with it skips the frame's drawing altogether.
class NullRenderer final : public Renderer {
public:
    bool discardsOutput() const override { return true; }
    void beginFrame(const Viewport&, Color4B) override {}
    void endFrame() override {}
    void drawTexturedQuad(const TexturedQuad&) override {}
    void drawSolidQuad(const QuadCorners&, Color4B) override {}
    void pushScissor(const Rect&) override {}
    void popScissor() override {}
};

// Keeps every call, for tests that check what a node draws.
class RecordingRenderer : public Renderer {
public:
    struct Command {
        enum class Kind { TexturedQuad, SolidQuad, PushScissor, PopScissor } kind;
        TexturedQuad quad;   // TexturedQuad
        QuadCorners corners; // SolidQuad
        Color4B color;       // SolidQuad
        Rect scissor;        // PushScissor
    };

    void beginFrame(const Viewport& viewport, Color4B) override {
        _viewport = viewport;
        _commands.clear();
    }
    void endFrame() override {}
    void drawTexturedQuad(const TexturedQuad& quad) override;
    void drawSolidQuad(const QuadCorners& corners, Color4B color) override;
    void pushScissor(const Rect& rect) override;
    void popScissor() override;

    const std::vector<Command>& commands() const { return _commands; }
    const Viewport& viewport() const { return _viewport; }
    void clear() { _commands.clear(); }

private:
    std::vector<Command> _commands;
    Viewport _viewport;
};

}  // namespace eng
