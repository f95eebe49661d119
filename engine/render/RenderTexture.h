#pragma once
// An offscreen RGBA8888 picture that nodes are drawn into: between begin() and end(),
// `node->visit()` draws into it rather than onto the screen. It draws through its own
// software renderer, so it works whatever renders the screen (the NullRenderer of a
// headless run included). The picture's top row is the top of what was drawn: a
// design unit is a pixel, and design (0, 0) is its bottom-left corner.
//
// This is how screenshots are taken: a scene visited into a render texture of the
// window's size, then saved as a PNG.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;
class SdlRenderer;

class RenderTexture : public Ref {
public:
    // A transparent picture of `width` x `height` pixels; null (and one log line) for a
    // size that is not positive.
    static RefPtr<RenderTexture> create(int width, int height);
    bool init(int width, int height);
    ~RenderTexture() override;

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }

    // Clears the picture to transparent and makes it where Node::visit() draws, until
    // end(). Render textures can be begun inside one another; the last begun gets the
    // drawing.
    void begin();
    void end();

    // RGBA8, width x height x 4 bytes, top row first.
    std::vector<uint8_t> getPixels() const;

    // Writes the picture as a PNG into the writable directory under `fileName`,
    // replacing any file there, before returning. Without `isRGBA` the picture is saved
    // opaque. False (and a log line) when it cannot be written.
    bool saveToFile(const std::string& fileName, bool isRGBA = true) const;
    // The same at a path used as it is.
    bool saveToPath(const std::string& fullPath, bool isRGBA = true) const;

private:
    std::unique_ptr<SdlRenderer> _renderer;
    int _width = 0;
    int _height = 0;
    bool _begun = false;
};

// Draws `node` (as Node::visit() does) into a transparent picture of `size` (each side
// truncated to whole pixels) and writes it as a PNG at `path`. False when the size is
// empty or the file cannot be written.
bool renderNodeToPng(Node& node, const Size& size, const std::string& path);

}  // namespace eng
