// The life gauge, the tap button and the tap's blow of the home screen's foes.

#include "game/scenes/home/CourtyardFoe.h"

#include "engine/gfx/ProgressTimer.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "game/app/Sounds.h"
#include "game/common/Raid.h"

namespace {

constexpr char kGaugeFrameFrame[] = "lifegauge_waku.png";
constexpr char kGaugeFrame[] = "lifegauge.png";
constexpr float kFullLife = 100;

}  // namespace

namespace foe {

eng::RefPtr<eng::ProgressTimer> addLifeGauge(eng::Node* foe, const eng::Vec2& framePosition) {
    eng::RefPtr<eng::Sprite> gaugeFrame = eng::Sprite::createWithSpriteFrameName(kGaugeFrameFrame);
    gaugeFrame->setAnchorPoint(eng::Vec2(0.5f, 0));
    gaugeFrame->setPosition(framePosition);
    foe->addChild(gaugeFrame.get());

    // The gauge is a child of its frame and the frame a child of the foe, so both move with the
    // foe; the caller keeps the returned gauge for strike().
    eng::RefPtr<eng::ProgressTimer> gauge =
        eng::ProgressTimer::create(eng::Sprite::createWithSpriteFrameName(kGaugeFrame).get());
    gauge->setType(eng::ProgressTimer::Type::BAR);
    // Only the width follows the percentage, and the midpoint at x 0 pins the left edge.
    gauge->setBarChangeRate(eng::Vec2(1, 0));
    gauge->setMidpoint(eng::Vec2(0, 0));
    gauge->setPercentage(kFullLife);
    gauge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Positions are local to the frame, so half its size is its centre.
    const eng::Size frameSize = gaugeFrame->getContentSize();
    gauge->setPosition(eng::Vec2(frameSize.width * 0.5f, frameSize.height * 0.5f));
    gaugeFrame->addChild(gauge.get());
    return gauge;
}

void addTapButton(eng::Node* foe, const char* frame, eng::ui::Widget::TouchEventListener onTouch) {
    eng::RefPtr<eng::ui::Button> button = eng::ui::Button::create(frame, frame, frame, eng::ui::TextureResType::PLIST);
    button->setAnchorPoint(eng::Vec2(0, 0));
    // Opacity hides the button's picture while the button itself stays in place for touches.
    button->setOpacity(0);
    button->addTouchEventListener(std::move(onTouch));
    foe->addChild(button.get());
}

bool strike(eng::ProgressTimer& gauge, int step) {
    Sounds::playSE(raid::kHitEffect);
    gauge.setPercentage(gauge.getPercentage() - static_cast<float>(step));
    // The test is "at or below zero" because a blow can overshoot: a gauge at 10 struck with step
    // 30 counts as empty whether the timer keeps -20 or stops at 0.
    return gauge.getPercentage() <= 0;
}

}  // namespace foe
