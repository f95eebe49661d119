#pragma once
// Which kind of scene a SceneId names, for the parts of the scene base that only
// some scenes have.

#include "game/app/GameManager.h"

// The four tab scenes have a header, a growth tick, the sprite sheets and raids;
// the splash, loading and story scenes have none of them.
inline bool isTabScene(int sceneId) { return sceneId != kSceneLaunch && sceneId != kSceneStory; }

// The tabs other than home, which run a raid without drawing the enemy.
inline bool isOffHomeTab(int sceneId) {
    return sceneId == kSceneClass || sceneId == kSceneShop || sceneId == kSceneRecord;
}
