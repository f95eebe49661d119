#pragma once
// The renderer over SDL, on one of two kinds of target:
// - a window drawn by SDL's accelerated renderer, when the machine has one; the
//   textures are uploaded to it;
// - RGBA pixels in memory (software): render textures, screenshots, and a window on a
//   machine without graphics acceleration, which is shown by copying the pixels into
//   the window at the end of each frame. It needs no display and no video driver.
//
// Everything is blended with straight alpha. Design units map to target pixels through
// the frame's Viewport (design y up, target y down); scissors are pixel clip rects,
// each the intersection of the ones around it and of the design area.
//
// On the accelerated renderer, a textured quad that is a rectangle on the target
// (turned or mirrored any way) is one SDL_RenderCopyEx, which samples its source
// exactly; a skewed one, and solid quads, go through SDL_RenderGeometry. A texture is
// uploaded the first time it is drawn (or prepared) and kept under its unique id.
//
// In software, rectangles on whole pixels, upright or turned by quarters (plain,
// tinted, mirrored and scaled sprites, letters, solid panels: nearly everything) are
// blended straight into the pixels from the texture's own pixels, each pixel taking
// the texel under its centre (PixelBlend.h), so a software renderer keeps no copy of
// a texture. Turned and skewed quads are left to SDL's software renderer, which gets
// its own upload of their textures (and may leave out a skewed source's last texel row
// and column).
//
// An upload whose texture no longer exists is let go at the end of the frame;
// dropTexture and dropAllTextures let go of them at once.

#include "engine/base/Ref.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/Renderer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

class SdlRenderer final : public Renderer {
public:
    // A window of `width` x `height` pixels titled `title`. Null (and one log line) when
    // SDL cannot open one (no display).
    static std::unique_ptr<SdlRenderer> createWindowed(const std::string& title, int width, int height);
    // A transparent RGBA surface of `width` x `height` pixels. Null (and one log line)
    // for a size that is not positive.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);

    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    void beginFrame(const Viewport& viewport, Color4B clear) override;
    // Shows the frame in the window; offscreen, makes every draw land in the surface.
    void endFrame() override;
    void drawTexturedQuad(const TexturedQuad& quad) override;
    void drawSolidQuad(const QuadCorners& corners, Color4B color) override;
    void pushScissor(const Rect& rect) override;
    void popScissor() override;

    // Makes `texture` ready to draw, so that its first draw costs no more than any
    // other: uploaded on the accelerated renderer, its pixels decoded in software.
    void prepareTexture(const Texture& texture) override;
    void releaseTexture(const Texture& texture) override;
    // On the accelerated renderer: a texture is drawn from its upload, and its pixels
    // are let go once uploaded.
    bool drawsFromOwnCopies() const override { return _surface == nullptr; }

    // The target's size in pixels (for a window, what is drawn into it).
    int getTargetWidth() const;
    int getTargetHeight() const;
    // The target's pixels: RGBA8, width x height x 4 bytes, top row first. For a window
    // it is the frame being drawn, so read it before endFrame.
    std::vector<uint8_t> readPixels() const;

    // Software: the target's pixels where they are (RGBA8, top row first, rows packed),
    // every draw so far in them; empty on the accelerated renderer.
    std::span<const uint8_t> pixelsInMemory();

    // The window; null offscreen.
    SDL_Window* getWindow() const { return _window; }

    size_t getUploadedTextureCount() const { return _uploads.size(); }
    void dropTexture(uint64_t uniqueId);
    void dropAllTextures();

private:
    struct Upload {
        WeakRef<Texture> source;
        SDL_Texture* texture = nullptr;  // null when the upload failed: not tried again
    };

    SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
    // Software: a quad that is a rectangle on whole pixels, upright or turned by
    // quarters, blended into the pixels; false (nothing drawn) for any other, or when
    // its source does not lie wholly on the texture. `corners` in target pixels.
    bool blendRectangle(const TexturedQuad& quad, const std::array<Vec2, 4>& corners);
    // The pixels drawn into; software only.
    PixelTarget pixelTarget() const;
    // Draws SDL was handed run before pixels are written directly.
    void finishSdlDraws();
    // A software window's pixels follow the window's size.
    void fitSurfaceToWindow();
    // The upload of `texture`, made now if there is none; null when it cannot be drawn.
    SDL_Texture* uploadOf(const Texture& texture);
    void dropDeadUploads();
    void applyClip();

    SDL_Window* _window;
    SDL_Surface* _surface;  // the pixels drawn into; null on the accelerated renderer
    SDL_Renderer* _renderer;
    bool _sdlDrawsPending = false;  // software: SDL has draws it has not run yet
    TexelLookup _lookup;           // software: reused from quad to quad
    Viewport _viewport;
    // The clip in force is the last one; the first is the design area.
    std::vector<PixelRect> _clips;
    std::unordered_map<uint64_t, Upload> _uploads;
};

}  // namespace eng
