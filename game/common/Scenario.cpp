// The scenario player: a script of lines from the settings, shown over the running
// scene with a typewriter reveal, advanced by taps; and what follows a scenario's
// end (the tutorial's steps, the prologue's hand-over, the boss's talk and defeat).
//
// A script is scenario/<group>/<number> of the settings: lines "1", "2", ... whose
// commands run in a fixed order (see updateScenario). The stand images, the name
// frame, the text box and the background are children of the layout
// "uilayout/ScenarioLayer.json"; a stand image that a script names and the layout
// lacks is skipped with a log line.

#include <cstdint>
#include <string>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/ChildWidget.h"
#include "game/common/Common.h"
#include "game/common/NodeSlots.h"
#include "game/common/Settings.h"
#include "game/common/Typewriter.h"
#include "game/scenes/home/MainScene.h"
#include "game/scenes/record/RecordScene.h"
#include "game/story/Ending.h"

namespace {

// scenarioStart loads this anew for each scenario, so changes made to the stand images of one run
// do not carry over to the next.
constexpr const char* kScenarioLayout = "uilayout/ScenarioLayer.json";
constexpr const char* kBackgroundImage = "imgBackground";

// Ids for Sounds::playBgm: scenarioStart switches to the scenario music, and scenarioEnd returns
// to the main music before it decides what follows.
constexpr int kMainMusic = 1;
constexpr int kScenarioMusic = 2;

// The window height the layout is drawn for; any other raises the name frame and
// the text box by kTextRaise.
constexpr float kLayoutHeight = 1136.0f;
// Added to the y position, which grows upwards. The test is for a height of exactly 1136, so lower
// and higher windows get the same raise.
constexpr float kTextRaise = 120.0f;

// Used for the layer's fade in at the start and its fade out after the last tap.
constexpr float kLayerFadeSeconds = 0.3f;
constexpr float kStandFadeSeconds = 0.6f;

// The text box's label and the speaker's name.
constexpr int kTextSize = 24;
constexpr int kSpeakerSize = 25;
const eng::Vec2 kTextInset{20, 40};  // from the text box's top-left corner
// Measured from the name frame's bottom-left corner, unlike kTextInset, whose y is subtracted from
// the box's height.
const eng::Vec2 kSpeakerPosition{20, 15};

// The stand images' colours and their local z-orders in front and behind.
constexpr eng::Color3B kGreyedOut{150, 150, 150};
// Only the order of the two matters between the stands: the speaking side at 2 is drawn over the
// greyed side at 1.
constexpr int kStandInFront = 2;
constexpr int kStandBehind = 1;

// The "actionId" of a character map.
constexpr int kStandFadeIn = 1;
constexpr int kStandFadeOut = 2;
// Hides the side's current image and shows the new one at once, without a fade.
constexpr int kStandSwap = 3;

// The groups whose ends lead on, and the boss's two scenarios.
constexpr int kStoryGroup = 0;
// Only numbers 0 and 1 of this group have an effect in scenarioEnd; another number just closes the
// scenario.
constexpr int kBossGroup = 100;
constexpr int kBossFirstTalk = 0;
constexpr int kBossDefeat = 1;

// The tutorial steps that a scenario's end takes, and the class story that closes it.
constexpr int kTutorialFirstStart = 1;
// Steps 6 and 7 form a chain: the end of a scenario at step 6 shows the black panel,
// tutorialFadeEnd stores step 7 and starts the class story, and that story's end closes the
// tutorial.
constexpr int kTutorialStory = 6;
constexpr int kTutorialClassStory = 7;
constexpr int kTutorialClass = 1;
constexpr int kTutorialClassScenario = 1;
// Written to both the current and the total count when a scenario ends at step 1, replacing what
// was stored there.
constexpr int64_t kTutorialStartCount = 150;

// The tutorial's black panel: its fade in, its hold and its fade out.
constexpr float kBlackPanelFadeIn = 0.7f;
// With the two fades around it, the panel takes 0.7 + 1.0 + 0.6 = 2.3 seconds before the class
// story starts.
constexpr float kBlackPanelHold = 1.0f;
constexpr float kBlackPanelFadeOut = 0.6f;

// The fades to the scene that follows a scenario.
constexpr float kStoryEndFade = 2.0f;
constexpr float kEndingFade = 1.5f;
// Stored in GameManager::endingOrigin before the Ending scene is created.
constexpr int kEndingFromBoss = 1;

// The image `name` among the scenario layer's children (a stand image or the
// background) for `command`; null, with a log line, when the layout has none.
eng::Node* standImage(eng::Node* layer, const std::string& name, const char* command) {
    // A null layer is treated like a missing image, so callers have one result to test before they
    // touch the image.
    eng::Node* image = layer ? layer->getChildByName(name) : nullptr;
    if (image == nullptr) eng::log("scenario: no image \"%s\" in the layout for %s", name.c_str(), command);
    return image;
}

// The z-order is local to the scenario layer, so it arranges the stand images among its children
// only.
void setStandLook(eng::Node* image, const eng::Color3B& color, int localZOrder) {
    image->setColor(color);
    image->setLocalZOrder(localZOrder);
}

// One side's character map of a line: its fade or swap, then it becomes the side's
// current image.
void showStandCharacter(eng::Node* layer, const eng::ValueMap& character, std::string& current) {
    // `current` is a reference to the side's name in GameManager. The name is kept there rather
    // than in the layer, so it lasts from line to line and is still set when another scenario
    // starts.
    const std::string image = Settings::getString(character, "image");
    if (const eng::Value* action = Settings::find(character, "actionId")) {
        switch (action->asInt()) {
            case kStandFadeIn:
                if (eng::Node* stand = standImage(layer, image, "a fade-in")) {
                    stand->setVisible(true);
                    // The image has to start from opacity 0, or it would show at full strength
                    // before the fade; setVisible alone is not enough after an earlier fade-out,
                    // which leaves it transparent.
                    stand->setOpacity(0);
                    stand->runAction(eng::FadeIn::create(kStandFadeSeconds));
                }
                break;
            case kStandFadeOut:
                if (eng::Node* stand = standImage(layer, image, "a fade-out")) {
                    stand->runAction(eng::FadeOut::create(kStandFadeSeconds));
                }
                break;
            case kStandSwap:
                // The old image is hidden before the new one is shown. When both names are the
                // same, this order leaves the image visible; the reverse would hide it.
                if (eng::Node* previous = layer->getChildByName(current)) previous->setVisible(false);
                if (eng::Node* stand = standImage(layer, image, "a swap")) stand->setVisible(true);
                break;
            default:
                break;
        }
    }
    // Runs for a fade-out, an unknown action and a map without an action too, so grey-out and
    // black-out act on the image named last, whether or not the layout has it.
    current = image;
}

// The line's grey-out: which of the two current stand images is greyed and which
// stands in front.
void applyGreyOut(eng::Node* layer, const eng::ValueMap& line, const std::string& left, const std::string& right) {
    // The value picks the side: true greys the right image and brings the left one to the front,
    // false does the opposite. This key wins over "all_grayout" when a line has both.
    if (const eng::Value* greyOut = Settings::find(line, "grayout")) {
        const bool rightGreyed = greyOut->asBool();
        eng::log("grayout:%d", rightGreyed ? 1 : 0);
        eng::Node* greyed = standImage(layer, rightGreyed ? right : left, "a grey-out");
        eng::Node* inFront = standImage(layer, rightGreyed ? left : right, "a grey-out");
        if (greyed) setStandLook(greyed, kGreyedOut, kStandBehind);
        if (inFront) setStandLook(inFront, eng::Color3B::WHITE, kStandInFront);
        return;
    }
    // Only the presence of the key counts, its value is not read. Both sides are dimmed and their
    // z-orders stay as an earlier line left them.
    if (Settings::find(line, "all_grayout")) {
        for (const std::string* side : {&left, &right}) {
            if (eng::Node* stand = standImage(layer, *side, "a grey-out")) stand->setColor(kGreyedOut);
        }
        return;
    }
    // A line with neither key gives both sides their full colour back, so dimming lasts only as
    // long as each line asks for it. The lookup skips standImage because a side with no image yet
    // is normal here and needs no log line.
    for (const std::string* side : {&left, &right}) {
        if (side->empty()) continue;
        if (eng::Node* stand = layer->getChildByName(*side)) stand->setColor(eng::Color3B::WHITE);
    }
}

// Must run after applyGreyOut, which sets colours on each line and would undo the black. The
// flag's sense is the reverse of "grayout": true means the left side. With both flags true, the
// right image is greyed, and the left one, just made white and put in front, turns black and goes
// back to z-order 1.
void applyBlackOut(eng::Node* layer, const eng::ValueMap& line, const std::string& left, const std::string& right) {
    const eng::Value* blackOut = Settings::find(line, "blackout");
    if (blackOut == nullptr) return;
    const bool leftSide = blackOut->asBool();
    eng::log("blackout:%d", leftSide ? 1 : 0);
    if (eng::Node* stand = standImage(layer, leftSide ? left : right, "a black-out")) {
        setStandLook(stand, eng::Color3B::BLACK, kStandBehind);
    }
}

// The line's sound commands, in their fixed order.
void applySounds(const eng::ValueMap& line) {
    if (const eng::Value* id = Settings::find(line, "playSeId")) Sounds::playSE(id->asInt());
    if (const eng::Value* id = Settings::find(line, "playSeId2")) Sounds::playSE(id->asInt());
    if (const eng::Value* id = Settings::find(line, "playLoopSeId")) Sounds::playSE(id->asInt(), true);
    if (const eng::Value* id = Settings::find(line, "stopSeId")) Sounds::stopSe(id->asInt());
    if (const eng::Value* id = Settings::find(line, "playBgmId")) Sounds::playBgm(id->asInt(), true);
    if (Settings::find(line, "stopBgm")) Sounds::stopBgm();
}

// The text box's label for `text`, every letter showing.
eng::RefPtr<eng::Label> createScenarioText(const std::string& text, eng::Node& textBox) {
    eng::RefPtr<eng::Label> label = Common::createWithFont(text, Common::kFontFile, kTextSize);
    if (!label) return nullptr;
    label->setAlignment(eng::TextHAlignment::LEFT);
    label->setLineHeight(static_cast<float>(Common::getScenarioLineHeight(kTextSize)));
    label->setAnchorPoint(eng::Vec2(0, 1));
    // The anchor is the label's top-left corner and y runs upwards, so the inset is taken from the
    // box's height: a box 200 high puts the top of the text at 160.
    label->setPosition(kTextInset.x, textBox.getContentSize().height - kTextInset.y);
    label->setColor(eng::Color3B::WHITE);
    // The text box becomes the label's parent and keeps it alive after the caller's reference is
    // gone; removeAllChildren on the box is what ends it.
    textBox.addChild(label);
    return label;
}

// `next` is already built when this is called, so whatever its constructor reads has to be set
// before the call, not after it.
void replaceSceneThroughBlack(float seconds, eng::RefPtr<eng::Scene> next) {
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(seconds, next));
}

}  // namespace

void Common::scenarioStart(int group, int number) {
    scenarioGroup = group;
    scenarioNumber = number;
    const std::string groupPath = "scenario/" + std::to_string(group);
    if (Settings::find(settings, groupPath) == nullptr) {
        // Cleared on both early returns because no layer appears then, and scenarioEnd, which
        // clears it after a played scenario, is not reached.
        releasingClass = 0;
        return;
    }
    scenarioLayer = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(kScenarioLayout);
    if (!scenarioLayer) {
        releasingClass = 0;
        return;
    }
    Sounds::playBgm(kScenarioMusic, true);
    positionFillDefference(scenarioLayer);
    btnTap = childWidget(scenarioLayer, "btnTap");
    imgNameFrame = childWidget(scenarioLayer, "imgNameFrame");
    imgTextBox = childWidget(scenarioLayer, "imgTextBox");
    if (eng::Director::getInstance()->getVisibleSize().height != kLayoutHeight) {
        for (eng::ui::Widget* raised : {imgNameFrame.get(), imgTextBox.get()}) {
            if (raised) raised->setPositionY(raised->getPositionY() + kTextRaise);
        }
    }
    // Made transparent before it is added, so the layer does not flash at full opacity ahead of
    // its fade.
    scenarioLayer->setOpacity(0);
    addChild(scenarioLayer, slots::kScenarioLayer.z, slots::kScenarioLayer.tag);
    scenarioLayer->runAction(eng::FadeIn::create(kLayerFadeSeconds));

    scenarioScript = Settings::getMap(settings, groupPath + "/" + std::to_string(number));
    // Script keys count from 1. updateScenario uses the index and then raises it, so between taps
    // it names the line to come.
    scenarioLineIndex = 1;
    updateScenario();
    addTouchEvent(0);
}

// Shows the line at scenarioLineIndex and moves the index on. It is called once at the start and
// then by each tap that finds the text complete and the script unfinished. Commands absent from a
// line mostly leave things as they were, but the text, the speaker and the grey-out are reset on
// every line.
void Common::updateScenario() {
    GameManager& manager = *GameManager::getInstance();
    eng::log("left:%s right:%s", manager.currentLeftCharacter.c_str(), manager.currentRightCharacter.c_str());
    // Clears the previous line's label first, so a line without "contents" shows an empty box.
    if (imgTextBox) imgTextBox->removeAllChildren();

    const eng::Value* line = Settings::find(scenarioScript, std::to_string(scenarioLineIndex));
    if (line != nullptr && line->getType() == eng::Value::Type::Map) {
        scenarioLine = line->asValueMap();
    } else {
        eng::log("scenario clear");
        // An index with no map behind it acts as an empty line: no command runs, and the previous
        // line's commands are not repeated.
        scenarioLine.clear();
    }

    if (const eng::Value* contents = Settings::find(scenarioLine, "contents")) {
        // scenarioText has to be set before showText and stays set afterwards, because showTextAll
        // rebuilds the label from it.
        scenarioText = Settings::cutText(contents->asString());
        showText();
        eng::log("%s", scenarioText.c_str());
    }
    if (const eng::Value* background = Settings::find(scenarioLine, "background")) {
        if (eng::Node* image = standImage(scenarioLayer, kBackgroundImage, "the background")) {
            // A line without "background" keeps the current state; the image is switched by
            // opacity, with no fade.
            image->setOpacity(background->asBool() ? 255 : 0);
        }
    }
    // Removed on every line, so a line without "name" shows no speaker instead of the previous
    // one.
    if (imgNameFrame) imgNameFrame->removeChildByTag(slots::kSpeakerLabel.tag);
    if (const eng::Value* name = Settings::find(scenarioLine, "name")) {
        changeSpeaker(Settings::cutText(name->asString()));
    }
    if (Settings::find(scenarioLine, "leftCharacter")) {
        scenarioLeftCharacter = Settings::getMap(scenarioLine, "leftCharacter");
        showStandCharacter(scenarioLayer, scenarioLeftCharacter, manager.currentLeftCharacter);
    }
    if (Settings::find(scenarioLine, "rightCharacter")) {
        scenarioRightCharacter = Settings::getMap(scenarioLine, "rightCharacter");
        showStandCharacter(scenarioLayer, scenarioRightCharacter, manager.currentRightCharacter);
    }
    // Comes after both characters, whose handling updates the current names: the colours then
    // apply to the images this line brings in, not to those of the line before.
    applyGreyOut(scenarioLayer, scenarioLine, manager.currentLeftCharacter, manager.currentRightCharacter);
    applyBlackOut(scenarioLayer, scenarioLine, manager.currentLeftCharacter, manager.currentRightCharacter);
    applySounds(scenarioLine);

    const eng::Value* finished = Settings::find(scenarioLine, "finished");
    // A missing key counts as false. Only a line whose "finished" is true lets a later tap close
    // the scenario, so a script's last line needs it.
    scenarioFinished = finished != nullptr && finished->asBool();
    ++scenarioLineIndex;
}

void Common::showText() {
    // Set ahead of the early returns. Without a box or label no letter will clear it, and the next
    // tap does so through showTextAll.
    scenarioTyping = true;
    if (!imgTextBox) return;
    eng::RefPtr<eng::Label> label = createScenarioText(scenarioText, *imgTextBox);
    if (!label) return;
    // The callback holds a plain pointer to the label, which lives as a child of the text box.
    typewriter::revealLetters(*label, 0, [this, text = label.get()](eng::Sprite* letter, int index) {
        revealLetter(letter, index, text);
    });
}

void Common::revealLetter(eng::Sprite* letter, int index, eng::Label* label) {
    letter->setColor(eng::Color3B::WHITE);
    letter->setVisible(true);
    // The last letter ends the typing state: with five letters, index 4 gives 5 >= 5. From then on
    // a tap moves to the next line.
    if (index + 1 >= label->getStringLength()) scenarioTyping = false;
}

void Common::showTextAll() {
    if (imgTextBox) {
        // The half-revealed label is replaced by a fresh one with every letter visible, rather
        // than revealing the remaining letters one by one.
        imgTextBox->removeAllChildren();
        createScenarioText(scenarioText, *imgTextBox);
    }
    scenarioTyping = false;
}

void Common::changeSpeaker(std::string name) {
    if (!imgNameFrame) return;
    if (auto* speaker = dynamic_cast<eng::Label*>(imgNameFrame->getChildByTag(slots::kSpeakerLabel.tag))) {
        speaker->setString(name);
        return;
    }
    eng::RefPtr<eng::Label> speaker = createWithFont(name, kFontFile, kSpeakerSize);
    if (!speaker) return;
    // The width is that of the frame, so the name is laid out within it.
    setLabelWidth(*speaker, imgNameFrame->getContentSize().width);
    speaker->setAlignment(eng::TextHAlignment::LEFT);
    speaker->setAnchorPoint(eng::Vec2(0, 0));
    speaker->setPosition(kSpeakerPosition);
    speaker->setColor(eng::Color3B::WHITE);
    imgNameFrame->addChild(speaker, slots::kSpeakerLabel.z, slots::kSpeakerLabel.tag);
}

void Common::addTouchEvent(float) {
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener = eng::EventListenerTouchOneByOne::create();
    // Touches are not swallowed, so widgets and other listeners can still receive the taps that
    // advance the script.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelled(touch, event); };
    // Kept so that removeTouchEvent can take out exactly this listener when the scenario closes.
    scenarioTouchListener = listener;
    // The scene owns the listener, so it is never called once the scene is gone.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -100, this);
}

void Common::removeTouchEvent() {
    if (scenarioTouchListener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(scenarioTouchListener);
}

// Accepts every touch, so that its end is reported to onTouchEnded, where the script advances.
bool Common::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void Common::onTouchMoved(eng::Touch*, eng::Event*) {}

// A tap has one of three effects, tested in this order: it completes the text being typed, shows
// the next line, or closes the scenario. A tap during typing therefore never skips a line, and the
// last line too is shown in full before the scenario can close.
void Common::onTouchEnded(eng::Touch*, eng::Event*) {
    if (scenarioTyping) {
        eng::log("show string stop");
        showTextAll();
        return;
    }
    if (!scenarioFinished) {
        updateScenario();
        return;
    }
    // The listener goes before the fade starts; otherwise a second tap within its 0.3 seconds
    // would start another fade and run scenarioEnd twice.
    removeTouchEvent();
    scenarioLayer->runAction(eng::Sequence::create(eng::FadeOut::create(kLayerFadeSeconds),
                                                   eng::CallFunc::create([this] { scenarioEnd(); })));
}

void Common::onTouchCancelled(eng::Touch*, eng::Event*) {}

// The stored tutorial step is looked at first, and its cases return, so during steps 1, 6 and 7
// the scenario's group has no say. Otherwise the group and number choose a new scene, a stored
// flag or nothing more, in which case the running scene simply goes on.
void Common::scenarioEnd() {
    removeChildByTag(slots::kScenarioLayer.tag);
    releasingClass = 0;
    Sounds::playBgm(kMainMusic, true);

    switch (keyValueStore->getIntegerForKey(SaveData::kTutorialProgress, 0)) {
        case kTutorialFirstStart:
            SaveData::setCountFromInteger(*keyValueStore, SaveData::kCurrentCount, kTutorialStartCount);
            SaveData::setCountFromInteger(*keyValueStore, SaveData::kTotalCount, kTutorialStartCount);
            keyValueStore->flush();
            createTutorialDialog(1);
            return;
        case kTutorialStory: {
            // Black over the whole design area, taking the taps under it.
            eng::RefPtr<eng::ui::Layout> panel = eng::ui::Layout::create();
            // Lets the panel take touches even while it is still transparent.
            panel->setTouchEnabled(true);
            panel->setBackGroundColorType(eng::ui::Layout::BackGroundColorType::SOLID);
            panel->setBackGroundColor(eng::Color3B::BLACK);
            panel->setContentSize(eng::Size(640, 1136));
            panel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // With the anchor at its centre, the 640 by 1136 panel spans from 0 to 640 and from 0
            // to 1136.
            panel->setPosition(320, 568);
            panel->setOpacity(0);
            // Reuses the scenario layer's slot, which was emptied at the top of scenarioEnd;
            // tutorialFadeEnd finds the panel by this tag.
            addChild(panel, slots::kScenarioLayer.z, slots::kScenarioLayer.tag);
            panel->runAction(eng::Sequence::create(eng::FadeIn::create(kBlackPanelFadeIn),
                                                   eng::DelayTime::create(kBlackPanelHold),
                                                   eng::FadeOut::create(kBlackPanelFadeOut),
                                                   eng::CallFunc::create([this] { tutorialFadeEnd(); })));
            return;
        }
        case kTutorialClassStory:
            // Step 0 matches no case of this switch, so scenarios that end later go by their
            // group.
            keyValueStore->setIntegerForKey(SaveData::kTutorialProgress, 0);
            keyValueStore->setBoolForKey(SaveData::kTutorialEnd, true);
            keyValueStore->flush();
            createTutorialDialog(5);
            return;
        default:
            break;
    }

    // The scene that follows is created after sceneId is set: Common's constructor reads it.
    GameManager& manager = *GameManager::getInstance();
    // The stored flag separates the first story end, which sets it and goes to the home scene,
    // from later ones, which go to the record scene.
    if (scenarioGroup == kStoryGroup) {
        if (keyValueStore->getBoolForKey(SaveData::kShowPrologue, false)) {
            manager.sceneId = kSceneRecord;
            replaceSceneThroughBlack(kStoryEndFade, RecordScene::createScene());
        } else {
            keyValueStore->setBoolForKey(SaveData::kShowPrologue, true);
            keyValueStore->flush();
            manager.sceneId = kSceneHome;
            replaceSceneThroughBlack(kStoryEndFade, MainScene::createScene());
        }
    } else if (scenarioGroup == kBossGroup && scenarioNumber == kBossDefeat) {
        manager.endingOrigin = kEndingFromBoss;
        manager.sceneId = kSceneStory;
        replaceSceneThroughBlack(kEndingFade, Ending::createScene());
    } else if (scenarioGroup == kBossGroup && scenarioNumber == kBossFirstTalk) {
        // The first talk changes no scene: the flag is stored and play goes on beneath the removed
        // layer.
        keyValueStore->setBoolForKey(SaveData::kTalkBoss, true);
        keyValueStore->flush();
    }
}

void Common::tutorialFadeEnd() {
    // Has to be stored before the class story starts, because scenarioEnd reads the step when that
    // story ends; with step 6 still there, the black panel and the story would repeat.
    keyValueStore->setIntegerForKey(SaveData::kTutorialProgress, kTutorialClassStory);
    keyValueStore->flush();
    // Takes the black panel out first, as scenarioStart adds its layer under the same tag and
    // scenarioEnd later removes by that tag.
    removeChildByTag(slots::kScenarioLayer.tag);
    scenarioStart(kTutorialClass, kTutorialClassScenario);
}
