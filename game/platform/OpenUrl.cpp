#include "game/platform/OpenUrl.h"

#include "engine/java/Java.h"
#include "game/platform/JavaClasses.h"

void OpenUrl::show(const char* url) {
    eng::Java::getInstance()->callStaticVoid(kAppActivityClass, "showOpenUrl", "(Ljava/lang/String;)V", {url});
}

int OpenUrl::getApiLevel() { return eng::Java::getInstance()->callStaticInt(kAppActivityClass, "getApiLevel", "()I"); }
