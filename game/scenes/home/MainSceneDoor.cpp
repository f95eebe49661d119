// The door tap, the game's central action: the production value of the current
// production level goes to the spendable, total and tap-made counts, the tap is
// counted (driving the tutorial's 15th tap and the class tab's badge), a "+gain"
// label rises from the door and one more walker leaves it. And the ranking button.

#include <algorithm>

#include "engine/action/CallFunc.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/gfx/Label.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/NodeSlots.h"
#include "game/common/ProductionRules.h"
#include "game/common/Settings.h"
#include "game/platform/LobiInterface.h"
#include "game/scenes/home/HomeSlots.h"
#include "game/scenes/home/MainScene.h"

namespace {

constexpr int kDoorTapSound = 26;
constexpr int kConfirmSound = 21;

// Taps count from the tutorial step that points at the door.
constexpr int kTutorialStepDoor = 3;
// The tap that ends the tutorial's door step, the step it leads to and its dialog.
constexpr int64_t kTutorialTapGoal = 15;
constexpr int kTutorialStepAfterTaps = 4;
constexpr int kTutorialTapsDialog = 3;

// The production items whose unlock tap counts badge the class tab.
constexpr int kBadgedProductionItems[] = {2, 3, 4};

constexpr int kTapLabelFontSize = 30;
constexpr float kTapLabelStartY = 80.0f;
constexpr float kTapLabelRise = 80.0f;
constexpr float kTapLabelSeconds = 3.0f;

// Adds `gain` to the count text under `key`, saturating at the 64-bit limits.
void addToCount(eng::KeyValueStore& store, const char* key, int64_t gain) {
    SaveData::setCountFromInteger(store, key, SaveData::saturatingAdd(SaveData::getCountIntegerPart(store, key), gain));
}

}  // namespace

void MainScene::onDoorTouched(eng::ui::TouchEventType type) {
    // Every phase of a touch on the door shows the top of the screen, a drag included.
    if (scrollMain != nullptr) scrollMain->jumpToTop();
    if (type != eng::ui::TouchEventType::ENDED) return;
    const bool tutorialEnd = keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false);
    if (!tutorialEnd && keyValueStore->getIntegerForKey(SaveData::kTutorialProgress, 0) < kTutorialStepDoor) return;

    Sounds::playSE(kDoorTapSound);
    const int level = ProductionRules::levelEntry(keyValueStore->getIntegerForKey(SaveData::kFecundityLevel, 1));
    // A tap never takes from the counts, whatever the value says.
    const int64_t gain =
        std::max<int64_t>(0, Settings::getInt64(settings, "production/" + std::to_string(level) + "/value"));
    addToCount(*keyValueStore, SaveData::kCurrentCount, gain);
    addToCount(*keyValueStore, SaveData::kTapFecundityCount, gain);
    addToCount(*keyValueStore, SaveData::kTotalCount, gain);
    const int64_t taps = SaveData::saturatingAdd(SaveData::getCountIntegerPart(*keyValueStore, SaveData::kTapCount), 1);
    SaveData::setCountFromInteger(*keyValueStore, SaveData::kTapCount, taps);
    keyValueStore->flush();

    if (taps == kTutorialTapGoal && !tutorialEnd) {
        keyValueStore->setIntegerForKey(SaveData::kTutorialProgress, kTutorialStepAfterTaps);
        keyValueStore->flush();
        createTutorialDialog(kTutorialTapsDialog);
        imgSquare->removeChildByTag(slots::kTutorialArrow.tag);
    }
    for (const int item : kBadgedProductionItems) {
        if (taps == Settings::getInt(settings, "production/" + std::to_string(item) + "/unlock")) {
            addBatch(kTabClass);
            break;
        }
    }
    floatTapLabel(gain);
    addSquareAnimation();
}

void MainScene::floatTapLabel(long long gain) {
    eng::RefPtr<eng::Label> label = createWithFont("+" + numberFormat(gain, ""), kFontFile, kTapLabelFontSize);
    if (label == nullptr) return;
    label->setAlignment(eng::TextHAlignment::CENTER);
    label->setColor(eng::Color3B::WHITE);
    label->setPosition(btnDoor->getContentSize().width * 0.5f + 10, kTapLabelStartY);
    btnDoor->addChild(label.get(), home::kTapLabel.z, home::kTapLabel.tag);
    label->runAction(eng::FadeOut::create(kTapLabelSeconds));
    eng::Label* rising = label.get();
    label->runAction(eng::Sequence::create(eng::MoveBy::create(kTapLabelSeconds, eng::Vec2(0, kTapLabelRise)),
                                           eng::CallFunc::create([this, rising] { removeTapLabel(rising); })));
}

void MainScene::removeTapLabel(eng::Node* label) { btnDoor->removeChild(label); }

void MainScene::onRankingTouched(eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    Sounds::playSE(kConfirmSound);
    LobiInterface::sendRanking();
    LobiInterface::presentRanking();
}
