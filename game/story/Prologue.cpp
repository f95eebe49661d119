#include "game/story/Prologue.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "game/app/Sounds.h"
#include "game/common/ChildWidget.h"
#include "game/common/SceneFactory.h"
#include "game/common/Settings.h"
#include "game/story/StoryPage.h"

namespace {

constexpr const char* kLayout = "uilayout/Prologue.json";
constexpr int kStoryMusic = 3;
constexpr int kPrologueGroup = 0;
constexpr int kPrologueNumber = 5;

}  // namespace

eng::RefPtr<eng::Scene> Prologue::createScene() { return createSceneHolding<Prologue>(); }

eng::RefPtr<Prologue> Prologue::create() { return eng::createWithInit<Prologue>(); }

// The music starts only once the base is set up; a failed base init leaves the scene silent and
// makes creation fail.
bool Prologue::init() {
    if (!Common::init()) return false;
    Sounds::playBgm(kStoryMusic, true);
    return true;
}

// The scenario starts even when the layout cannot be loaded; the page player's methods therefore
// check layoutText and storyLayout before they use them.
void Prologue::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();
    storyLayout = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayout);
    if (storyLayout) {
        positionFillDefference(storyLayout);
        layoutText = childWidget(childWidget(storyLayout, "bg"), "layoutText");
        addChild(storyLayout, 0);
    }
    scenarioStart(kPrologueGroup, kPrologueNumber);
}

void Prologue::onExit() { Common::onExit(); }

// Looked up afresh for each picture. A null result is fine for the storypage fades, which log the
// missing picture and do nothing.
eng::Node* Prologue::storyBackground() const { return storyLayout ? storyLayout->getChildByName("bg") : nullptr; }

void Prologue::startScenario() {
    scenarioScript = Settings::getMap(settings, "prologue/scenario");
    // Script keys are the decimal strings "1", "2" and so on, so the index counts from 1, not 0.
    scenarioLineIndex = 1;
    updateScenario();
    addTouchEvent(0);
}

void Prologue::updateScenario() {
    const eng::ValueMap line = Settings::getMap(scenarioScript, std::to_string(scenarioLineIndex));
    // Clearing comes before the text, so a line with both "remove" and "content" starts a new page
    // instead of adding to the old one.
    if (Settings::find(line, "remove") && layoutText) layoutText->removeAllChildren();
    const eng::Value* content = Settings::find(line, "content");
    if (content != nullptr) {
        scenarioText = content->asString();
        showText();
    }
    // One line can fade in two pictures at the same time, but fade out only one.
    for (const char* fadeIn : {"show", "show2"}) {
        if (const eng::Value* name = Settings::find(line, fadeIn)) storypage::fadeInPicture(storyBackground(), name->asString());
    }
    if (const eng::Value* name = Settings::find(line, "hide")) storypage::fadeOutPicture(storyBackground(), name->asString());
    if (Settings::find(line, "end")) {
        // The page player stops hearing taps before the scenario player takes over, so one tap
        // cannot drive both.
        removeTouchEvent();
        scenarioStart(kPrologueGroup, kPrologueNumber);
    }
    // A line with text moves on when its text is complete.
    if (content == nullptr) ++scenarioLineIndex;
}

void Prologue::showText() {
    // Set before the panel is checked: without a panel no letter ever arrives to end the typing,
    // and the next tap gets past the line through showTextAll.
    typingFlag = true;
    if (!layoutText) return;
    // Keeping the joined text is what lets showTextAll redraw everything: with "A" on the page and
    // "B" in the script, scenarioText becomes "A", two line breaks, then "B".
    scenarioText = storypage::typeParagraph(*layoutText, scenarioText,
                                            [this](eng::Sprite* letter, int index, eng::Label* label) {
                                                revealPageLetter(letter, index, label);
                                            });
}

void Prologue::revealPageLetter(eng::Sprite* letter, int index, eng::Label* label) {
    letter->setVisible(true);
    letter->setColor(eng::Color3B::BLACK);
    // The index counts over the whole page, earlier paragraphs included. On a page of 12 letters
    // the call with index 11 is the last, as 11 + 1 reaches 12.
    if (index + 1 >= label->getStringLength()) {
        typingFlag = false;
        ++scenarioLineIndex;
    }
}

// Replacing the label cancels the letters still waiting, so revealPageLetter cannot move the index
// on a second time for the same line.
void Prologue::showTextAll() {
    if (layoutText) storypage::showWholePage(*layoutText, scenarioText);
    typingFlag = false;
    ++scenarioLineIndex;
}

void Prologue::addTouchEvent(float) {
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener = eng::EventListenerTouchOneByOne::create();
    // Touches are left unswallowed, so other listeners still receive them.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBeganPro(touch, event); };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMovedPro(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEndedPro(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelledPro(touch, event); };
    // Only the latest listener is remembered, and removeTouchEvent can take away no other; remove
    // the current one before adding another.
    storyTouchListener = listener;
    // The scene owns the listener, so it is never called once the scene is gone.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -100, this);
}

void Prologue::removeTouchEvent() {
    if (storyTouchListener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(storyTouchListener);
}

// Claims each touch, which is needed for its end to be reported. The handlers have names of their
// own, so the inherited touch methods stay as they are for the scenario player.
bool Prologue::onTouchBeganPro(eng::Touch*, eng::Event*) { return true; }

void Prologue::onTouchMovedPro(eng::Touch*, eng::Event*) {}

void Prologue::onTouchEndedPro(eng::Touch*, eng::Event*) {
    if (typingFlag) {
        showTextAll();
    } else {
        updateScenario();
    }
}

void Prologue::onTouchCancelledPro(eng::Touch*, eng::Event*) {}
