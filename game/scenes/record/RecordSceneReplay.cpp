// The replay grid at the foot of the record screen: four rows of four buttons, the
// sixteen slots from which the player watches the story again. Slots 1 to 11 replay
// the release scenario of their class once it is released in this run or after any
// reincarnation; slot 13 the prologue; slot 14 the ending once it has been seen;
// slots 12, 15 and 16 hold nothing. A slot not yet open keeps the layout's look.

#include <string>

#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/ChildWidget.h"
#include "game/scenes/record/RecordScene.h"
#include "game/story/Ending.h"
#include "game/story/Prologue.h"

namespace {

constexpr int kButtonsPerRow = 4;
constexpr int kReplayRowTagBase = 5000;

constexpr int kLastClassSlot = 11;
constexpr int kPrologueSlot = 13;
constexpr int kEndingSlot = 14;

// A class's release scenario is number 1 of the class's group.
constexpr int kReleaseScenario = 1;

// The icon and the badge of an open class slot.
constexpr int kIconZ = 1;
constexpr int kIconTag = 2014;
constexpr int kBadgeZ = 1;
constexpr int kBadgeTag = 2015;

constexpr float kStoryFadeSeconds = 1.5f;

// An open class slot: the box picture, with the class's level-1 icon in the middle
// and the badge in the top-right corner.
void drawClassSlot(eng::ui::Button* button, int classNumber) {
    button->removeAllChildren();
    const eng::Size size = button->getContentSize();
    eng::RefPtr<eng::Sprite> icon =
        eng::Sprite::createWithSpriteFrameName(eng::formatString("%02d_lv%d_on_icon.png", classNumber, 1));
    if (icon) {
        icon->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        icon->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        button->addChild(icon, kIconZ, kIconTag);
    }
    if (eng::RefPtr<eng::Sprite> badge = eng::Sprite::createWithSpriteFrameName("ok_batch.png")) {
        badge->setAnchorPoint(eng::Vec2(1, 1));
        badge->setPosition(eng::Vec2(size.width, size.height));
        button->addChild(badge, kBadgeZ, kBadgeTag);
    }
    button->loadTextureNormal("box_on.png", eng::ui::TextureResType::PLIST);
}

// The prologue's or the ending's slot: its own picture and nothing on it.
void drawStorySlot(eng::ui::Button* button, const char* picture) {
    button->removeAllChildren();
    button->loadTextureNormal(picture, eng::ui::TextureResType::PLIST);
}

}  // namespace

void RecordScene::setBtnEvent(int row) {
    if (!scrollMain) return;
    eng::Node* line = scrollMain->getChildByTag(kReplayRowTagBase + row);
    eng::ui::Widget* buttons = childWidget(line, "layoutClass");
    const bool reincarnated = keyValueStore->getIntegerForKey(SaveData::kReincarnation, 0) > 0;
    for (int column = 1; column <= kButtonsPerRow; ++column) {
        const int slot = kButtonsPerRow * row + column;
        auto* button = childWidget<eng::ui::Button>(buttons, eng::formatString("btnClass%02d", column).c_str());
        if (button == nullptr) continue;
        if (slot <= kLastClassSlot) {
            // A class not yet open keeps the layout's locked look.
            if (!reincarnated && keyValueStore->getIntegerForKey(SaveData::classCountKey(slot), 0) <= 0) continue;
            drawClassSlot(button, slot);
            setTapHandler(button, [this, slot] { onReplayClassTouched(slot, kReleaseScenario); });
        } else if (slot == kPrologueSlot) {
            drawStorySlot(button, "prologue_icon.png");
            setTapHandler(button, [this] { onReplayPrologueTouched(); });
        } else if (slot == kEndingSlot) {
            if (!keyValueStore->getBoolForKey(SaveData::kShowEnding, false)) continue;
            drawStorySlot(button, "ending_icon.png");
            setTapHandler(button, [this] { onReplayEndingTouched(); });
        } else {
            button->setVisible(false);
        }
    }
}

void RecordScene::onReplayClassTouched(int group, int number) {
    // The scenario plays over this screen, which stays when it ends.
    scenarioStart(group, number);
}

void RecordScene::onReplayPrologueTouched() {
    // The prologue has been seen, so its end comes back to this screen.
    GameManager::getInstance()->sceneId = kSceneStory;
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kStoryFadeSeconds, Prologue::createScene()));
}

void RecordScene::onReplayEndingTouched() {
    // Seen from here, the ending comes back to this screen and stores nothing.
    GameManager* manager = GameManager::getInstance();
    manager->endingOrigin = kSceneRecord;
    manager->sceneId = kSceneStory;
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kStoryFadeSeconds, Ending::createScene()));
}
