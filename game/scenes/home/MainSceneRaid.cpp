// The raid enemy and the boss on the home screen's courtyard.

#include "game/common/NotBuiltYet.h"
#include "game/scenes/home/MainScene.h"

void MainScene::addEnemyAnimation(float) { logNotBuiltYet("addEnemyAnimation"); }

void MainScene::showBossChara() { logNotBuiltYet("showBossChara"); }
