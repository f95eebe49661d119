// The tutorial's numbered dialogs, the steps their OK buttons take, and the looping
// arrow that points at what the player should tap next.
//
// The progress is "tutorial_progress" (0 to 7) until "tutorial_end" closes the
// tutorial; the OK buttons take these steps:
//   1  progress 2 and the arrow on the courtyard, pointing at the first class;
//   3  dialog 4, half a second later;
//   4  progress 5, the arrow on the class tab, which is enabled; the release is over;
//   5  the tutorial's bonus added to the counts, every tab enabled, the run's
//      screenshot and the analytics event;
// the others (2, 10) only close their dialog. The screens take the steps in between.

#include <string>

#include <algorithm>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/ChildWidget.h"
#include "game/common/Common.h"
#include "game/common/NodeSlots.h"
#include "game/common/Settings.h"
#include "game/platform/GoogleAnalytics.h"

namespace {

constexpr const char* kDialogLayout = "uilayout/DialogTutorial.json";
constexpr const char* kArrowSheet = "uilayout/animation/ArrowAnimation0.plist";
constexpr const char* kArrowArmatureFile = "uilayout/animation/ArrowAnimation.ExportJson";
constexpr const char* kArrowArmature = "ArrowAnimation";

constexpr int kCloseEffect = 22;

// The dialog's text: size, margin inside the panel, and its top edge above the
// panel's centre, by dialog.
constexpr int kTextSize = 25;
constexpr float kTextMargin = 20.0f;
float textRaise(int number) {
    switch (number) {
        case 2: return 15.0f;
        case 10: return 210.0f;
        default: return 120.0f;
    }
}

// Dialog 2 shows the first door item above its text.
constexpr int kDoorPictureDialog = 2;
constexpr const char* kDoorPicture = "upitem01_on.png";
constexpr float kDoorPictureRaise = 20.0f;

constexpr float kNextDialogDelay = 0.5f;
constexpr float kScreenshotDelay = 0.5f;

// Where the steps put the arrow: turned to point down, at the first class's button
// on the courtyard, and at the class tab on the tab bar.
constexpr float kArrowDown = 180.0f;
const eng::Vec2 kFirstClassArrow{588, -15};
const eng::Vec2 kClassTabArrow{195, 170};

constexpr int kProgressAfterDialog1 = 2;
constexpr int kProgressAfterDialog4 = 5;

void addArrow(Common& scene, eng::Node* parent, const eng::Vec2& position) {
    if (parent == nullptr) return;
    eng::RefPtr<eng::Node> arrow = scene.getArrowAnimation(kArrowDown);
    if (!arrow) return;
    arrow->setPosition(position);
    parent->addChild(arrow, slots::kTutorialArrow.z, slots::kTutorialArrow.tag);
}

// The tutorial's bonus on a count: its integer part (any fraction dropped) plus the bonus.
void addBonus(eng::KeyValueStore& store, const char* key, int bonus) {
    SaveData::setCountFromInteger(store, key, SaveData::saturatingAdd(SaveData::getCountIntegerPart(store, key), bonus));
}

}  // namespace

void Common::createTutorialDialog(int number) {
    eng::RefPtr<eng::ui::Widget> root = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(kDialogLayout);
    if (!root) return;
    dialogRoot = root;
    positionFillDefference(root);
    imgDialog = childWidget(root, "imgDialog");
    btnOk = childWidget<eng::ui::Button>(imgDialog, "btnOk");

    if (imgDialog) {
        const eng::Size panel = imgDialog->getContentSize();
        const std::string text = Settings::getText(settings, "tutorial/dialog_text" + std::to_string(number));
        if (eng::RefPtr<eng::Label> label = createWithFont(text, kFontFile, kTextSize)) {
            setLabelWidth(*label, panel.width - kTextMargin);
            label->setAlignment(eng::TextHAlignment::CENTER);
            label->setColor(eng::Color3B::BLACK);
            label->setLineHeight(static_cast<float>(getLineHeight(kTextSize)));
            label->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
            label->setPosition(panel.width / 2, panel.height / 2 + textRaise(number));
            imgDialog->addChild(label);
        }
        if (number == kDoorPictureDialog) {
            if (eng::RefPtr<eng::Sprite> picture = eng::Sprite::createWithSpriteFrameName(kDoorPicture)) {
                picture->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
                picture->setPosition(panel.width / 2, panel.height / 2 + kDoorPictureRaise);
                imgDialog->addChild(picture, slots::kDialogPicture.z, slots::kDialogPicture.tag);
            }
        }
    }
    if (btnOk) {
        btnOk->addTouchEventListener([this, number](eng::Ref* sender, eng::ui::TouchEventType type) {
            if (type != eng::ui::TouchEventType::ENDED) return;
            Sounds::playSE(kCloseEffect);
            // Disabled at once, so a second tap during the fade takes no second step.
            static_cast<eng::ui::Button*>(sender)->setEnabled(false);
            hideDialog();
            runTutorialStep(number);
        });
    }
    addChild(root, slots::kDialogRoot.z, slots::kDialogRoot.tag);
    showDialog();
}

void Common::runTutorialStep(int number) {
    switch (number) {
        case 1:
            keyValueStore->setIntegerForKey(SaveData::kTutorialProgress, kProgressAfterDialog1);
            keyValueStore->flush();
            addArrow(*this, imgSquare, kFirstClassArrow);
            break;
        case 3:
            runAction(eng::Sequence::create(eng::DelayTime::create(kNextDialogDelay),
                                            eng::CallFunc::create([this] { createTutorialDialog(4); })));
            break;
        case 4:
            keyValueStore->setIntegerForKey(SaveData::kTutorialProgress, kProgressAfterDialog4);
            keyValueStore->flush();
            addArrow(*this, footerRoot, kClassTabArrow);
            releasingClass = 0;
            if (btnChara) btnChara->setEnabled(true);
            break;
        case 5: {
            // A bonus never takes from the counts, whatever the setting says.
            const int bonus = std::max(0, Settings::getInt(settings, "common/TUTORIAL_BONUS"));
            addBonus(*keyValueStore, SaveData::kCurrentCount, bonus);
            addBonus(*keyValueStore, SaveData::kTotalCount, bonus);
            keyValueStore->flush();
            for (eng::ui::Button* tab : {btnHome.get(), btnChara.get(), btnShop.get(), btnRecord.get()}) {
                if (tab) tab->setEnabled(true);
            }
            scheduleOnce("saveScreenShot", [this](float dt) { saveScreenShot(dt); }, kScreenshotDelay);
            ext::GoogleAnalytics::trackEvent("RESULT", "END", "チュートリアル", 0);
            break;
        }
        default:
            break;
    }
}

eng::RefPtr<eng::Node> Common::getArrowAnimation(float rotation) {
    // Both files are added on every call; adding them again changes nothing.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kArrowSheet);
    eng::armature::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArrowArmatureFile);
    eng::RefPtr<eng::armature::Armature> arrow = eng::armature::Armature::create(kArrowArmature);
    if (!arrow) return nullptr;
    arrow->getAnimation()->playWithIndex(0);
    arrow->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    arrow->setRotation(rotation);
    return arrow;
}
