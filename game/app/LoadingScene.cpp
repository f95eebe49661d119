#include "game/app/LoadingScene.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/app/TabScreenTextures.h"
#include "game/common/SceneFactory.h"
#include "game/platform/AdManager.h"
#include "game/scenes/home/MainScene.h"
#include "game/story/Prologue.h"

namespace {

// Every sheet a later screen looks frames up in, in the order they are loaded.
constexpr const char* kSheets[] = {
    "uilayout/classes/class_dialog01.plist", "uilayout/classes/class_dialog02.plist",
    "uilayout/classes/class_icon.plist",     "uilayout/classes/classes.plist",
    "uilayout/item/item_dialog.plist",       "uilayout/item/item_icon.plist",
    "uilayout/common/common.plist",          "uilayout/common/dialog.plist",
    "uilayout/common/head_foot.plist",       "uilayout/common/scenario01.plist",
    "uilayout/common/scenario02.plist",      "uilayout/common/scenario03.plist",
    "uilayout/stage/stage.plist",            "uilayout/stage/shop.plist",
    "uilayout/stage/record.plist",
};

constexpr int kMainMusic = 1;

// When the loading animation is missing, or never sends its second movement event, the
// scene goes on by itself: after the animation's length (plus a short grace, so that an
// event on time always comes first), or after this long without an animation.
constexpr float kWaitWithoutAnimation = 3.0f;
constexpr float kGraceAfterAnimation = 0.1f;
constexpr const char* kHandOverTimer = "handOverWithoutAnimation";

// The length of the movement the armature plays first, in seconds.
float firstMovementSeconds(eng::armature::Armature& armature) {
    const eng::armature::MovementData& movement = armature.getAnimation()->getCurrentMovement();
    return static_cast<float>(movement.duration / movement.frameRate);
}

}  // namespace

eng::RefPtr<eng::Scene> LoadingScene::createScene() { return createSceneHolding<LoadingScene>(); }

eng::RefPtr<LoadingScene> LoadingScene::create() { return eng::createWithInit<LoadingScene>(); }

bool LoadingScene::init() {
    if (!Common::init()) return false;
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets) cache->addSpriteFramesWithFile(sheet);
    return true;
}

void LoadingScene::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();
    eng::log("ローディング画面読み込み");
    prepareTabScreenTextures(*this);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("uilayout/animation/loading.plist");
    eng::armature::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "uilayout/animation/GrimlarkLoading.ExportJson");
    eng::RefPtr<eng::armature::Armature> loading = eng::armature::Armature::create("GrimlarkLoading");
    const float wait = loading ? firstMovementSeconds(*loading) + kGraceAfterAnimation : kWaitWithoutAnimation;
    scheduleOnce(
        kHandOverTimer,
        [this, wait](float) {
            eng::log("loading: no second event of the loading animation after %.1f s; going on without it",
                     static_cast<double>(wait));
            handOver();
        },
        wait);
    if (loading == nullptr) return;
    loading->getAnimation()->playWithIndex(0);
    loading->getAnimation()->setMovementEventCallFunc(
        [this](eng::armature::Armature* armature, eng::armature::MovementEventType type, const std::string& id) {
            bootLoader(armature, type, id);
        });
    // It hangs from the top centre of the 640-wide design area.
    loading->setAnchorPoint(eng::Vec2(0.5f, 1));
    loading->setPosition(320, eng::Director::getInstance()->getWinSize().height);
    addChild(loading.get());
}

void LoadingScene::bootLoader(eng::armature::Armature* armature, eng::armature::MovementEventType,
                              const std::string&) {
    // The first event only counts; the second hands over. The animation stops first,
    // so that nothing follows before the new scene takes over at the next frame.
    if (bootEventCount > 0) {
        armature->getAnimation()->stop();
        handOver();
    }
    ++bootEventCount;
}

void LoadingScene::handOver() {
    if (nextScene) return;
    unschedule(kHandOverTimer);
    GameManager* game = GameManager::getInstance();
    game->sceneId = kSceneStory;
    if (keyValueStore->getBoolForKey(SaveData::kShowPrologue, false)) {
        game->sceneId = kSceneHome;
        nextScene = MainScene::createScene();
        eng::Director::getInstance()->replaceScene(nextScene.get());
        Sounds::playBgm(kMainMusic, true);
    } else {
        nextScene = Prologue::createScene();
        eng::Director::getInstance()->replaceScene(nextScene.get());
    }
    if (!keyValueStore->getBoolForKey(SaveData::kAdDelete, false)) Ads::AdManager::loadBanner();
}
