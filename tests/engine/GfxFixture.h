#pragma once
// The fixture of the picture tests: a fresh engine whose search paths are the gfx
// fixtures folder and then the writable directory, with helpers to write files there,
// read the log and draw a node into a recording renderer.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {

inline const std::string kGfxFixtures = std::string(TEST_FIXTURES_DIR) + "/gfx/";

class GfxFixture : public EngineFixture {
protected:
    GfxFixture() { engine.engine().getFileUtils().setSearchPaths({kGfxFixtures, engine.writablePath()}); }

    // Writes `contents` to `name` in the writable directory; returns the full path.
    std::string writeFile(const std::string& name, const std::string& contents) const {
        const std::string path = engine.writablePath() + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }
    std::string copyFixture(const std::string& name, const std::string& as) const {
        return writeFile(as, readFixture(name));
    }
    static std::string readFixture(const std::string& name) {
        std::ifstream in(kGfxFixtures + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> logLines() { return engine.log().messages(); }
    void clearLog() { engine.log().clear(); }

    // The textured quads `node` draws (with its subtree) placed at the target's origin.
    static std::vector<TexturedQuad> drawnQuads(Node& node) {
        RecordingRenderer renderer;
        node.visit(renderer, AffineTransform::IDENTITY);
        std::vector<TexturedQuad> quads;
        for (const auto& command : renderer.commands()) {
            if (command.kind == RecordingRenderer::Command::Kind::TexturedQuad) quads.push_back(command.quad);
        }
        return quads;
    }
};

inline void expectCorners(const QuadCorners& corners, const Rect& rect, const std::string& what) {
    const Vec2 expected[4] = {{rect.getMinX(), rect.getMinY()},
                              {rect.getMaxX(), rect.getMinY()},
                              {rect.getMaxX(), rect.getMaxY()},
                              {rect.getMinX(), rect.getMaxY()}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << what << " corner " << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << what << " corner " << i;
    }
}

}  // namespace eng::test
