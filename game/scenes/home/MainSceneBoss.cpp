// The boss battle on the home screen's courtyard.
//
// Once every class level is released the boss stands in the middle of the courtyard
// with a full life gauge; the first time it appears it introduces itself in a
// scenario. Each tap takes a fixed share of its life, set by common/BOSS_LIFE (the
// taps it takes); when the gauge is empty the boss is hidden and its defeat scenario
// leads to the ending. It neither walks nor attacks, and raids go on around it. Its
// damage is not kept: the next build of the screen shows it at full life.

#include <algorithm>

#include "engine/gfx/ProgressTimer.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/app/SaveData.h"
#include "game/common/Settings.h"
#include "game/scenes/home/CourtyardFoe.h"
#include "game/scenes/home/HomeSlots.h"
#include "game/scenes/home/MainScene.h"
#include "game/scenes/home/WalkArea.h"

namespace {

constexpr char kBossFrame[] = "boss.png";

// The boss stands this far below the courtyard's middle, its gauge this far above it.
constexpr float kBelowMiddle = 100;
constexpr float kGaugeAboveBoss = 10;

// The scenarios of group 100: the boss's introduction and its defeat.
constexpr int kBossScenarioGroup = 100;
constexpr int kIntroductionScenario = 0;
constexpr int kDefeatScenario = 1;

// The taps the boss takes: common/BOSS_LIFE, kept within 1..100 so that every tap
// takes at least 1 percent and the step never divides by zero.
constexpr int kFewestTaps = 1;
constexpr int kMostTaps = 100;

}  // namespace

void MainScene::showBossChara() {
    const eng::Size courtyard = imgSquare->getContentSize();
    const eng::Vec2 spot(courtyard.width * 0.5f, courtyard.height * 0.5f - kBelowMiddle);

    eng::RefPtr<eng::Sprite> boss = eng::Sprite::createWithSpriteFrameName(kBossFrame);
    boss->setAnchorPoint(eng::Vec2(0.5f, 0));
    boss->setPosition(spot);
    // The courtyard's depth rule, taken at the boss's own (unrounded) height.
    boss->setScale(static_cast<float>((kCourtyardArea.scaleOriginY - spot.y) * kCourtyardArea.scalePerUnit + 1.0));
    const eng::Size size = boss->getContentSize();
    bossLifeGauge = foe::addLifeGauge(boss.get(), eng::Vec2(size.width * 0.5f, size.height + kGaugeAboveBoss));
    foe::addTapButton(boss.get(), kBossFrame,
                      [this](eng::Ref* sender, eng::ui::TouchEventType type) { onBossTouched(sender, type); });
    imgSquare->addChild(boss.get(), static_cast<int>(static_cast<float>(kCourtyardArea.zBase) - spot.y),
                        home::kBossTag);

    if (!keyValueStore->getBoolForKey(SaveData::kTalkBoss, false)) {
        scenarioStart(kBossScenarioGroup, kIntroductionScenario);
    }
}

void MainScene::onBossTouched(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    const int taps = std::clamp(Settings::getInt(settings, "common/BOSS_LIFE"), kFewestTaps, kMostTaps);
    if (!foe::strike(*bossLifeGauge, 100 / taps)) return;

    // Beaten: the boss stays in the scene, hidden, until the defeat scenario leaves it.
    static_cast<eng::ui::Button*>(sender)->setEnabled(false);
    imgSquare->getChildByTag(home::kBossTag)->setVisible(false);
    scenarioStart(kBossScenarioGroup, kDefeatScenario);
}
