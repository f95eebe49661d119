#pragma once
// The state that lives only while the process runs and that every scene shares:
// which scene is shown, which kind of label the game builds, and a few values
// handed from one scene to the next. Nothing here is saved; a new process starts
// from the values below. Game thread only.

#include <string>

// The values of `GameManager::sceneId`.
enum SceneId {
    kSceneLaunch = 0,  // SplashScene, LoadingScene
    kSceneHome = 1,    // MainScene
    kSceneClass = 2,   // ClassScene
    kSceneShop = 3,    // ShopScene
    kSceneRecord = 4,  // RecordScene
    kSceneStory = 5,   // Prologue, Ending
};

struct GameManager {
    // The one instance, made on the first call and kept until the process ends.
    static GameManager* getInstance();
    // Returns the instance as it is.
    GameManager* init();

    // Android API level reported by the Java side once the ad settings are in; only logged.
    int apiLevel = 0;
    // 1: labels are bitmap-font labels scaled size / 50; any other value: TrueType labels.
    int fontMode = 1;
    // The home screen has scheduled its one screenshot of this run.
    bool screenshotScheduled = false;
    // Where the ending was started from (1 home, 4 record); written before it is read.
    int endingOrigin = 0;
    // Set by the ending when it goes back to the home screen, which clears it.
    bool returnedFromEnding = false;
    // Image names of the stand characters the scenario shows now.
    std::string currentLeftCharacter;
    std::string currentRightCharacter;
    // The scene being shown (a SceneId); written before every scene change.
    int sceneId = kSceneLaunch;
    // One more than the number of walkers in the home courtyard.
    int squareWalkerCount = 1;
    // Sequence for the courtyard walkers' tags (tag = 6000 + value).
    int nextSquareWalkerTag = 1;

    static GameManager* mGameManager;
};
