#pragma once
// The opening story: the prologue's layout with the prologue scenario (group 0,
// number 5) of the scene base's scenario player over it. The loading scene opens it
// at the first launch and the record screen replays it; the scenario's end leads on
// (home the first time, the record screen after a replay). It runs with sceneId 5,
// so it has no header or tab bar, and plays the story music from its creation.
//
// It also carries its own page player, the ending's kind (settings prologue/scenario:
// paragraphs on the layout's text panel, pictures faded in and out, "end" handing
// over to the scenario player), which no screen starts.

#include "engine/base/Ref.h"
#include "game/common/Common.h"

namespace eng {
class Scene;
}

class Prologue : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<Prologue> create();
    bool init() override;
    // Builds the layout and starts the prologue scenario.
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // ---- the page player ----
    // Plays prologue/scenario from its first line.
    void startScenario();
    // Plays line `scenarioLineIndex`; a line without text moves the index on at once.
    void updateScenario();
    // Adds `scenarioText` to the page and reveals its letters one by one.
    void showText();
    // Shows the whole page at once and moves the index on.
    void showTextAll();
    // Registers the page player's touch listener; the argument is not used.
    void addTouchEvent(float unused);
    void removeTouchEvent();
    bool onTouchBeganPro(eng::Touch* touch, eng::Event* event);
    void onTouchMovedPro(eng::Touch* touch, eng::Event* event);
    // A tap completes the page being typed, or plays the next line.
    void onTouchEndedPro(eng::Touch* touch, eng::Event* event);
    void onTouchCancelledPro(eng::Touch* touch, eng::Event* event);

    // The panel "layoutText" inside the layout's "bg", which holds the page.
    eng::RefPtr<eng::ui::Widget> layoutText;
    // The page player's typewriter is running.
    bool typingFlag = false;
    // The root of "uilayout/Prologue.json".
    eng::RefPtr<eng::ui::Widget> storyLayout;
    eng::RefPtr<eng::EventListenerTouchOneByOne> storyTouchListener;

private:
    // Shows letter `index` of the page `label`; the last one ends the typing.
    void revealPageLetter(eng::Sprite* letter, int index, eng::Label* label);
    eng::Node* storyBackground() const;
};
