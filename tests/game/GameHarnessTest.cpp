// The game harness itself: paths find the widgets a test names and taps reach them.

#include "tests/game/support/GameHarness.h"

#include <gtest/gtest.h>

#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "game/common/Common.h"

namespace {

TEST(GameHarness, TapsTheWidgetAPathNamesAtAnyDepth) {
    game::test::GameHarness h;
    h.boot();
    EXPECT_EQ(h.runningSceneClass(), "SplashScene");
    auto dialog = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile("uilayout/DialogNormal.json");
    ASSERT_NE(dialog, nullptr);
    dialog->setName("dialog");
    Common::positionFillDefference(dialog);
    h.runningLayer()->addChild(dialog);

    struct Case {
        const char* path;
        bool found;
    };
    const Case cases[] = {
        {"dialog/imgDialog/btnClose", true},
        {"**/btnClose", true},
        {"dialog/**/btnClose", true},
        {"dialog/btnClose", false},  // not a direct child of the root
        {"**/btnNothing", false},
    };
    for (const Case& c : cases) {
        eng::Node* node = h.find(c.path);
        EXPECT_EQ(node != nullptr, c.found) << c.path;
        // tap() must report a path that matches nothing by returning false.
        if (!node) {
            EXPECT_FALSE(h.tap(c.path)) << c.path;
            continue;
        }
        auto* button = dynamic_cast<eng::ui::Widget*>(node);
        ASSERT_NE(button, nullptr) << c.path;
        // Counted anew for each path, so the tap must end on the button exactly once; a tap caught
        // by something else would leave it at 0.
        int ended = 0;
        button->addTouchEventListener([&](eng::Ref*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::ENDED) ++ended;
        });
        EXPECT_TRUE(h.tap(c.path)) << c.path;
        EXPECT_EQ(ended, 1) << c.path;
    }
}

}  // namespace
