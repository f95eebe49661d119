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

// A corner in target pixels, on the nearest pixel boundary: a quad then covers the
// pixels whose centres it covers (SDL would truncate its edges instead), and quads
// that share an edge share the pixels' boundary.
SDL_FPoint cornerInPixels(const Viewport& viewport, Vec2 designPoint) {
    const Vec2 p = viewport.toTargetPixels(designPoint);
    return SDL_FPoint{std::round(p.x), std::round(p.y)};
}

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

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createWindowed(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("SdlRenderer: no video: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = nullptr;
    if (window) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    }
    if (!renderer) {
        log("SdlRenderer: cannot open a %d x %d window: %s", width, height, SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, nullptr, renderer));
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
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    _viewport = Viewport::oneToOne(getTargetWidth(), getTargetHeight());
    _clips.assign(1, _viewport.designArea());
}

SdlRenderer::~SdlRenderer() {
    dropAllTextures();
    if (_scratch) SDL_DestroyTexture(_scratch);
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
    _viewport = viewport;
    const PixelRect target{0, 0, getTargetWidth(), getTargetHeight()};
    const PixelRect area = viewport.designArea().intersection(target);
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (area != target) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    if (!area.isEmpty()) {
        // Set the clear colour as it is, alpha included, rather than blend it.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        const SDL_Rect rect = sdlRect(area);
        SDL_RenderFillRect(_renderer, &rect);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    _clips.assign(1, area);
    applyClip();
}

void SdlRenderer::endFrame() {
    if (_window) {
        SDL_RenderPresent(_renderer);
    } else {
        SDL_RenderFlush(_renderer);
    }
    dropDeadUploads();
}

void SdlRenderer::drawTexturedQuad(const TexturedQuad& quad) {
    if (_clips.back().isEmpty() || quad.tint.a == 0 || !quad.texture) return;
    SDL_Texture* texture = uploadOf(*quad.texture);
    if (!texture) return;
    std::array<Vec2, 4> corners;
    for (size_t i = 0; i < 4; ++i) corners[i] = _viewport.toTargetPixels(quad.corners[i]);
    if (const std::optional<RectCopy> copy = rectCopyOf(quad, corners)) {
        const bool plain = copy->flip == SDL_FLIP_NONE && quad.tint == Color4B::WHITE &&
                           copy->destination.w == static_cast<float>(copy->source.w) &&
                           copy->destination.h == static_cast<float>(copy->source.h);
        if (_software && copy->angle == 0 && !plain && 
            copyPrepared(*quad.texture, copy->source, copy->destination, copy->flip, quad.tint)) {
            return;
        }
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
    const float inset = _software ? 0.5f : 0.0f;
    const std::array<Vec2, 4> source = sourceCornersOf(quad);
    SDL_Vertex vertices[4];
    for (size_t i = 0; i < 4; ++i) {
        vertices[i].position = SDL_FPoint{corners[i].x, corners[i].y};
        vertices[i].color = sdlColor(quad.tint);
        vertices[i].tex_coord = SDL_FPoint{(source[i].x + inset) / width, (source[i].y + inset) / height};
    }
    SDL_RenderGeometry(_renderer, texture, vertices, 4, kQuadIndices, 6);
}

bool SdlRenderer::copyPrepared(const Texture& texture, const SDL_Rect& source, const SDL_FRect& destination, int flip,
                               Color4B tint) {
    const int textureWidth = texture.getPixelsWide();
    if (source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 || source.x + source.w > textureWidth ||
        source.y + source.h > texture.getPixelsHigh()) {
        return false;
    }
    // Unturned copies lie on whole pixels: the scratch holds the copy at its drawn size.
    const int width = static_cast<int>(std::lround(destination.w));
    const int height = static_cast<int>(std::lround(destination.h));
    if (width <= 0 || height <= 0) return true;
    if (!_scratch || _scratchWidth < width || _scratchHeight < height) {
        if (_scratch) SDL_DestroyTexture(_scratch);
        _scratchWidth = std::max(_scratchWidth, width);
        _scratchHeight = std::max(_scratchHeight, height);
        _scratch = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, _scratchWidth,
                                     _scratchHeight);
        if (!_scratch) return false;
        SDL_SetTextureBlendMode(_scratch, SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect area{0, 0, width, height};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_scratch, &area, &locked, &pitch) != 0) return false;

    // Each drawn pixel takes the texel under its centre, counted from the mirrored side
    // when mirrored, so a mirrored copy is the exact mirror of the plain one.
    const bool mirrorX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    const bool mirrorY = (flip & SDL_FLIP_VERTICAL) != 0;
    _scratchColumns.resize(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        const int column = static_cast<int>((2 * static_cast<int64_t>(x) + 1) * source.w / (2 * width));
        _scratchColumns[static_cast<size_t>(mirrorX ? width - 1 - x : x)] = source.x + column;
    }
    const uint32_t* texels = reinterpret_cast<const uint32_t*>(texture.getPixels().data());
    const auto modulate = [](unsigned value, unsigned by) { return static_cast<uint8_t>((value * by + 127) / 255); };
    for (int y = 0; y < height; ++y) {
        const int row = static_cast<int>((2 * static_cast<int64_t>(y) + 1) * source.h / (2 * height));
        const uint32_t* from = texels + static_cast<size_t>(source.y + (mirrorY ? source.h - 1 - row : row)) *
                                            static_cast<size_t>(textureWidth);
        uint32_t* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked) + static_cast<size_t>(y) * pitch);
        if (tint == Color4B::WHITE) {
            for (int x = 0; x < width; ++x) to[x] = from[_scratchColumns[static_cast<size_t>(x)]];
            continue;
        }
        for (int x = 0; x < width; ++x) {
            uint8_t texel[4];
            std::memcpy(texel, &from[_scratchColumns[static_cast<size_t>(x)]], 4);
            const uint8_t out[4] = {modulate(texel[0], tint.r), modulate(texel[1], tint.g), modulate(texel[2], tint.b),
                                    modulate(texel[3], tint.a)};
            std::memcpy(&to[x], out, 4);
        }
    }
    SDL_UnlockTexture(_scratch);
    const SDL_FRect placed{destination.x, destination.y, static_cast<float>(width), static_cast<float>(height)};
    SDL_RenderCopyF(_renderer, _scratch, &area, &placed);
    SDL_RenderFlush(_renderer);  // before the next prepared copy writes over the scratch
    return true;
}

void SdlRenderer::drawSolidQuad(const QuadCorners& corners, Color4B color) {
    if (_clips.back().isEmpty() || color.a == 0) return;
    SDL_Vertex vertices[4];
    for (size_t i = 0; i < 4; ++i) {
        vertices[i].position = cornerInPixels(_viewport, corners[i]);
        vertices[i].color = sdlColor(color);
        vertices[i].tex_coord = SDL_FPoint{0, 0};
    }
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
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        log("SdlRenderer: cannot read the target: %s", SDL_GetError());
        std::fill(pixels.begin(), pixels.end(), uint8_t{0});
    }
    return pixels;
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
