// The scenario player: a script of lines from the settings, shown over the running
// scene with a typewriter reveal, advanced by taps.

#include "game/common/Common.h"
#include "game/common/NotBuiltYet.h"

void Common::scenarioStart(int, int) { logNotBuiltYet("scenarioStart"); }

void Common::updateScenario() { logNotBuiltYet("updateScenario"); }

void Common::addTouchEvent(float) { logNotBuiltYet("addTouchEvent"); }

void Common::removeTouchEvent() { logNotBuiltYet("removeTouchEvent"); }

void Common::showText() { logNotBuiltYet("showText"); }

void Common::showTextAll() { logNotBuiltYet("showTextAll"); }

void Common::changeSpeaker(std::string) { logNotBuiltYet("changeSpeaker"); }

bool Common::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void Common::onTouchMoved(eng::Touch*, eng::Event*) {}

void Common::onTouchEnded(eng::Touch*, eng::Event*) { logNotBuiltYet("onTouchEnded"); }

void Common::onTouchCancelled(eng::Touch*, eng::Event*) {}

void Common::scenarioEnd() { logNotBuiltYet("scenarioEnd"); }

void Common::tutorialFadeEnd() { logNotBuiltYet("tutorialFadeEnd"); }

void Common::revealLetter(eng::Sprite*, int, eng::Label*) { logNotBuiltYet("revealLetter"); }
