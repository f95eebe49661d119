// Which textures stay decoded and uploaded across scene changes: those the running
// scene refers to (hidden parts, gauges, a label's whole font, both scenes of a
// transition), and those readied ahead of their first use until a scene has shown
// them.

#include "engine/render/TextureResidency.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/ProgressTimer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/RenderContext.h"
#include "tests/engine/GfxFixture.h"

namespace eng::test {
namespace {

// A screen that keeps track of what it was asked to ready and to let go.
class KeepingRenderer final : public RecordingRenderer {
public:
    explicit KeepingRenderer(bool ownCopies) : _ownCopies(ownCopies) {}
    void prepareTexture(const Texture& texture) override {
        // Decodes the pixels as part of readying the texture, so a test can see the effect through
        // hasPixels as well as through the recorded list.
        texture.getPixels();
        prepared.push_back(&texture);
    }
    // Addresses are recorded and later just compared by contains(), so the lists keep no texture
    // alive.
    void releaseTexture(const Texture& texture) override { released.push_back(&texture); }
    // The answer decides what a scene change does with the pixels of textures that stay: with
    // false they are kept, with true they may go, because the screen no longer needs them for
    // drawing.
    bool drawsFromOwnCopies() const override { return _ownCopies; }

    std::vector<const Texture*> prepared;
    std::vector<const Texture*> released;

private:
    bool _ownCopies;
};

class TextureResidencyTest : public GfxFixture {
protected:
    // A screen renderer that draws from the pixels (software) or from copies of its own.
    KeepingRenderer& installScreen(bool ownCopies) {
        auto owned = std::make_unique<KeepingRenderer>(ownCopies);
        // The reference is taken before ownership moves to the render context. It stays usable as
        // long as the context keeps this renderer.
        KeepingRenderer& screen = *owned;
        engine.engine().getRenderContext().setScreenRenderer(std::move(owned));
        return screen;
    }
    // A decoded texture of the cache, from a picture saved as `name`.
    RefPtr<Texture> decoded(const std::string& name) {
        const std::string path = engine.writablePath() + name;
        EXPECT_TRUE(Image(2, 2, std::vector<uint8_t>(16, 255)).saveToFile(path));
        RefPtr<Texture> texture = engine.engine().getTextureCache().addImage(path);
        // addImage alone leaves the pixels undecoded, and a test of what is let go needs something
        // to let go of.
        texture->getPixels();
        return texture;
    }
    // Replaces the running scene and runs the frame in which the change takes effect.
    void change(Scene* scene) {
        engine.director().replaceScene(scene);
        // replaceScene only asks for the change; without this step the old scene would still be
        // the running one when the test looks.
        engine.step();
    }
    // The nodes are passed as plain pointers, often from temporaries. Those live until the end of
    // the caller's full expression, by which time addChild has been called for each node and,
    // inside change(), the frame has run.
    static RefPtr<Scene> showing(const std::vector<Node*>& nodes) {
        auto scene = Scene::create();
        for (Node* node : nodes) scene->addChild(node);
        return scene;
    }
    static bool contains(const std::vector<const Texture*>& textures, const Texture* texture) {
        return std::find(textures.begin(), textures.end(), texture) != textures.end();
    }
    TextureResidency& residency() { return engine.engine().getTextureResidency(); }
};

TEST_F(TextureResidencyTest, ASceneChangeLetsGoOfWhatTheNewSceneDoesNotReferTo) {
    KeepingRenderer& screen = installScreen(false);
    const RefPtr<Texture> shown = decoded("shown.png");
    const RefPtr<Texture> hidden = decoded("hidden.png");
    const RefPtr<Texture> gauge = decoded("gauge.png");
    const RefPtr<Texture> elsewhere = decoded("elsewhere.png");
    // The sprite is hidden through its parent, so a walk that skipped invisible branches would
    // miss its texture.
    auto hiddenParent = Node::create();
    hiddenParent->setVisible(false);
    hiddenParent->addChild(Sprite::createWithTexture(hidden));
    auto label = Label::createWithBMFont("tiny.fnt", "");  // no letters yet
    ASSERT_TRUE(label);
    // The label has no letters that could refer to this texture, so it has to be kept through the
    // label's font.
    const RefPtr<Texture> fontPage = engine.engine().getTextureCache().addImage("tiny.png");
    fontPage->getPixels();

    change(showing({Sprite::createWithTexture(shown).get(), hiddenParent.get(),
                    ProgressTimer::create(Sprite::createWithTexture(gauge)).get(), label.get()}));
    for (const Texture* kept : {shown.get(), hidden.get(), gauge.get(), fontPage.get()}) {
        EXPECT_TRUE(kept->hasPixels()) << kept->getPath();
        EXPECT_FALSE(contains(screen.released, kept)) << kept->getPath();
    }
    // The test still holds a reference to this texture and so does the cache. Neither counts: what
    // matters is whether the running scene refers to it.
    EXPECT_FALSE(elsewhere->hasPixels());
    EXPECT_TRUE(contains(screen.released, elsewhere.get()));

    // The roles are swapped: the texture let go before is now shown, and the four kept before must
    // go.
    change(showing({Sprite::createWithTexture(elsewhere).get()}));
    for (const Texture* gone : {shown.get(), hidden.get(), gauge.get(), fontPage.get()}) {
        EXPECT_FALSE(gone->hasPixels()) << gone->getPath();
        EXPECT_TRUE(contains(screen.released, gone)) << gone->getPath();
    }
    EXPECT_EQ(shown->getPixels().size(), 16u) << "decoded again when asked for";
}

TEST_F(TextureResidencyTest, ATextureReadiedAheadStaysUntilAShownSceneStopsReferringToIt) {
    KeepingRenderer& screen = installScreen(false);
    const RefPtr<Texture> ahead = decoded("ahead.png");
    // Starts from released pixels, so that the check below proves that prepareAhead had them
    // decoded.
    ahead->releasePixels();
    residency().prepareAhead(*ahead);
    EXPECT_TRUE(contains(screen.prepared, ahead.get()));
    EXPECT_TRUE(ahead->hasPixels());

    // An empty scene does not refer to the texture, so without the mark set by prepareAhead this
    // change would let it go.
    change(showing({}));
    EXPECT_TRUE(ahead->hasPixels()) << "still waiting for its first use";
    change(showing({Sprite::createWithTexture(ahead).get()}));
    EXPECT_TRUE(ahead->hasPixels());
    // Being referred to by a shown scene ends the mark. From here on the texture is judged like
    // the others, by the running scene alone.
    EXPECT_FALSE(residency().isPreparedAhead(*ahead));
    change(showing({}));
    EXPECT_FALSE(ahead->hasPixels()) << "shown once, it goes with the last scene that showed it";
    EXPECT_TRUE(contains(screen.released, ahead.get()));
}

TEST_F(TextureResidencyTest, AScreenThatDrawsFromItsOwnCopiesKeepsTheUploadButNotThePixels) {
    KeepingRenderer& screen = installScreen(true);
    const RefPtr<Texture> shown = decoded("shown.png");
    change(showing({Sprite::createWithTexture(shown).get()}));
    // The pixels go although the scene shows the texture, since this screen draws from its own
    // copy. That copy must stay, which is why no release may have been recorded.
    EXPECT_FALSE(shown->hasPixels());
    EXPECT_FALSE(contains(screen.released, shown.get()));
}

TEST_F(TextureResidencyTest, ATransitionKeepsBothScenesUntilItHandsOver) {
    installScreen(false);
    const RefPtr<Texture> outgoing = decoded("outgoing.png");
    change(showing({Sprite::createWithTexture(outgoing).get()}));
    // Decoded after the first change, because that change would have let go of a texture its scene
    // does not show.
    const RefPtr<Texture> incoming = decoded("incoming.png");
    // The transition is itself the running scene during the fade, so the textures of both scenes
    // it holds have to count as referred to.
    change(TransitionFade::create(0.5f, showing({Sprite::createWithTexture(incoming).get()})));
    EXPECT_TRUE(outgoing->hasPixels());
    EXPECT_TRUE(incoming->hasPixels());
    // 0.6 seconds is past the 0.5 of the fade, so the incoming scene has taken over. No
    // replaceScene call from the test marks this change.
    engine.advance(0.6);
    EXPECT_FALSE(outgoing->hasPixels()) << "the hand-over to the incoming scene is a change too";
    EXPECT_TRUE(incoming->hasPixels());
}

}  // namespace
}  // namespace eng::test
