#pragma once
// The renderer over SDL's 2D renderer, on one of two targets:
// - a window, drawn by SDL's accelerated renderer (its software one when the machine
//   has no accelerated one); the desktop host shows the game in it;
// - an RGBA surface in memory, drawn by SDL's software renderer; it needs no display
//   and no video driver, and serves render textures, screenshots and headless runs.
//
// Everything is blended with straight alpha. A textured quad that is a rectangle on the
// target (turned or mirrored any way) is one SDL_RenderCopyEx, which samples its
// source exactly; a skewed one, and solid quads, go through SDL_RenderGeometry
// (whose software form keeps inside the source but may leave out its last texel row
// and column). Design units map to
// target pixels through the frame's Viewport (design y up, target y down); scissors
// are pixel clip rects, each the intersection of the ones around it and of the design
// area.
//
// A texture is uploaded from its pixels the first time it is drawn and kept under its
// unique id. An upload whose texture no longer exists is let go at the end of the
// frame; dropTexture and dropAllTextures let go of them at once.

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_FRect;
struct SDL_Rect;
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

    // The target's size in pixels (for a window, what SDL draws into).
    int getTargetWidth() const;
    int getTargetHeight() const;
    // The target's pixels: RGBA8, width x height x 4 bytes, top row first. For a window
    // it is the frame being drawn, so read it before endFrame.
    std::vector<uint8_t> readPixels() const;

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
    // SDL's software blits are about ten times slower from a texture that carries a
    // colour or alpha modulation, mirror through a temporary surface, and scale with a
    // sampling of their own. Instead an unturned copy that is tinted, mirrored or
    // scaled is made at its drawn size in the scratch texture from the texture's own
    // pixels (each pixel taking the texel under its centre), and blitted from there
    // one to one.
    // `flip` holds SDL_RendererFlip bits. False when the source does not lie wholly on
    // the texture.
    bool copyPrepared(const Texture& texture, const SDL_Rect& source, const SDL_FRect& destination, int flip,
                      Color4B tint);
    // The upload of `texture`, made now if there is none; null when it cannot be drawn.
    SDL_Texture* uploadOf(const Texture& texture);
    void dropDeadUploads();
    void applyClip();

    SDL_Window* _window;
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    bool _software = false;  // drawn by SDL's software renderer
    // Where a software copy that is tinted or mirrored is prepared (see copyPrepared).
    SDL_Texture* _scratch = nullptr;
    int _scratchWidth = 0;
    int _scratchHeight = 0;
    std::vector<int> _scratchColumns;  // the texel column of each drawn column
    Viewport _viewport;
    // The clip in force is the last one; the first is the design area.
    std::vector<PixelRect> _clips;
    std::unordered_map<uint64_t, Upload> _uploads;
};

}  // namespace eng
