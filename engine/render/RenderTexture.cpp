/*
 * Draws nodes into an offscreen renderer that each picture owns, and saves the result as a PNG.
 * begin() clears that renderer and pushes it on the engine's RenderContext, so visited nodes reach
 * it; end() finishes the frame and takes it off again. Reading and saving both take their pixels
 * from the same renderer.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/gfx/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SdlRenderer.h"

namespace eng {

RefPtr<RenderTexture> RenderTexture::create(int width, int height) {
    return createWithInit<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    _renderer = SdlRenderer::createOffscreen(width, height);
    if (!_renderer) return false;
    _width = width;
    _height = height;
    return true;
}

RenderTexture::~RenderTexture() {
    // The context holds a bare pointer to the renderer, so it must be taken off before _renderer
    // is destroyed.
    if (_begun) end();
}

void RenderTexture::begin() {
    RenderContext* context = RenderContext::getInstance();
    // A refused call changes nothing: a second begin would clear what is already drawn and push
    // the renderer twice, while end() pops it once.
    if (_begun || !context) {
        log("RenderTexture: begin %s", _begun ? "twice" : "without an engine");
        return;
    }
    _renderer->beginFrame(Viewport::oneToOne(_width, _height), Color4B::TRANSPARENT_BLACK);
    context->pushTarget(*_renderer);
    _begun = true;
}

void RenderTexture::end() {
    if (!_begun) {
        log("RenderTexture: end without begin");
        return;
    }
    _begun = false;
    _renderer->endFrame();
    // The engine may be gone by now; the frame has been ended either way.
    if (RenderContext* context = RenderContext::getInstance()) context->popTarget(*_renderer);
}

std::vector<uint8_t> RenderTexture::getPixels() const { return _renderer->readPixels(); }

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA) const {
    FileUtils* files = FileUtils::getInstance();
    if (!files) {
        log("RenderTexture: no writable directory for %s", fileName.c_str());
        return false;
    }
    return saveToPath(files->getWritablePath() + fileName, isRGBA);
}

bool RenderTexture::saveToPath(const std::string& fullPath, bool isRGBA) const {
    // Written from where it was drawn, unless it must be made opaque first.
    if (const std::span<const uint8_t> drawn = _renderer->pixelsInMemory(); isRGBA && !drawn.empty()) {
        return Image::savePixelsToFile(drawn, _width, _height, fullPath);
    }
    std::vector<uint8_t> pixels = getPixels();
    if (!isRGBA) {
        // Alpha is the fourth byte of each pixel: indexes 3, 7, 11 and so on. The colour bytes
        // stay, so a transparent black pixel is saved as solid black.
        for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    }
    return Image(_width, _height, std::move(pixels)).saveToFile(fullPath);
}

bool renderNodeToPng(Node& node, const Size& size, const std::string& path) {
    const RefPtr<RenderTexture> target =
        RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // A side under 1, such as 0.5, truncates to 0 and leaves no picture to draw into.
    if (!target) return false;
    target->begin();
    node.visit();
    target->end();
    return target->saveToPath(path);
}

}  // namespace eng
