#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/gfx/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/common/Common.h"
#include "game/common/Settings.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/SettingsEdit.h"
#include "tools/screencheck/ScreenStates.h"
#include "tools/screencheck/TextFit.h"

namespace screencheck {
namespace {

const eng::Rect kDesignArea(0, 0, 640, 1136);

// A panel of 400 x 300 at (100, 400) on a root the size of the design area, with
// labels of the game's font in it.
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

    std::vector<std::string> found() {
        std::vector<std::string> lines;
        for (const Problem& problem : checkTexts(*root, kDesignArea)) lines.push_back(describe(problem));
        return lines;
    }

    game::test::GameHarness h;
    eng::RefPtr<eng::Node> root;
    eng::RefPtr<eng::Node> panel;
};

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
    };
    for (const Case& c : cases) {
        Stage stage;
        c.seed(stage);
        const std::vector<std::string> lines = stage.found();
        EXPECT_TRUE(anyStartsWith(lines, c.reported)) << c.fault << "\n" << testing::PrintToString(lines);
    }
}

TEST(TextFit, TextsThatFitRaiseNothing) {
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
    EXPECT_EQ(stage.found(), std::vector<std::string>{});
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
