/*
 * Checks how LayoutReader turns a JSON document into a widget tree, and what it logs when the
 * document is flawed. Flaws fall into two groups: those that leave no usable root give null, and
 * those further in cost a field or a child while the rest still loads. In both groups the tests
 * expect a single log line. The helpers wrap children in a minimal document and pick the reader's
 * lines out of the shared debug log, so tests clear that log before the load they examine. The
 * last test loads the game's real layouts, after registering their sprite sheets, and expects an
 * empty log.
 */
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutActionManager.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetLookup.h"
#include "tests/engine/WidgetTestSupport.h"

#include <filesystem>
#include <functional>

namespace eng::test {
namespace {

using namespace ui;

class LayoutReaderTest : public WidgetFixture {
protected:
    // Fetched anew on each call and not kept, since a test below destroys the instance and then
    // reads again.
    static LayoutReader& reader() { return *LayoutReader::getInstance(); }

    // A document whose root is a panel holding `children` (JSON).
    static std::string withChildren(const std::string& children) {
        // The children are pasted in as text, so several are passed with commas between them. The
        // root has no name, and log paths start with "root" in its place.
        return R"({"version": 1, "designSize": [640, 1136], "root": {"kind": "Panel", "children": [)" + children +
               "]}}";
    }
    RefPtr<Widget> readChildren(const std::string& children) {
        // The second argument only labels the document; it comes back in the log lines.
        return reader().widgetFromJsonString(withChildren(children), "test.json");
    }

    // The debug-log lines that came from the reader.
    std::vector<std::string> readerLines() {
        std::vector<std::string> lines;
        for (const std::string& line : engine.log().messages()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Lines from other parts of the engine are dropped.
            if (line.rfind("LayoutReader: ", 0) == 0) lines.push_back(line);
        }
        return lines;
    }
};

// Finds a named child and checks its type; a missing child and one of another type both give null
// and a failure. ASSERT macros cannot be used in a function that returns a value, so callers must
// check the pointer themselves before using it.
template <typename W>
W* child(Node* parent, const std::string& name) {
    Node* node = parent ? parent->getChildByName(name) : nullptr;
    W* widget = dynamic_cast<W*>(node);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST_F(LayoutReaderTest, BuildsTheNestedWidgetsAsTheFileDescribesThem) {
    RefPtr<Widget> root = reader().widgetFromJsonFile("nested.json");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(engine.log().messages().empty());
    // The tree comes back detached, kept alive by the returned RefPtr until it is added to a
    // parent.
    EXPECT_EQ(root->getParent(), nullptr);

    auto* screen = dynamic_cast<Layout*>(root.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getName(), "screen");
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_EQ(screen->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(screen->getBackGroundColorType(), Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(screen->getBackGroundColorOpacity(), 150);
    EXPECT_EQ(screen->getChildren().size(), 3u);

    auto* box = child<ImageView>(screen, "imgBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPosition(), Vec2(320, 600));
    EXPECT_EQ(box->getContentSize(), Size(400, 300));
    EXPECT_EQ(box->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(box->getLocalZOrder(), 2);
    EXPECT_EQ(box->getColor(), Color3B(255, 0, 0));
    EXPECT_TRUE(box->isFlippedX());
    EXPECT_FALSE(box->isTouchEnabled());
    EXPECT_EQ(box->getImage()->getSpriteFrame(), frame("picture.png"));
    // Without a tag in the file, the widget keeps the node's invalid tag.
    EXPECT_EQ(box->getTag(), Node::kInvalidTag);

    auto* ok = child<Button>(box, "btnOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isTouchEnabled());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(ok->isBright());
    EXPECT_EQ(ok->getContentSize(), Size(120, 60));
    // Disabling the button is how its third image is reached, as the enabled button does not show
    // it.
    ok->setEnabled(false);
    EXPECT_EQ(ok->getShownImage()->getSpriteFrame(), frame("disabled.png"));
    auto* lock = child<ImageView>(ok, "imgLock");
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->isVisible());
    EXPECT_EQ(lock->getOpacity(), 215);

    auto* plain = child<Button>(box, "btnPlain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getTag(), 7);
    EXPECT_EQ(plain->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(plain->getContentSize(), Size(6, 3)) << "no size: the image's";

    auto* back = child<ImageView>(screen, "imgBack");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getLocalZOrder(), -1);
    EXPECT_EQ(back->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(back->getImage(), nullptr);

    auto* scroll = child<ScrollView>(screen, "scrollMain");
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isTouchEnabled());
    EXPECT_TRUE(scroll->isClippingEnabled());
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(640, 1000));
    EXPECT_EQ(scroll->getScrolledDistance(), 0.0f) << "shows the top";
    // The lookup goes through the scroll view, although the row really hangs under the inner
    // container, as the parent check below confirms.
    auto* row = child<Layout>(scroll, "layoutRow");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getParent(), scroll->getInnerContainer());
    EXPECT_TRUE(row->isClippingEnabled());
    EXPECT_TRUE(row->hasBackGroundImage());
    EXPECT_NE(child<Button>(row, "btnRow"), nullptr);

    // Unlike getChildByName, this search goes down through all levels, here into the scroll view's
    // row. It also considers the root itself, and gives null for an unknown name.
    EXPECT_EQ(seekWidgetByName(root, "btnRow"), row->getChildByName("btnRow"));
    EXPECT_EQ(seekWidgetByName(root, "screen"), root.get());
    EXPECT_EQ(seekWidgetByName(root, "nothing"), nullptr);
}

TEST_F(LayoutReaderTest, DrawingOrderFollowsZThenTheFile) {
    RefPtr<Widget> root = readChildren(R"(
        {"kind": "ImageView", "name": "a", "z": 1, "image": {"frame": "normal.png"}},
        {"kind": "ImageView", "name": "b", "image": {"frame": "pressed.png"}},
        {"kind": "ImageView", "name": "c", "z": 1, "image": {"frame": "disabled.png"}},
        {"kind": "ImageView", "name": "d", "z": -1, "image": {"frame": "picture.png"}})");
    ASSERT_NE(root, nullptr);
    std::vector<Rect> drawn;
    for (const TexturedQuad& quad : drawnQuads(*root)) drawn.push_back(quad.source);
    // A quad is recognised by its area in the sheet. The order is d at -1, b at the default 0,
    // then a and c, which share z 1 and so keep their order in the file.
    EXPECT_EQ(drawn, (std::vector<Rect>{frame("picture.png")->getRect(), frame("pressed.png")->getRect(),
                                        frame("normal.png")->getRect(), frame("disabled.png")->getRect()}));
}

TEST_F(LayoutReaderTest, EveryCallBuildsANewIndependentTree) {
    RefPtr<Widget> first = reader().widgetFromJsonFile("nested.json");
    RefPtr<Widget> second = reader().widgetFromJsonFile("nested.json");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    Node* firstBox = first->getChildByName("imgBox");
    Node* secondBox = second->getChildByName("imgBox");
    EXPECT_NE(firstBox, secondBox);
    // Changes to one tree must not show in the other, which they would if widgets were shared
    // between calls.
    firstBox->setVisible(false);
    firstBox->removeAllChildren();
    EXPECT_TRUE(secondBox->isVisible());
    EXPECT_EQ(secondBox->getChildren().size(), 2u);

    // Destroying twice checks that the second call, with no instance left, does no harm. The read
    // afterwards shows that a new instance is made on demand.
    LayoutReader::destroyInstance();
    LayoutReader::destroyInstance();
    LayoutActionManager::destroyInstance();
    LayoutActionManager::destroyInstance();
    EXPECT_NE(reader().widgetFromJsonFile("nested.json"), nullptr);
}

TEST_F(LayoutReaderTest, ADocumentThatCannotBeReadGivesNothing) {
    struct Case {
        const char* name;
        std::string document;
        const char* logged;
    };
    // These flaws concern the document as a whole or its root, so there is nothing to return. The
    // version must be the integer 1: even 1.0 is refused. An unknown kind is fatal here because it
    // is the root's; for a child it costs just that child, as the next test shows.
    const Case cases[] = {
        {"not JSON", R"({"version": 1, "root": )", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"not an object", R"([1, 2])", "top level is not an object"},
        {"no version", R"({"designSize": [640, 1136], "root": {"kind": "Panel"}})", "\"version\""},
        {"another version", R"({"version": 2, "designSize": [640, 1136], "root": {"kind": "Panel"}})", "\"version\""},
        {"a fractional version", R"({"version": 1.0, "designSize": [640, 1136], "root": {"kind": "Panel"}})",
         "\"version\""},
        {"no root", R"({"version": 1, "designSize": [640, 1136]})", "no \"root\""},
        {"a root that is not an object", R"({"version": 1, "designSize": [640, 1136], "root": []})",
         "root: not an object"},
        {"a root without a kind", R"({"version": 1, "designSize": [640, 1136], "root": {"name": "x"}})",
         "root: no kind"},
        {"a root of an unknown kind", R"({"version": 1, "designSize": [640, 1136], "root": {"kind": "Label"}})",
         "root: unknown kind \"Label\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log keeps growing across cases, and an old line would spoil the count.
        engine.log().clear();
        EXPECT_EQ(reader().widgetFromJsonString(c.document, "bad.json"), nullptr);
        const std::vector<std::string> lines = readerLines();
        // The lines below read the first entry, so an empty list must end the test here.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("LayoutReader: bad.json: "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }

    engine.log().clear();
    EXPECT_EQ(reader().widgetFromJsonFile("no_such_layout.json"), nullptr);
    // A missing file has its own message and is not reported as bad JSON.
    EXPECT_EQ(readerLines(), std::vector<std::string>{"LayoutReader: no_such_layout.json: file not found"});
}

// Each case is one flawed child of the root: it logs exactly one line naming the
// widget's path, and the rest loads as the check says.
TEST_F(LayoutReaderTest, AFlawIsLoggedOnceAndTheRestLoads) {
    // The document is complete, the logged text is a part of the expected line, and the check
    // receives the loaded root to look at what is left.
    struct Case {
        const char* name;
        std::string document;
        const char* logged;
        std::function<void(Widget& root)> check;
    };
    const auto noChildren = [](Widget& root) { EXPECT_TRUE(root.getChildren().empty()); };
    // The checks show two kinds of repair. A value of the wrong type is dropped and the default
    // stays: z 1.5 leaves 0, and "yes" leaves the panel visible. A number of the right type but
    // out of range is moved to the nearest limit: colour [-1, 20, 30] becomes (0, 20, 30), size
    // [-5, 10] becomes 0 by 10, and a z too large even for a signed 64-bit integer becomes
    // INT32_MAX. A flawed child is skipped with everything below it, but its siblings load.
    const Case cases[] = {
        {"no designSize", R"({"version": 1, "root": {"kind": "Panel"}})", "\"designSize\"", noChildren},
        {"a child of an unknown kind",
         withChildren(R"({"kind": "Slider", "name": "s"}, {"kind": "Button", "name": "btnNext"})"),
         "root/s: unknown kind \"Slider\": skipped",
         [](Widget& root) {
             // ASSERT leaves just this lambda, which is enough to protect the index on the next
             // line.
             ASSERT_EQ(root.getChildren().size(), 1u);
             EXPECT_EQ(root.getChildren()[0]->getName(), "btnNext");
         }},
        {"a child without a kind", withChildren(R"({"name": "x", "children": [{"kind": "Button"}]})"), "root/x: no kind",
         noChildren},
        {"a child that is not an object", withChildren(R"(3, {"kind": "Button", "name": "b"})"), "root/[0]: not an object",
         [](Widget& root) { EXPECT_EQ(root.getChildren().size(), 1u); }},
        {"a misspelt field", withChildren(R"({"kind": "Button", "name": "b", "sizee": [1, 2]})"), "root/b: unknown field \"sizee\"",
         [](Widget& root) { EXPECT_EQ(root.getChildByName("b")->getContentSize(), Size::ZERO); }},
        {"a field of another kind", withChildren(R"({"kind": "ImageView", "name": "i", "normal": {"frame": "normal.png"}})"),
         "root/i: unknown field \"normal\"", [](Widget& root) { EXPECT_NE(root.getChildByName("i"), nullptr); }},
        {"a fractional z", withChildren(R"({"kind": "Button", "name": "b", "z": 1.5})"), "root/b: \"z\" is not an integer",
         [](Widget& root) { EXPECT_EQ(root.getChildByName("b")->getLocalZOrder(), 0); }},
        {"a short size", withChildren(R"({"kind": "Panel", "name": "p", "size": [1]})"), "\"size\" is not a pair of numbers",
         [](Widget& root) { EXPECT_EQ(root.getChildByName("p")->getContentSize(), Size::ZERO); }},
        {"a text for a boolean", withChildren(R"({"kind": "Panel", "name": "p", "visible": "yes"})"), "\"visible\" is not a boolean",
         [](Widget& root) { EXPECT_TRUE(root.getChildByName("p")->isVisible()); }},
        {"a number for a name", withChildren(R"({"kind": "Panel", "name": 5})"), "\"name\" is not a string",
         [](Widget& root) { EXPECT_EQ(root.getChildren()[0]->getName(), ""); }},
        {"children that are not a list", withChildren(R"({"kind": "Panel", "name": "p", "children": {}})"),
         "root/p: \"children\" is not an array",
         [](Widget& root) { EXPECT_TRUE(root.getChildByName("p")->getChildren().empty()); }},
        {"an opacity above 255", withChildren(R"({"kind": "Panel", "name": "p", "opacity": 300})"), "\"opacity\" is out of range",
         [](Widget& root) { EXPECT_EQ(root.getChildByName("p")->getOpacity(), 255); }},
        {"a negative colour channel", withChildren(R"({"kind": "Panel", "name": "p", "color": [-1, 20, 30]})"),
         "\"color\" is out of range",
         [](Widget& root) { EXPECT_EQ(root.getChildByName("p")->getColor(), Color3B(0, 20, 30)); }},
        {"a huge z", withChildren(R"({"kind": "Panel", "name": "p", "z": 18000000000000000000})"), "\"z\" is out of range",
         [](Widget& root) { EXPECT_EQ(root.getChildByName("p")->getLocalZOrder(), INT32_MAX); }},
        {"a negative size", withChildren(R"({"kind": "Panel", "name": "p", "size": [-5, 10]})"), "\"size\" is negative",
         [](Widget& root) { EXPECT_EQ(root.getChildByName("p")->getContentSize(), Size(0, 10)); }},
        {"an image with both forms",
         withChildren(R"({"kind": "Button", "name": "b", "normal": {"frame": "normal.png"},
             "pressed": {"frame": "pressed.png", "file": "photo.png"}})"),
         "root/b: \"pressed\" is not an image reference",
         [](Widget& root) {
             auto* button = static_cast<Button*>(root.getChildByName("b"));
             // The pressed image was refused and no disabled one was given, so the dulled button
             // still has to show its normal picture.
             button->setBright(false);
             EXPECT_EQ(button->getShownImage()->getSpriteFrame(), frame("normal.png"));
         }},
        {"an image of neither form", withChildren(R"({"kind": "ImageView", "name": "i", "image": {"name": "x.png"}})"),
         "\"image\" is not an image reference",
         [](Widget& root) { EXPECT_EQ(static_cast<ImageView*>(root.getChildByName("i"))->getImage(), nullptr); }},
        {"a background without a colour", withChildren(R"({"kind": "Panel", "name": "p", "background": {"opacity": 5}})"),
         "\"background\" is not an object with a colour",
         [](Widget& root) {
             // Without a colour the whole background is ignored, including its opacity.
             EXPECT_EQ(static_cast<Layout*>(root.getChildByName("p"))->getBackGroundColorType(),
                       Layout::BackGroundColorType::NONE);
         }},
        {"another direction", withChildren(R"({"kind": "ScrollView", "name": "s", "direction": "horizontal"})"),
         "root/s: \"direction\" \"horizontal\" is not supported",
         [](Widget& root) { EXPECT_NE(dynamic_cast<ScrollView*>(root.getChildByName("s")), nullptr); }},
        {"a tag", withChildren(R"({"kind": "Panel", "name": "p", "tag": 0}, {"kind": "Panel", "name": "q", "tag": 1.5})"),
         "root/q: \"tag\" is not an integer",
         [](Widget& root) {
             // The case holds two panels but expects one line: tag 0 counts as no tag and is not
             // reported, while 1.5 is reported and leaves the tag unset.
             EXPECT_EQ(root.getChildByName("p")->getTag(), Node::kInvalidTag);
             EXPECT_EQ(root.getChildByName("q")->getTag(), Node::kInvalidTag);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.log().clear();
        RefPtr<Widget> root = reader().widgetFromJsonString(c.document, "test.json");
        // Unlike the fatal flaws, these must still give a root, which the check dereferences.
        ASSERT_NE(root, nullptr);
        const std::vector<std::string> lines = readerLines();
        // Exactly one line also means that a flaw may not set off further messages about the same
        // widget. The message guards against an empty list because it is built when the count is
        // wrong, which includes zero.
        ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines[0]);
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        c.check(*root);
    }
}

TEST_F(LayoutReaderTest, AnImageThatIsNotFoundIsLoggedWithItsWidget) {
    // Drops whatever was logged before, so that the exact comparison below sees this load alone.
    engine.log().clear();
    RefPtr<Widget> root = readChildren(R"({"kind": "Button", "name": "b", "normal": {"frame": "gone.png"}})");
    ASSERT_NE(root, nullptr);
    // The whole line is compared here: document, widget path, field and image name, which together
    // lead to the place to mend.
    EXPECT_EQ(readerLines(),
              std::vector<std::string>{"LayoutReader: test.json: root/b: \"normal\": image \"gone.png\" not found"});
    // The button itself is kept, with no picture to show.
    EXPECT_EQ(static_cast<Button*>(root->getChildByName("b"))->getShownImage(), nullptr);
}

TEST_F(LayoutReaderTest, NestingIsCapped) {
    std::string deep = R"({"kind": "Panel", "name": "leaf"})";
    // Wraps the text from the inside out. With the leaf and the root that readChildren adds, the
    // document is 202 panels deep, so the test needs a cap below that.
    for (int i = 0; i < 200; ++i) deep = R"({"kind": "Panel", "children": [)" + deep + "]}";
    engine.log().clear();
    RefPtr<Widget> root = readChildren(deep);
    ASSERT_NE(root, nullptr);
    const std::vector<std::string> lines = readerLines();
    // One line for the whole cut: the levels below it are not visited and so not reported one by
    // one.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("nested deeper than"), std::string::npos);
    // The root counts as level 1, so the cap includes it. The walk follows first children, which
    // is enough as no panel here has more than one child.
    int depth = 1;
    for (Node* node = root; !node->getChildren().empty(); node = node->getChildren()[0]) ++depth;
    EXPECT_EQ(depth, LayoutBuilder::kMaxDepth);
}

// The game's own layouts, with every sprite sheet of the game loaded first.
TEST_F(LayoutReaderTest, EveryLayoutOfTheGameLoadsWithoutALogLine) {
    // An absolute path fixed at build time, so the test does not depend on the directory it is run
    // from.
    const std::filesystem::path assets = std::filesystem::path(PROJECT_SOURCE_DIR) / "assets";
    // Replaces the search paths, so the names taken relative to assets below resolve in the game's
    // own files.
    engine.engine().getFileUtils().setSearchPaths({assets.string()});
    std::vector<std::string> layouts;
    // The order of directory iteration is unspecified, so layouts are just collected here while
    // sheets are registered. Reading a layout at once could come before its sheet and log its
    // images as not found.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "uilayout")) {
        const std::string relative = std::filesystem::relative(entry.path(), assets).string();
        if (entry.path().extension() == ".plist") {
            ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(relative));
        } else if (entry.path().extension() == ".json") {
            layouts.push_back(relative);
        }
    }
    // Guards against a scan that finds too little and would pass without testing anything. The
    // number has to be changed when a layout is added or removed.
    EXPECT_EQ(layouts.size(), 24u);
    // Loading the sheets is not under test, so anything it logged is discarded.
    engine.log().clear();
    for (const std::string& layout : layouts) {
        SCOPED_TRACE(layout);
        EXPECT_NE(reader().widgetFromJsonFile(layout), nullptr);
    }
    // Takes in the whole log, not just the reader's lines, so a complaint from any other part of
    // the engine fails the test too. Comparing with an empty list makes the failure print the
    // messages.
    EXPECT_EQ(engine.log().messages(), std::vector<std::string>{});
}

}  // namespace
}  // namespace eng::test
