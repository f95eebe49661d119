#include "engine/render/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/gfx/Texture.h"

#include <SDL.h>

#include <utility>

namespace eng {
namespace {

// Two triangles sharing the bottom-right/top-left diagonal. SDL's software renderer
// turns such a pair into an exact rect copy when the quad is axis-aligned.
constexpr int kQuadIndices[6] = {0, 1, 3, 1, 2, 3};

SDL_Color sdlColor(Color4B c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

SDL_Rect sdlRect(const PixelRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

// Where the corners of the upright picture (bottom-left, bottom-right, top-right,
// top-left) lie in the texture, in texture pixels.
std::array<Vec2, 4> sourceCornersOf(const TexturedQuad& quad) {
    const Rect& s = quad.source;
    const float x0 = s.getMinX();
    const float y0 = s.getMinY();
    std::array<Vec2, 4> corners;
    if (quad.rotated) {
        // Turned clockwise: the picture's left edge runs along the region's top.
        const float x1 = x0 + s.size.height;
        const float y1 = y0 + s.size.width;
        corners = {Vec2(x0, y0), Vec2(x0, y1), Vec2(x1, y1), Vec2(x1, y0)};
    } else {
        const float x1 = x0 + s.size.width;
        const float y1 = y0 + s.size.height;
        corners = {Vec2(x0, y1), Vec2(x1, y1), Vec2(x1, y0), Vec2(x0, y0)};
    }
    if (quad.flipX) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
    return corners;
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
    const float width = static_cast<float>(quad.texture->getPixelsWide());
    const float height = static_cast<float>(quad.texture->getPixelsHigh());
    const std::array<Vec2, 4> source = sourceCornersOf(quad);
    SDL_Vertex vertices[4];
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 position = _viewport.toTargetPixels(quad.corners[i]);
        vertices[i].position = SDL_FPoint{position.x, position.y};
        vertices[i].color = sdlColor(quad.tint);
        vertices[i].tex_coord = SDL_FPoint{source[i].x / width, source[i].y / height};
    }
    SDL_RenderGeometry(_renderer, texture, vertices, 4, kQuadIndices, 6);
}

void SdlRenderer::drawSolidQuad(const QuadCorners& corners, Color4B color) {
    if (_clips.back().isEmpty() || color.a == 0) return;
    SDL_Vertex vertices[4];
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 position = _viewport.toTargetPixels(corners[i]);
        vertices[i].position = SDL_FPoint{position.x, position.y};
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
