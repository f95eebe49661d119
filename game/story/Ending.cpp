#include "game/story/Ending.h"

#include "game/common/NotBuiltYet.h"
#include "game/common/SceneFactory.h"

eng::RefPtr<eng::Scene> Ending::createScene() { return createSceneHolding<Ending>(); }

eng::RefPtr<Ending> Ending::create() { return eng::createWithInit<Ending>(); }

bool Ending::init() {
    if (!Common::init()) return false;
    logNotBuiltYet("Ending");
    return true;
}
