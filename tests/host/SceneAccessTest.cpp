// What the headless runner sees of a scene and how it touches it: the printed tree,
// and taps as a player makes them, scrolling a scroll view first.

#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/core/NodePath.h"
#include "hosts/headless/NodeTree.h"
#include "hosts/headless/PlayerTouch.h"
#include "tests/engine/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace eng::test {
namespace {

// Describes and touches one small scene built from real widgets. The tree tests compare the text
// of describeTree and describeNode. The touch tests send presses through the engine's event
// dispatcher with PlayerTouch, which steps the engine through the callback it is given, and then
// read the result from the list's scrolled distance and from the events recorded for each row.
// Each test gets a new scene with the list at the top, already stepped once by SetUp.
const std::string kGfxFixtures = std::string(TEST_FIXTURES_DIR) + "/gfx/";

// A panel holding a list that scrolls: bg > list (a 200 x 300 scroll view at (100, 100)
// over content 1200 high) > rows row0..row9 (buttons 180 x 100, row0 at the top), and
// beside the list a title label and the picture "picture.png".
class SceneAccessTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        engine.engine().getFileUtils().addSearchPath(kGfxFixtures);
        bg = placed(ui::Layout::create(), Vec2::ZERO, Size(640, 1136));
        bg->setName("bg");
        scene->addChild(bg);

        list = placed(ui::ScrollView::create(), Vec2(100, 100), Size(200, 300));
        list->setName("list");
        list->setInnerContainerSize(Size(200, 1200));
        bg->addChild(list);
        for (int i = 0; i < 10; ++i) {
            // Content y grows upwards: row0 starts at 1200 - 120 = 1080 and row9 at 0, with a gap
            // of 20 between rows. With 1200 of content in a view 300 high there are 900 to scroll.
            auto row = placed(ui::Button::create("normal.png", "pressed.png", "", ui::TextureResType::PLIST),
                              Vec2(10, 1200 - 120.0f * (i + 1)), Size(180, 100));
            row->setName("row" + std::to_string(i));
            row->setTag(100 + i);
            recordTouches(*row, rowTouches[i]);
            list->addChild(row);
        }

        // The title's values are picked up again by the tree test: quotes that must be escaped, a
        // fraction longer than two decimals, and an opacity and a z unlike those of the other
        // nodes.
        title = Label::createWithBMFont("tiny.fnt", "Hi \"you\"");
        title->setName("title");
        title->setPosition(Vec2(320.5f, 1000.125f));
        title->setOpacity(128);
        bg->addChild(title, 3);

        auto picture = ui::ImageView::create("picture.png", ui::TextureResType::PLIST);
        picture->setName("picture");
        picture->setVisible(false);
        bg->addChild(picture);
        engine.step();
    }

    PlayerTouch player() {
        return PlayerTouch(engine.eventDispatcher(), [this] { engine.step(); });
    }

    RefPtr<ui::Layout> bg;
    RefPtr<ui::ScrollView> list;
    RefPtr<Label> title;
    TouchEvents rowTouches[10];
};

TEST_F(SceneAccessTest, TheTreeShowsEachNodesKindGeometryLookFrameAndText) {
    const std::vector<std::string> lines = describeTree(*bg);
    // The panel, the list, ten rows, the title and the picture make 14; a node that a widget made
    // for itself would raise the count if it were listed.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "Layout bg tag=-1 z=0 pos=0,0 size=640,1136 visible=1 opacity=255");
    EXPECT_EQ(lines[1], "  ScrollView list tag=-1 z=0 pos=100,100 size=200,300 visible=1 opacity=255");
    EXPECT_EQ(lines[2], "    Button row0 tag=100 z=0 pos=10,1080 size=180,100 visible=1 opacity=255 frame=normal.png");
    EXPECT_EQ(lines[11], "    Button row9 tag=109 z=0 pos=10,0 size=180,100 visible=1 opacity=255 frame=normal.png");
    // The label's size depends on the font, so it is copied from describeNode, with + 5 stepping
    // over "size=". The title comes before the picture though its z is 3 against 0: the lines keep
    // the order in which the nodes were added.
    EXPECT_EQ(lines[12], "  Label title tag=-1 z=3 pos=320.5,1000.13 size=" +
                             describeNode(*title).substr(describeNode(*title).find("size=") + 5));
    EXPECT_NE(lines[12].find(" visible=1 opacity=128 text=\"Hi \\\"you\\\"\""), std::string::npos) << lines[12];
    EXPECT_EQ(lines[13], "  ImageView picture tag=-1 z=0 pos=0,0 size=4,4 visible=0 opacity=255 frame=picture.png");
}

TEST_F(SceneAccessTest, ThePictureOfAFileIsNamedByItsPathInTheAssets) {
    auto sprite = Sprite::create("tiny.png");
    ASSERT_TRUE(sprite);
    sprite->setName("loose");
    EXPECT_NE(describeNode(*sprite).find(" frame=tiny.png"), std::string::npos) << describeNode(*sprite);
    auto blank = Sprite::create();
    EXPECT_EQ(describeNode(*blank).find("frame="), std::string::npos);
}

TEST_F(SceneAccessTest, ATapOnAWidgetInTheMiddleOfTheViewNeedsNoScrolling) {
    PlayerTouch touch = player();
    Node* row = findNodeByPath(scene.get(), "**/row1");  // centre at 220, in the middle of 100..400
    ASSERT_TRUE(touch.reveal(*row));
    EXPECT_EQ(list->getScrolledDistance(), 0);
    EXPECT_TRUE(rowTouches[0].empty() && rowTouches[1].empty()) << "no drag";
    touch.tap(PlayerTouch::centreOf(*row));
    EXPECT_EQ(rowTouches[1], (TouchEvents{"BEGAN", "ENDED"}));
}

TEST_F(SceneAccessTest, AWidgetAtTheEndOfTheContentIsTappedWhereItShows) {
    PlayerTouch touch = player();
    Node* row = findNodeByPath(scene.get(), "**/row0");  // near the top edge, and the view is at the top
    // With the list already at its top the row cannot be pulled down to the middle; reveal still
    // succeeds, since the row can be touched where it is.
    ASSERT_TRUE(touch.reveal(*row));
    EXPECT_EQ(list->getScrolledDistance(), 0);
    rowTouches[0].clear();
    touch.tap(PlayerTouch::centreOf(*row));
    EXPECT_EQ(rowTouches[0], (TouchEvents{"BEGAN", "ENDED"}));
}

TEST_F(SceneAccessTest, AWidgetScrolledOutOfSightIsDraggedIntoSightFirst) {
    PlayerTouch touch = player();
    Node* row = findNodeByPath(scene.get(), "**/row8");
    ASSERT_TRUE(touch.reveal(*row));
    const float y = PlayerTouch::centreOf(*row).y;
    // The view spans 100 to 400; a quarter of its height, 75, is kept off at each end, which gives
    // 175 to 325.
    EXPECT_GE(y, 175) << "in the middle half of the view, clear of bars over its edges";
    EXPECT_LE(y, 325);
    EXPECT_GT(list->getScrolledDistance(), 0);
    for (const TouchEvents& events : rowTouches) {
        for (const std::string& event : events) EXPECT_NE(event, "ENDED") << "a drag taps nothing";
    }

    rowTouches[8].clear();
    touch.tap(PlayerTouch::centreOf(*row));
    EXPECT_EQ(rowTouches[8], (TouchEvents{"BEGAN", "ENDED"}));

    // And back up to the second row.
    Node* second = findNodeByPath(scene.get(), "**/row1");
    ASSERT_TRUE(touch.reveal(*second));
    const float back = PlayerTouch::centreOf(*second).y;
    EXPECT_TRUE(back >= 175 && back <= 325) << back;
    touch.tap(PlayerTouch::centreOf(*second));
    EXPECT_EQ(rowTouches[1].back(), "ENDED");
}

TEST_F(SceneAccessTest, ADragPressesMovesAFrameAtATimeAndReleasesAtItsEnd) {
    int frames = 0;
    PlayerTouch touch(engine.eventDispatcher(), [&] {
        ++frames;
        engine.step();
    });
    // From row 1 (centre at 220) a finger lifted 150 higher, in 30 moves.
    touch.drag(Vec2(200, 220), Vec2(200, 370), 30);
    EXPECT_EQ(frames, 32) << "the press, thirty moves, the release";
    // The list follows the finger one to one: 370 - 220 = 150. Its scrolling also takes the touch
    // away from the pressed row, which therefore ends in CANCELED.
    EXPECT_EQ(list->getScrolledDistance(), 150);
    ASSERT_GE(rowTouches[1].size(), 2u);
    EXPECT_EQ(rowTouches[1].front(), "BEGAN");
    EXPECT_EQ(rowTouches[1].back(), "CANCELED") << "a drag taps nothing";

    frames = 0;
    // Zero moves count as one, so press, move and release make 3 frames, and the same 150 the
    // other way brings the list back to 0.
    touch.drag(Vec2(200, 370), Vec2(200, 220), 0);
    EXPECT_EQ(frames, 3) << "at least one move";
    EXPECT_EQ(list->getScrolledDistance(), 0);
}

TEST_F(SceneAccessTest, AWidgetBeyondTheScrollRangeCannotBeRevealed) {
    // The content runs from 0 to 1200, so no scroll position shows a button at -500; reveal has to
    // give up and report it rather than keep dragging.
    auto stray = placed(ui::Button::create("normal.png", "", "", ui::TextureResType::PLIST), Vec2(10, -500),
                        Size(180, 100));
    list->addChild(stray);
    EXPECT_FALSE(player().reveal(*stray));
}

}  // namespace
}  // namespace eng::test
