#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/ScrollView.h"
#include "game/common/Common.h"
#include "game/common/Settings.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/SettingsEdit.h"
#include "tools/screencheck/PictureFit.h"
#include "tools/screencheck/PictureSampler.h"
#include "tools/screencheck/ScreenStates.h"
#include "tools/screencheck/TextFit.h"

namespace screencheck {
namespace {

const eng::Rect kDesignArea(0, 0, 640, 1136);

// A texture of one colour, `alpha` opaque, with `opaque` (texture pixels, from the
// top-left corner) fully opaque in it.
eng::RefPtr<eng::Texture> flatTexture(int width, int height, uint8_t alpha, eng::Rect opaque = eng::Rect()) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &pixels[static_cast<size_t>(y * width + x) * 4];
            p[0] = 200, p[1] = 80, p[2] = 60;
            p[3] = opaque.containsPoint(eng::Vec2(x + 0.5f, y + 0.5f)) ? 255 : alpha;
        }
    }
    return eng::Texture::createWithImage(eng::Image(width, height, std::move(pixels)));
}

// A panel of 400 x 300 at (100, 400) on a root the size of the design area, with
// labels of the game's font and flat pictures in it.
struct Stage {
    Stage() {
        h.boot();
        root = eng::Node::create();
        root->setContentSize(kDesignArea.size);
        panel = eng::Node::create();
        panel->setName("panel");
        panel->setContentSize(eng::Size(400, 300));
        panel->setPosition(100, 400);
        root->addChild(panel);
    }

    // A label of `text` at 25 (as the dialogs draw them) centred at `position` of the
    // panel; `width` on the screen when given; multi-line when given a line height.
    eng::Label* add(const std::string& name, const std::string& text, eng::Vec2 position, float width = 0,
                    bool multiLine = false) {
        eng::RefPtr<eng::Label> label = Common::createWithFont(text, Common::kFontFile, 25);
        label->setName(name);
        label->setAlignment(eng::TextHAlignment::CENTER);
        if (width > 0) Common::setLabelWidth(*label, width);
        if (multiLine) label->setLineHeight(static_cast<float>(Common::getLineHeight(25)));
        label->setPosition(position);
        panel->addChild(label);
        return label.get();
    }

    // A picture of one colour, `alpha` opaque, shown as the frame `frame`, centred at
    // `position` of `parent` (the panel when null); `opacity` is the node's own.
    eng::Sprite* picture(const std::string& name, const std::string& frame, eng::Size size, eng::Vec2 position,
                         uint8_t alpha = 255, eng::Node* parent = nullptr, uint8_t opacity = 255) {
        eng::RefPtr<eng::SpriteFrame> picture = eng::SpriteFrame::create(
            flatTexture(static_cast<int>(size.width), static_cast<int>(size.height), alpha).get(),
            eng::Rect(eng::Vec2::ZERO, size));
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(picture.get(), frame);
        eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrame(picture.get());
        sprite->setName(name);
        sprite->setPosition(position);
        sprite->setOpacity(opacity);
        (parent != nullptr ? parent : panel.get())->addChild(sprite);
        return sprite.get();
    }

    std::vector<std::string> found() {
        std::vector<std::string> lines;
        for (const Problem& problem : checkTexts(*root, kDesignArea)) lines.push_back(describe(problem));
        for (const Problem& problem : checkPictures(*root, painted)) lines.push_back(describe(problem));
        return lines;
    }

    game::test::GameHarness h;
    eng::RefPtr<eng::Node> root;
    eng::RefPtr<eng::Node> panel;
    PaintedTextList painted;
};

// A 200 x 60 button picture at (200, 150) of the panel with "開放" painted across its
// middle (x 40-160, y 15-45 of the frame).
eng::Sprite* captionedButton(Stage& s) {
    s.painted.add("button.png", {"開放", eng::Rect(40, 15, 120, 30)});
    return s.picture("button", "button.png", eng::Size(200, 60), {200, 150});
}

bool anyStartsWith(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(start); });
}

TEST(TextFit, EachCheckCatchesItsSeededFaultByName) {
    struct Case {
        const char* fault;
        std::function<void(Stage&)> seed;
        const char* reported;  // the start of the line that names it
    };
    const Case cases[] = {
        {"a price wider than its panel", [](Stage& s) { s.add("price", "必要：9,223,372,036,854,775,807匹", {200, 150}); },
         "outside panel/price \"必要：9,223,372,036,854,775,807匹\": leaves its parent"},
        {"a label past the design area",
         [](Stage& s) {
             s.panel->setPosition(400, 400);
             s.add("caption", "所持数：3", {300, 150});
         },
         "outside panel/caption \"所持数：3\": leaves the design area"},
        {"two captions at one place",
         [](Stage& s) {
             s.add("boost", "2倍ブースト", {200, 150});
             s.add("stock", "所持数：3", {200, 160});
         },
         "overlap panel/boost \"2倍ブースト\": lies over panel/stock"},
        {"a number broken at the box edge",
         [](Stage& s) { s.add("text", "9,223,372,036,854,775,807匹", {200, 150}, 150, true); },
         "bad-break panel/text"},
        {"a date that wraps", [](Stage& s) { s.add("date", "12/31 23:59", {200, 150}, 80); },
         "wrapped panel/date \"12/31 23:59\": wraps into 2 lines"},
        {"a picture over a name",
         [](Stage& s) {
             s.add("name", "ひよこ火鳥", {200, 150});
             s.picture("picture", "picture.png", eng::Size(80, 80), {200, 110});
         },
         "covered panel/name \"ひよこ火鳥\": covered by panel/picture (picture.png)"},
        {"a price on a button's painted caption",
         [](Stage& s) {
             captionedButton(s);
             s.add("price", "20", {200, 150});
         },
         "over-painted-text panel/price \"20\": lies over \"開放\" painted in panel/button (button.png)"},
        {"an icon over part of a caption",
         [](Stage& s) {
             eng::Sprite* button = captionedButton(s);
             s.picture("icon", "icon.png", eng::Size(40, 40), {60, 30}, 255, button);
         },
         "painted-text-shows panel/button \"開放\": is partly covered by panel/button/icon (icon.png)"},
        {"a sign with its own text over a caption that shows through",
         [](Stage& s) {
             eng::Sprite* button = captionedButton(s);
             s.painted.add("sign.png", {"SOLD OUT", eng::Rect(20, 10, 160, 40)});
             s.picture("sign", "sign.png", eng::Size(200, 60), {100, 30}, 255, button, 230);
         },
         "painted-text-shows panel/button \"開放\": shows under \"SOLD OUT\" painted in panel/button/sign"},
    };
    for (const Case& c : cases) {
        Stage stage;
        c.seed(stage);
        const std::vector<std::string> lines = stage.found();
        EXPECT_TRUE(anyStartsWith(lines, c.reported)) << c.fault << "\n" << testing::PrintToString(lines);
    }
}

TEST(TextFit, TextsAndPicturesThatFitRaiseNothing) {
    // One game at a time: each stage boots its own.
    {
        Stage stage;
        // A two-line text broken where Japanese text may break, a price and a count line
        // beside each other, and a heading; every one inside the panel.
        stage.add("text", "扉を開けて中へ進もう！", {200, 230}, 200, true);
        stage.add("price", "必要：1,234匹", {100, 100});
        stage.add("count", "いま4個", {300, 100});
        stage.add("heading", "なかまの成長", {200, 40}, 400);
        // Hidden and transparent labels are not looked at.
        stage.add("hidden", "必要：9,223,372,036,854,775,807匹", {200, 150})->setVisible(false);
        stage.add("faded", "必要：9,223,372,036,854,775,807匹", {200, 150})->setOpacity(0);
        // A picture under a label, and one above the labels but beside their letters.
        stage.picture("backdrop", "backdrop.png", eng::Size(120, 40), {100, 100})->setLocalZOrder(-1);
        stage.picture("beside", "beside.png", eng::Size(40, 40), {220, 100});
        // A veil that dims a painted caption evenly.
        eng::Sprite* button = captionedButton(stage);
        stage.picture("veil", "veil.png", eng::Size(200, 60), {100, 30}, 255, button, 190);
        EXPECT_EQ(stage.found(), std::vector<std::string>{});
    }

    {
        // An opaque lock on a button hides its caption whole, and a label may lie on the lock.
        Stage locked;
        locked.picture("lock", "lock.png", eng::Size(200, 60), {100, 30}, 255, captionedButton(locked));
        locked.add("price", "20", {200, 150});
        EXPECT_EQ(locked.found(), std::vector<std::string>{});
    }
}

TEST(TextFit, AListMayRunPastTheDesignAreaButNotPastItsSides) {
    Stage stage;
    eng::RefPtr<eng::ui::ScrollView> list = eng::ui::ScrollView::create();
    list->setName("list");
    list->setContentSize(eng::Size(640, 300));
    stage.root->addChild(list);
    eng::RefPtr<eng::Node> row = eng::Node::create();
    row->setName("row");
    row->setContentSize(eng::Size(640, 100));
    row->setPosition(0, 1200);  // below the fold, above the top of the design area
    list->addChild(row);
    eng::RefPtr<eng::Label> label = Common::createWithFont("コレクション", Common::kFontFile, 25);
    label->setName("caption");
    label->setPosition(320, 50);
    row->addChild(label);
    EXPECT_EQ(stage.found(), std::vector<std::string>{});

    label->setPositionX(635);
    EXPECT_TRUE(anyStartsWith(stage.found(), "outside list/row/caption \"コレクション\": leaves its parent"))
        << testing::PrintToString(stage.found());
}

TEST(ScreenCheck, AnOverlongDownloadedTextIsLaidOutInFullAndNamedWithItsScreen) {
    std::string tooLong;
    // A line a sentence: far more lines than the dialog holds, even once cut.
    for (int sentence = 0; sentence < 60; ++sentence) tooLong += "仲間をよぼう！\n";
    game::test::GameHarness files;
    files.writeServerSettings(
        [&](eng::ValueMap& tree) { game::test::setSetting(tree, "tutorial/dialog_text1", eng::Value(tooLong)); });
    ScreenCheckOptions options;
    options.serverSettings = files.writablePath() + "settings_server.plist";
    options.only = "tutorial: dialog 1";
    const std::vector<StateReport> reports = checkScreens(options);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].screen, "tutorial");
    EXPECT_EQ(reports[0].state, "dialog 1");
    const auto& problems = reports[0].problems;
    // The text as the game puts it on the label: cut to what a dialog text's buffer holds.
    const std::string shown = Settings::cutText(tooLong);
    ASSERT_LT(shown.size(), tooLong.size());
    const auto named = std::find_if(problems.begin(), problems.end(), [&](const Problem& problem) {
        return problem.kind == ProblemKind::Outside && problem.text == shown;
    });
    ASSERT_NE(named, problems.end()) << problems.size() << (problems.empty() ? "" : describe(problems.front()));
    EXPECT_NE(named->path.find("imgDialog"), std::string::npos) << named->path;
}

}  // namespace
}  // namespace screencheck
