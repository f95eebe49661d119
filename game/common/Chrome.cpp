// The scene's chrome: the header bar with its growth tick and boost countdown, and
// the tab bar with its badges.

#include "game/common/Common.h"
#include "game/common/NotBuiltYet.h"

void Common::createNaviBar(int) { logNotBuiltYet("createNaviBar"); }

void Common::updateNaviBarLabel(float) { logNotBuiltYet("updateNaviBarLabel"); }

void Common::fecundityLabelScalAnimation(float) { logNotBuiltYet("fecundityLabelScalAnimation"); }

void Common::boostItemTimeCount(float) { logNotBuiltYet("boostItemTimeCount"); }

void Common::setNaviButtonEvent() { logNotBuiltYet("setNaviButtonEvent"); }

void Common::createTabBar(int) { logNotBuiltYet("createTabBar"); }

void Common::updateTabBar(int) { logNotBuiltYet("updateTabBar"); }

void Common::addBatch(int) { logNotBuiltYet("addBatch"); }

void Common::updateBatch() { logNotBuiltYet("updateBatch"); }

void Common::hideBatch(int) { logNotBuiltYet("hideBatch"); }
