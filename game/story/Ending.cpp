#include "game/story/Ending.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/SceneFactory.h"
#include "game/common/Settings.h"
#include "game/scenes/home/MainScene.h"
#include "game/scenes/record/RecordScene.h"
#include "game/story/StoryPage.h"

namespace {

constexpr const char* kLayout = "uilayout/Ending.json";
constexpr const char* kScript = "ending/scenario";
constexpr int kStoryMusic = 3;
constexpr int kTouchPriority = -100;

// Where the ending was started from (GameManager's endingOrigin).
constexpr int kFromBoss = 1;
constexpr int kFromRecord = 4;
constexpr float kLeavingFadeSeconds = 2.0f;

void replaceSceneThroughBlack(eng::RefPtr<eng::Scene> next) {
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kLeavingFadeSeconds, next));
}

}  // namespace

eng::RefPtr<eng::Scene> Ending::createScene() { return createSceneHolding<Ending>(); }

eng::RefPtr<Ending> Ending::create() { return eng::createWithInit<Ending>(); }

// The music starts at construction, while the script waits for the end of the entry transition.
Ending::Ending() { Sounds::playBgm(kStoryMusic, true); }

bool Ending::init() { return Common::init(); }

// The script starts even when the layout or its text panel is not found; the text steps then test
// layoutText and draw nothing.
void Ending::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();
    storyLayout = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayout);
    if (storyLayout) {
        positionFillDefference(storyLayout);
        eng::Node* bg = storyBackground();
        layoutText = bg ? dynamic_cast<eng::ui::Widget*>(bg->getChildByName("layoutText")) : nullptr;
        if (!bg || !layoutText) eng::log("ending: %s has no bg/layoutText, the pages are not shown", kLayout);
        addChild(storyLayout);
    }
    startScenario();
}

void Ending::onExit() { Common::onExit(); }

eng::Node* Ending::storyBackground() const { return storyLayout ? storyLayout->getChildByName("bg") : nullptr; }

void Ending::startScenario() {
    scenarioScript = Settings::getMap(settings, kScript);
    scenarioLineIndex = 1;
    updateScenario();
    addTouchEvent(0);
}

void Ending::updateScenario() {
    const eng::Value* found = Settings::find(scenarioScript, std::to_string(scenarioLineIndex));
    if (!found) eng::log("ending: the script has no line %d", scenarioLineIndex);
    const bool isLine = found && found->getType() == eng::Value::Type::Map;
    const eng::ValueMap line = isLine ? found->asValueMap() : eng::ValueMap();

    // The key's presence is what counts, not its value. Clearing comes before "content", so a line
    // with both types its paragraph on an empty page.
    if (Settings::find(line, "remove") && layoutText) layoutText->removeAllChildren();
    const eng::Value* content = Settings::find(line, "content");
    if (content) {
        scenarioText = content->asString();
        showText();
    }
    if (const eng::Value* name = Settings::find(line, "show")) {
        storypage::fadeInPicture(storyBackground(), name->asString());
    }
    if (const eng::Value* name = Settings::find(line, "hide")) {
        storypage::fadeOutPicture(storyBackground(), name->asString());
    }
    if (Settings::find(line, "end")) {
        // Removed before leaving, so taps during the two-second fade cannot run further lines or
        // start a second scene change.
        removeTouchEvent();
        leaveEnding();
    }
    // A line with a paragraph moves on when the paragraph is complete.
    if (!content) ++scenarioLineIndex;
}

// Only the boss route changes the save data, and it flushes before the next scene is created;
// coming from the record just returns there.
void Ending::leaveEnding() {
    GameManager& manager = *GameManager::getInstance();
    switch (manager.endingOrigin) {
        case kFromBoss:
            keyValueStore->setBoolForKey(SaveData::kBossBattle, false);
            keyValueStore->setBoolForKey(SaveData::kReincarnationPossible, true);
            keyValueStore->setBoolForKey(SaveData::kShowEnding, true);
            keyValueStore->flush();
            manager.returnedFromEnding = true;
            manager.sceneId = kSceneHome;
            replaceSceneThroughBlack(MainScene::createScene());
            break;
        case kFromRecord:
            manager.sceneId = kSceneRecord;
            replaceSceneThroughBlack(RecordScene::createScene());
            break;
        default:
            // Nowhere to go back to: the scene stays, without its listener.
            break;
    }
}

// The flag is set before the panel test on purpose of flow: without a panel the next tap goes to
// showTextAll, which finishes the paragraph, so the script still advances. The text returned by
// typeParagraph replaces scenarioText and is what showTextAll later draws.
void Ending::showText() {
    typingFlag = true;
    if (!layoutText) return;
    scenarioText = storypage::typeParagraph(*layoutText, scenarioText,
                                            [this](eng::Sprite* letter, int index, eng::Label* label) {
                                                revealEndingLetter(letter, index, label);
                                            });
}

void Ending::revealEndingLetter(eng::Sprite* letter, int index, eng::Label* label) {
    letter->setVisible(true);
    letter->setColor(eng::Color3B::BLACK);
    // The index counts from 0: with a string length of 10, the letter at index 9 ends the
    // paragraph.
    if (index + 1 >= label->getStringLength()) finishParagraph();
}

void Ending::showTextAll() {
    if (layoutText) storypage::showWholePage(*layoutText, scenarioText);
    finishParagraph();
}

// Each call moves the script one line on, so a paragraph should reach this once, either from its
// last letter or from a tap.
void Ending::finishParagraph() {
    typingFlag = false;
    ++scenarioLineIndex;
}

void Ending::addTouchEvent(float) {
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelled(touch, event); };
    storyTouchListener = listener;
    // The scene owns the listener, so it is never called once the scene is gone.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, kTouchPriority,
                                                                                          this);
}

void Ending::removeTouchEvent() {
    if (storyTouchListener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(storyTouchListener);
}

// Returning true claims the touch, which onTouchEnded needs in order to be called.
bool Ending::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void Ending::onTouchMoved(eng::Touch*, eng::Event*) {}

void Ending::onTouchEnded(eng::Touch*, eng::Event*) {
    if (typingFlag) {
        showTextAll();
    } else {
        updateScenario();
    }
}

void Ending::onTouchCancelled(eng::Touch*, eng::Event*) {}
