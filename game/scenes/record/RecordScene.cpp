// The record screen's list: the layout, its four blocks at their heights, the block
// headings, the replay rows, and the two buttons of the first block.
//
// The heights are those of a 1136-high window with the banner under the tab bar; a
// shorter window, or the banner's space given back after the ads were removed, moves
// every block and row down by the difference and shortens the list by as much.

#include "game/scenes/record/RecordScene.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/event/NotificationCenter.h"
#include "engine/gfx/Label.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/ChildWidget.h"
#include "game/common/NotificationNames.h"
#include "game/common/SceneFactory.h"
#include "game/common/Settings.h"
#include "game/platform/LobiInterface.h"

namespace {

constexpr const char* kListLayout = "uilayout/Class.json";
constexpr const char* kReplayRowLayout = "uilayout/ClassLine.json";

constexpr int kConfirmSound = 21;

// The record screen's layout in the scene.
constexpr int kListZ = 5;
constexpr int kListTag = 1004;

// A block heading's label, in the block's "heading" widget.
constexpr int kHeadingLabelSize = 23;
constexpr float kHeadingLabelY = 55;
constexpr int kHeadingLabelZ = 2;
constexpr int kHeadingLabelTag = 2007;

constexpr float kDesignHeight = 1136;
// The two buttons of the first block stand this far apart around the centre.
constexpr float kButtonGap = 100;

// The blocks, top down, and the heights of their bottom edges in the list.
struct Block {
    const char* layout;
    const char* headingKey;
    float y;
    eng::RefPtr<eng::ui::Widget> RecordScene::*member;
};
constexpr Block kBlocks[] = {
    {"uilayout/RecordShare.json", "record/heading01", 2052, &RecordScene::recordShare},
    {"uilayout/RecordEnemy.json", "record/heading02", 1712, &RecordScene::recordEnemy},
    {"uilayout/RecordComplete.json", "record/heading03", 1432, &RecordScene::recordComplete},
    {"uilayout/RecordStatus.json", "record/heading04", 962, &RecordScene::recordStatus},
};

// The replay rows below the blocks: the first row's height, the row pitch, and the
// rows' slot in the list.
constexpr int kReplayRows = 4;
constexpr float kFirstReplayRowY = 772;
constexpr float kReplayRowHeight = 193;
constexpr int kReplayRowZ = 1;
constexpr int kReplayRowTagBase = 5000;

// The list's height above the replay rows, and its width.
constexpr float kListHeightAboveRows = 1600;
constexpr float kListWidth = 640;

}  // namespace

eng::RefPtr<eng::Scene> RecordScene::createScene() { return createSceneHolding<RecordScene>(); }

eng::RefPtr<RecordScene> RecordScene::create() { return eng::createWithInit<RecordScene>(); }

RecordScene::RecordScene() {
    eng::NotificationCenter* center = eng::NotificationCenter::getInstance();
    center->addObserver(this, notice::kUpdateStatus, [this](eng::Ref* sender) { updateStatusLabel(sender); });
    center->addObserver(this, notice::kUpdateHighestStatus,
                        [this](eng::Ref* sender) { updateHighestStatusLabel(sender); });
    center->addObserver(this, notice::kUpdateLostStatus, [this](eng::Ref* sender) { updateLostStatusLabel(sender); });
    center->addObserver(this, notice::kUpdateAttackStatus,
                        [this](eng::Ref* sender) { updateAttackStatusLabel(sender); });
}

bool RecordScene::init() {
    if (!Common::init()) return false;
    createTabBar(kTabRecord);

    // The banner's space that the tab bar gave back after the ads were removed.
    const int bannerSpace = keyValueStore->getBoolForKey(SaveData::kAdDelete, false)
                                ? keyValueStore->getIntegerForKey(SaveData::kBannerHeight, 0)
                                : 0;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    const float shift = (kDesignHeight - window.height) - static_cast<float>(bannerSpace);

    recordLayout = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(kListLayout);
    if (!recordLayout) return true;
    positionFillDefference(recordLayout);
    scrollMain = childWidget<eng::ui::ScrollView>(childWidget(recordLayout.get(), "bg"), "scrollMain");

    for (const Block& block : kBlocks) {
        this->*block.member = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(block.layout);
    }
    layoutComplete = childWidget(recordComplete.get(), "layoutComplete");
    layoutStatus = childWidget(recordStatus.get(), "layoutStatus");
    addChild(recordLayout, kListZ, kListTag);

    btnNewGame = childWidget<eng::ui::Button>(recordShare.get(), "btnNewGame");
    if (btnNewGame) {
        btnNewGame->setAnchorPoint(eng::Vec2(1, 1));
        btnNewGame->setPositionX(window.width / 2 - kButtonGap / 2);
    }
    rankingButton = childWidget<eng::ui::Button>(recordShare.get(), "btnRanking");
    if (rankingButton) {
        rankingButton->setAnchorPoint(eng::Vec2(0, 1));
        rankingButton->setPositionX(window.width / 2 + kButtonGap / 2);
    }

    setHeadingLabel();
    setEnemyLabel();
    setCompleteLabel();
    setStatusLabel();

    if (!scrollMain) return true;
    for (const Block& block : kBlocks) {
        eng::ui::Widget* root = (this->*block.member).get();
        if (root == nullptr) continue;
        root->setPosition(eng::Vec2(0, block.y + shift));
        scrollMain->addChild(root);
    }
    for (int row = 0; row < kReplayRows; ++row) {
        eng::RefPtr<eng::ui::Widget> line = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(kReplayRowLayout);
        if (!line) continue;
        line->setPosition(eng::Vec2(0, kFirstReplayRowY - kReplayRowHeight * static_cast<float>(row) + shift));
        scrollMain->addChild(line, kReplayRowZ, kReplayRowTagBase + row);
        setBtnEvent(row);
    }

    const int listHeight =
        static_cast<int>(kListHeightAboveRows + shift) + kReplayRows * static_cast<int>(kReplayRowHeight);
    scrollMain->setInnerContainerSize(eng::Size(kListWidth, static_cast<float>(listHeight)));
    eng::log("shopLine:%d", listHeight);
    return true;
}

void RecordScene::setHeadingLabel() {
    for (const Block& block : kBlocks) {
        eng::ui::Widget* heading = childWidget((this->*block.member).get(), "heading");
        if (heading == nullptr) continue;
        const float width = heading->getContentSize().width;
        addTextLabel(
            heading, Settings::getText(settings, block.headingKey),
            {kHeadingLabelSize, eng::Vec2(0.5f, 0.5f), eng::TextHAlignment::CENTER, eng::Color3B::BLACK, width},
            eng::Vec2(width / 2, kHeadingLabelY), kHeadingLabelZ, kHeadingLabelTag);
    }
}

void RecordScene::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();
    if (btnNewGame) {
        // The offer stands once the ending has been reached in this run.
        if (keyValueStore->getBoolForKey(SaveData::kReincarnationPossible, false)) {
            setTapHandler(btnNewGame, [this] { onNewGameTouched(); });
        } else {
            btnNewGame->setEnabled(false);
            btnNewGame->setColor(eng::Color3B(100, 100, 100));
        }
    }
    setTapHandler(rankingButton, [this] { onRecordRankingTouched(); });
}

void RecordScene::onNewGameTouched() {
    createDialog(kDialogReincarnation, Settings::getText(settings, "dialog/reincarnation"));
}

void RecordScene::onRecordRankingTouched() {
    LobiInterface::sendRanking();
    LobiInterface::presentRanking();
}

eng::Label* RecordScene::addTextLabel(eng::Node* parent, const std::string& text, const LabelStyle& style,
                                      const eng::Vec2& position, int z, int tag) {
    if (parent == nullptr) return nullptr;
    eng::RefPtr<eng::Label> label = createWithFont(text, kFontFile, style.size);
    if (!label) return nullptr;
    label->setAnchorPoint(style.anchor);
    label->setPosition(position);
    label->setAlignment(style.alignment);
    label->setColor(style.color);
    setLabelWidth(*label, style.width);
    if (style.lineHeight > 0) label->setLineHeight(style.lineHeight);
    parent->addChild(label, z, tag);
    return label.get();
}

void RecordScene::setTapHandler(eng::ui::Button* button, std::function<void()> handler) {
    if (button == nullptr) return;
    button->addTouchEventListener([handler = std::move(handler)](eng::Ref*, eng::ui::TouchEventType type) {
        if (type != eng::ui::TouchEventType::ENDED) return;
        Sounds::playSE(kConfirmSound);
        handler();
    });
}
