// The mascot's speech balloon on the home screen: a short line from the settings,
// for one of the player's classes or for any class, over the mascot right of the
// door, gone after 4 s.
//
// The lines are balloon/<c>/<r> of the settings: c is a class number "1" to "11", or
// "0" for lines that fit any class; r is a line number "0" to "4", any of which may
// be absent. Nothing on the screen decides when the mascot speaks; showBalloon is
// ready for a timer or a tap to start it.

#include <algorithm>
#include <optional>
#include <string>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/GameClock.h"
#include "game/app/SaveData.h"
#include "game/common/Settings.h"
#include "game/scenes/home/HomeNames.h"
#include "game/scenes/home/MainScene.h"

namespace {

constexpr char kBalloonFrame[] = "fukidashi.png";

// Class draws give 0 (any class) to 11; line draws give the line numbers 0 to 4.
constexpr uint32_t kClassDrawSpan = home::kClassCount + 1;
constexpr int kAnyClass = 0;
constexpr uint32_t kLineDrawSpan = 5;
// Lines that miss all five numbers would keep the line draw going for ever; after
// this many misses the balloon takes its first line instead.
constexpr int kMostLineDraws = 64;

constexpr int kLabelSize = 15;
constexpr float kLabelRaise = 4;
constexpr float kBalloonSeconds = 4.0f;

// The class the mascot talks about: 0 (any class) or an owned class, drawn until one
// comes up (0 always ends the draw).
int drawBalloonClass(eng::KeyValueStore& store) {
    for (;;) {
        const int classNumber = static_cast<int>(GameClock::random() % kClassDrawSpan);
        if (classNumber == kAnyClass || store.getIntegerForKey(SaveData::classCountKey(classNumber), 0) >= 1) {
            return classNumber;
        }
    }
}

// A line of `lines`, drawn by number until a number that `lines` holds comes up;
// after kMostLineDraws misses, the line of the lowest key. None when `lines` is empty.
std::optional<std::string> drawBalloonLine(const eng::ValueMap& lines) {
    if (lines.empty()) return std::nullopt;
    for (int draw = 0; draw < kMostLineDraws; ++draw) {
        const auto line = lines.find(std::to_string(GameClock::random() % kLineDrawSpan));
        if (line != lines.end()) return Settings::cutText(line->second.asString());
    }
    const auto first = std::min_element(lines.begin(), lines.end(),
                                        [](const auto& a, const auto& b) { return a.first < b.first; });
    return Settings::cutText(first->second.asString());
}

}  // namespace

void MainScene::showBalloon(float) {
    const int classNumber = drawBalloonClass(*keyValueStore);
    const std::optional<std::string> text =
        drawBalloonLine(Settings::getMap(settings, "balloon/" + std::to_string(classNumber)));
    if (!text) {
        eng::log("balloon/%d: no line to say", classNumber);
        return;
    }

    // On top of the mascot's centre.
    eng::RefPtr<eng::Sprite> balloon =
        eng::Sprite::createWithSpriteFrame(classesSheet->getSpriteFrameByName(kBalloonFrame));
    balloon->setAnchorPoint(eng::Vec2(0.5f, 0));
    const eng::Size mascot = mainChara->getContentSize();
    balloon->setPosition(eng::Vec2(mascot.width * 0.5f, mascot.height));
    mainChara->addChild(balloon.get());

    const eng::Size size = balloon->getContentSize();
    eng::RefPtr<eng::Label> label = createWithFont(*text, kFontFile, kLabelSize);
    label->setAlignment(eng::TextHAlignment::CENTER);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f + kLabelRaise));
    setLabelWidth(*label, size.width);
    label->setColor(eng::Color3B::BLACK);
    balloon->addChild(label.get());

    runAction(eng::Sequence::create(eng::DelayTime::create(kBalloonSeconds),
                                    eng::CallFunc::create([this] { balloonGone(); }))
                  .get());
}

void MainScene::balloonGone() { mainChara->removeAllChildren(); }
