#include "engine/render/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/gfx/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <utility>

namespace eng {
namespace {

// Two triangles sharing the bottom-right/top-left diagonal. SDL's software renderer
// turns such a pair into a rect fill when the quad is axis-aligned.
constexpr int kQuadIndices[6] = {0, 1, 3, 1, 2, 3};

SDL_Color sdlColor(Color4B c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

SDL_Rect sdlRect(const PixelRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

// Where the corners of the upright picture (bottom-left, bottom-right, top-right,
// top-left) lie in the texture, in texture pixels.
std::array<Vec2, 4> sourceCornersOf(const TexturedQuad& quad) {
    const float x0 = quad.source.getMinX();
    const float y0 = quad.source.getMinY();
    const float x1 = quad.source.getMaxX();
    const float y1 = quad.source.getMaxY();
    // Turned clockwise, the picture's bottom-left corner is the source's top-left.
    std::array<Vec2, 4> corners = quad.rotated
                                      ? std::array<Vec2, 4>{Vec2(x0, y0), Vec2(x0, y1), Vec2(x1, y1), Vec2(x1, y0)}
                                      : std::array<Vec2, 4>{Vec2(x0, y1), Vec2(x1, y1), Vec2(x1, y0), Vec2(x0, y0)};
    if (quad.flipX) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
    return corners;
}

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// A textured quad that is a rectangle on the target, as one SDL_RenderCopyEx: a
// whole-pixel source rect into a destination rect turned clockwise about its centre.
// Unlike SDL's textured triangles, a copy samples its source exactly.
struct RectCopy {
    SDL_Rect source;
    SDL_FRect destination;
    double angle;
    int flip;  // SDL_RendererFlip bits
};

// The copy that draws `quad`, whose corners are `p` in target pixels (y down); none
// when the corners do not form a rectangle (a skewed quad).
std::optional<RectCopy> rectCopyOf(const TexturedQuad& quad, const std::array<Vec2, 4>& p) {
    const Vec2 right = p[1] - p[0];  // along the picture's bottom edge
    const Vec2 up = p[3] - p[0];     // along its left edge
    float width = right.length();
    float height = up.length();
    if ((p[2] - p[1] - up).length() > 0.01f || std::abs(dot(right, up)) > 1e-4f * width * height) return std::nullopt;

    RectCopy copy;
    copy.source = SDL_Rect{static_cast<int>(std::lround(quad.source.getMinX())),
                           static_cast<int>(std::lround(quad.source.getMinY())),
                           static_cast<int>(std::lround(quad.source.size.width)),
                           static_cast<int>(std::lround(quad.source.size.height))};
    copy.angle = std::atan2(right.y, right.x) * 180.0 / std::numbers::pi;
    // On a y-down target an upright picture's up is the bottom edge turned
    // anticlockwise; turned the other way, the picture is mirrored top to bottom.
    const bool upsideDown = right.x * up.y - right.y * up.x > 0;
    copy.flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (upsideDown ? SDL_FLIP_VERTICAL : 0);
    if (quad.rotated) {
        // The source holds the picture turned clockwise: turn it back, and its own
        // horizontal is the picture's vertical.
        copy.angle -= 90;
        copy.flip = (quad.flipX ? SDL_FLIP_VERTICAL : 0) | (upsideDown ? SDL_FLIP_HORIZONTAL : 0);
        std::swap(width, height);
    }
    // A copy turned by whole quarters lies on whole pixels, as SDL's exact paths for
    // those turns want it; a half turn is both flips.
    copy.angle = std::remainder(copy.angle, 360.0);
    const double quarters = std::round(copy.angle / 90);
    Vec2 centre = (p[0] + p[2]) / 2;
    if (std::abs(copy.angle - quarters * 90) < 1e-3) {
        copy.angle = quarters * 90;
        const Vec2 low(std::round(std::min(p[0].x, p[2].x)), std::round(std::min(p[0].y, p[2].y)));
        const Vec2 high(std::round(std::max(p[0].x, p[2].x)), std::round(std::max(p[0].y, p[2].y)));
        centre = (low + high) / 2;
        const bool sideways = static_cast<int>(quarters) % 2 != 0;
        width = sideways ? high.y - low.y : high.x - low.x;
        height = sideways ? high.x - low.x : high.y - low.y;
        if (std::abs(copy.angle) == 180) {
            copy.angle = 0;
            copy.flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
        }
    }
    copy.destination = SDL_FRect{centre.x - width / 2, centre.y - height / 2, width, height};
    return copy;
}

// Where a quad lies on whole target pixels when it is a rectangle whose edges run
// along the target's axes: the pixels whose centres it covers (its corners taken to
// the nearest pixel boundary), and how the upright picture lies on them.
struct PixelPlacement {
    PixelRect area;
    bool across;    // the picture's bottom edge runs along the target's y
    bool reverseX;  // the target's x runs against the picture's (left to right, or top to bottom when across)
    bool reverseY;  // the target's y runs against the picture's (top to bottom, or left to right when across)
};

// None for a quad that is turned by other than quarters, or skewed. `p` in target
// pixels (y down): bottom-left, bottom-right, top-right, top-left of the picture.
std::optional<PixelPlacement> pixelPlacementOf(const std::array<Vec2, 4>& p) {
    const Vec2 right = p[1] - p[0];  // along the picture's bottom edge
    const Vec2 up = p[3] - p[0];     // along its left edge
    if ((p[2] - p[1] - up).length() > 0.01f) return std::nullopt;
    constexpr float kStraight = 1e-3f;
    PixelPlacement placement{};
    if (std::abs(right.y) <= kStraight && std::abs(up.x) <= kStraight) {
        placement.across = false;
        placement.reverseX = right.x < 0;
        placement.reverseY = up.y > 0;  // the picture's top is further down the target
    } else if (std::abs(right.x) <= kStraight && std::abs(up.y) <= kStraight) {
        placement.across = true;
        placement.reverseX = up.x > 0;    // the picture's top is to the right
        placement.reverseY = right.y < 0;  // its right edge is higher up
    } else {
        return std::nullopt;
    }
    const int x0 = static_cast<int>(std::lround(std::min(p[0].x, p[2].x)));
    const int x1 = static_cast<int>(std::lround(std::max(p[0].x, p[2].x)));
    const int y0 = static_cast<int>(std::lround(std::min(p[0].y, p[2].y)));
    const int y1 = static_cast<int>(std::lround(std::max(p[0].y, p[2].y)));
    placement.area = PixelRect{x0, y0, x1 - x0, y1 - y0};
    return placement;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createWindowed(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("SdlRenderer: no video: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (renderer) return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, nullptr, renderer));
    // No acceleration: the frames are drawn in memory and copied into the window.
    SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
    SDL_Surface* surface =
        shown ? SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        log("SdlRenderer: cannot open a %d x %d window: %s", width, height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, surface, renderer));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("SdlRenderer: no offscreen target of %d x %d", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        log("SdlRenderer: cannot make a %d x %d offscreen target: %s", width, height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, surface, renderer));
}

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : _window(window), _surface(surface), _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _viewport = Viewport::oneToOne(getTargetWidth(), getTargetHeight());
    _clips.assign(1, _viewport.designArea());
}

SdlRenderer::~SdlRenderer() {
    dropAllTextures();
    SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int SdlRenderer::getTargetWidth() const {
    int width = 0;
    SDL_GetRendererOutputSize(_renderer, &width, nullptr);
    return width;
}

int SdlRenderer::getTargetHeight() const {
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, nullptr, &height);
    return height;
}

void SdlRenderer::beginFrame(const Viewport& viewport, Color4B clear) {
    if (_surface && _window) fitSurfaceToWindow();
    _viewport = viewport;
    const PixelRect target{0, 0, getTargetWidth(), getTargetHeight()};
    const PixelRect area = viewport.designArea().intersection(target);
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (_surface) {
        // Set the clear colour as it is, alpha included, rather than blend it.
        finishSdlDraws();
        if (area != target) fillColor(pixelTarget(), target, Color4B::BLACK);
        if (!area.isEmpty()) fillColor(pixelTarget(), area, clear);
    } else {
        if (area != target) {
            SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
            SDL_RenderClear(_renderer);
        }
        if (!area.isEmpty()) {
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
            const SDL_Rect rect = sdlRect(area);
            SDL_RenderFillRect(_renderer, &rect);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        }
    }
    _clips.assign(1, area);
    applyClip();
}

void SdlRenderer::endFrame() {
    if (!_surface) {
        SDL_RenderPresent(_renderer);
    } else {
        finishSdlDraws();
        if (_window) {
            if (SDL_Surface* shown = SDL_GetWindowSurface(_window)) {
                SDL_BlitSurface(_surface, nullptr, shown, nullptr);
                SDL_UpdateWindowSurface(_window);
            }
        }
    }
    dropDeadUploads();
}

void SdlRenderer::fitSurfaceToWindow() {
    SDL_Surface* shown = SDL_GetWindowSurface(_window);
    if (!shown || (shown->w == _surface->w && shown->h == _surface->h)) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        log("SdlRenderer: cannot follow the window to %d x %d: %s", shown->w, shown->h, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    // The uploads belong to the renderer that goes.
    dropAllTextures();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
    _surface = surface;
    _renderer = renderer;
    _sdlDrawsPending = false;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::finishSdlDraws() {
    if (!_sdlDrawsPending) return;
    SDL_RenderFlush(_renderer);
    _sdlDrawsPending = false;
}

PixelTarget SdlRenderer::pixelTarget() const {
    return PixelTarget{static_cast<uint8_t*>(_surface->pixels), _surface->w, _surface->h, _surface->pitch};
}

void SdlRenderer::prepareTexture(const Texture& texture) {
    if (_surface) {
        texture.getPixels();
    } else {
        uploadOf(texture);
    }
}

void SdlRenderer::releaseTexture(const Texture& texture) { dropTexture(texture.getUniqueId()); }

void SdlRenderer::drawTexturedQuad(const TexturedQuad& quad) {
    if (_clips.back().isEmpty() || quad.tint.a == 0 || !quad.texture) return;
    std::array<Vec2, 4> corners;
    for (size_t i = 0; i < 4; ++i) corners[i] = _viewport.toTargetPixels(quad.corners[i]);
    if (_surface && blendRectangle(quad, corners)) return;
    SDL_Texture* texture = uploadOf(*quad.texture);
    if (!texture) return;
    _sdlDrawsPending = true;
    if (const std::optional<RectCopy> copy = rectCopyOf(quad, corners)) {
        SDL_SetTextureColorMod(texture, quad.tint.r, quad.tint.g, quad.tint.b);
        SDL_SetTextureAlphaMod(texture, quad.tint.a);
        SDL_RenderCopyExF(_renderer, texture, &copy->source, &copy->destination, copy->angle, nullptr,
                          static_cast<SDL_RendererFlip>(copy->flip));
        return;
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const float width = static_cast<float>(quad.texture->getPixelsWide());
    const float height = static_cast<float>(quad.texture->getPixelsHigh());
    // SDL's software triangles truncate each corner's coordinates to a whole texel,
    // which float rounding can put one texel outside the source: aim at the texel
    // centres there.
    const float inset = _surface ? 0.5f : 0.0f;
    const std::array<Vec2, 4> source = sourceCornersOf(quad);
    SDL_Vertex vertices[4];
    for (size_t i = 0; i < 4; ++i) {
        vertices[i].position = SDL_FPoint{corners[i].x, corners[i].y};
        vertices[i].color = sdlColor(quad.tint);
        vertices[i].tex_coord = SDL_FPoint{(source[i].x + inset) / width, (source[i].y + inset) / height};
    }
    SDL_RenderGeometry(_renderer, texture, vertices, 4, kQuadIndices, 6);
}

bool SdlRenderer::blendRectangle(const TexturedQuad& quad, const std::array<Vec2, 4>& corners) {
    const std::optional<PixelPlacement> placement = pixelPlacementOf(corners);
    if (!placement) return false;
    const Texture& texture = *quad.texture;
    PictureOnTarget picture;
    picture.source = PixelRect{static_cast<int>(std::lround(quad.source.getMinX())),
                               static_cast<int>(std::lround(quad.source.getMinY())),
                               static_cast<int>(std::lround(quad.source.size.width)),
                               static_cast<int>(std::lround(quad.source.size.height))};
    if (picture.source.x < 0 || picture.source.y < 0 || picture.source.isEmpty() ||
        picture.source.x + picture.source.w > texture.getPixelsWide() ||
        picture.source.y + picture.source.h > texture.getPixelsHigh()) {
        return false;
    }
    picture.textureWidth = texture.getPixelsWide();
    picture.rotated = quad.rotated;
    picture.flipX = quad.flipX;
    picture.across = placement->across;
    picture.reverseX = placement->reverseX;
    picture.reverseY = placement->reverseY;
    const PixelRect placed = placement->area.intersection(_clips.back());
    if (placed.isEmpty()) return true;
    finishSdlDraws();
    _lookup.texels = texture.getPixels().data();
    lookUpTexels(picture, placement->area, placed, _lookup);
    blendTexels(pixelTarget(), placed, _lookup, quad.tint);
    return true;
}

void SdlRenderer::drawSolidQuad(const QuadCorners& corners, Color4B color) {
    if (_clips.back().isEmpty() || color.a == 0) return;
    std::array<Vec2, 4> pixels;
    for (size_t i = 0; i < 4; ++i) pixels[i] = _viewport.toTargetPixels(corners[i]);
    if (_surface) {
        if (const std::optional<PixelPlacement> placement = pixelPlacementOf(pixels)) {
            const PixelRect area = placement->area.intersection(_clips.back());
            if (area.isEmpty()) return;
            finishSdlDraws();
            blendColor(pixelTarget(), area, color);
            return;
        }
    }
    SDL_Vertex vertices[4];
    for (size_t i = 0; i < 4; ++i) {
        vertices[i].position = SDL_FPoint{std::round(pixels[i].x), std::round(pixels[i].y)};
        vertices[i].color = sdlColor(color);
        vertices[i].tex_coord = SDL_FPoint{0, 0};
    }
    _sdlDrawsPending = true;
    SDL_RenderGeometry(_renderer, nullptr, vertices, 4, kQuadIndices, 6);
}

void SdlRenderer::pushScissor(const Rect& rect) {
    _clips.push_back(_viewport.toTargetPixels(rect).intersection(_clips.back()));
    applyClip();
}

void SdlRenderer::popScissor() {
    if (_clips.size() == 1) {
        log("SdlRenderer: popScissor without a matching push");
        return;
    }
    _clips.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    // An empty clip is never handed to SDL (some versions read it as "no clip"): the
    // draw calls skip themselves while it is in force.
    if (_clips.back().isEmpty()) return;
    const SDL_Rect rect = sdlRect(_clips.back());
    SDL_RenderSetClipRect(_renderer, &rect);
}

std::vector<uint8_t> SdlRenderer::readPixels() const {
    const int width = getTargetWidth();
    const int height = getTargetHeight();
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    if (_surface) {
        if (_sdlDrawsPending) SDL_RenderFlush(_renderer);
        for (int y = 0; y < height; ++y) {
            std::memcpy(&pixels[static_cast<size_t>(y) * width * 4],
                        static_cast<const uint8_t*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch,
                        static_cast<size_t>(width) * 4);
        }
    } else if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        log("SdlRenderer: cannot read the target: %s", SDL_GetError());
        std::fill(pixels.begin(), pixels.end(), uint8_t{0});
    }
    return pixels;
}

std::span<const uint8_t> SdlRenderer::pixelsInMemory() {
    if (!_surface || _surface->pitch != _surface->w * 4) return {};
    finishSdlDraws();
    return std::span<const uint8_t>(static_cast<const uint8_t*>(_surface->pixels),
                                    static_cast<size_t>(_surface->pitch) * static_cast<size_t>(_surface->h));
}

SDL_Texture* SdlRenderer::uploadOf(const Texture& texture) {
    const uint64_t id = texture.getUniqueId();
    if (const auto found = _uploads.find(id); found != _uploads.end()) return found->second.texture;
    Upload upload{WeakRef<Texture>(&texture), nullptr};
    const int width = texture.getPixelsWide();
    const int height = texture.getPixelsHigh();
    const std::vector<uint8_t>& pixels = texture.getPixels();
    if (width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * 4) {
        upload.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    }
    if (upload.texture) {
        SDL_UpdateTexture(upload.texture, nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        // The accelerated renderer draws from the upload alone; in software the
        // rectangles are still blended from the pixels.
        if (!_surface) texture.releasePixels();
    } else {
        log("SdlRenderer: cannot upload the %d x %d texture \"%s\": %s", width, height, texture.getPath().c_str(),
            SDL_GetError());
    }
    return _uploads.emplace(id, std::move(upload)).first->second.texture;
}

void SdlRenderer::dropTexture(uint64_t uniqueId) {
    const auto found = _uploads.find(uniqueId);
    if (found == _uploads.end()) return;
    if (found->second.texture) SDL_DestroyTexture(found->second.texture);
    _uploads.erase(found);
}

void SdlRenderer::dropAllTextures() {
    for (auto& [id, upload] : _uploads) {
        if (upload.texture) SDL_DestroyTexture(upload.texture);
    }
    _uploads.clear();
}

void SdlRenderer::dropDeadUploads() {
    for (auto it = _uploads.begin(); it != _uploads.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _uploads.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
