#include "game/story/Prologue.h"

#include "game/common/NotBuiltYet.h"
#include "game/common/SceneFactory.h"

eng::RefPtr<eng::Scene> Prologue::createScene() { return createSceneHolding<Prologue>(); }

eng::RefPtr<Prologue> Prologue::create() { return eng::createWithInit<Prologue>(); }

bool Prologue::init() {
    if (!Common::init()) return false;
    logNotBuiltYet("Prologue");
    return true;
}
