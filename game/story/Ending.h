#pragma once
// The ending: pages of text that grow paragraph by paragraph on a picture
// background, with pictures faded in and out between paragraphs, played from the
// script ending/scenario of the settings by the scene's own page player.
//
// Each line of the script ("1", "2", ... in playing order) may carry, applied in
// this order: "remove" (clear the page), "content" (a paragraph added to the page
// and revealed letter by letter), "show" and "hide" (a picture under the layout's
// "bg" fades in over 0.8 s or out over 0.2 s) and "end" (leave the scene). A tap
// completes the paragraph being typed, or plays the next line.
//
// It is reached after the boss's defeat (GameManager's endingOrigin 1): at "end" the
// run is marked finished and the home screen follows; and as a replay from the record
// screen (endingOrigin 4), which it returns to without storing anything. Callers set
// sceneId 5 and endingOrigin before creating it, so it has no header or tab bar. It
// plays the story music from its creation.

#include "engine/base/Ref.h"
#include "game/common/Common.h"

namespace eng {
class Scene;
}

class Ending : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<Ending> create();

    Ending();
    bool init() override;
    // Builds the layout and plays the script from its first line.
    void onEnterTransitionDidFinish() override;
    // The node's own exit only: the listener belongs to the scene and goes with it.
    void onExit() override;

    // ---- the page player ----
    // Plays ending/scenario from its first line and starts listening for taps.
    void startScenario();
    // Plays line `scenarioLineIndex`; a line without a paragraph moves the index on at
    // once, one with a paragraph when the paragraph is complete.
    void updateScenario();
    // Adds `scenarioText` to the page and reveals its letters one by one;
    // `scenarioText` becomes the whole page.
    void showText();
    // Shows the whole page at once and moves the index on.
    void showTextAll();
    // Registers the player's touch listener; the argument is not used.
    void addTouchEvent(float unused);
    void removeTouchEvent();
    // The player's taps: began claims the touch, ended completes the page or plays
    // the next line.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // The panel "layoutText" inside the layout's "bg", which holds the page label.
    eng::RefPtr<eng::ui::Widget> layoutText;
    // The page's letters are being revealed.
    bool typingFlag = false;
    // The root of "uilayout/Ending.json".
    eng::RefPtr<eng::ui::Widget> storyLayout;
    eng::RefPtr<eng::EventListenerTouchOneByOne> storyTouchListener;

private:
    // Shows letter `index` of the page `label`; the last one completes the paragraph.
    void revealEndingLetter(eng::Sprite* letter, int index, eng::Label* label);
    // The paragraph is complete: typing ends and the next tap plays the next line.
    void finishParagraph();
    // Leaves the scene at the script's "end", by where the ending was started from.
    void leaveEnding();
    // The layout's "bg", which holds the pictures; null without a layout.
    eng::Node* storyBackground() const;
};
