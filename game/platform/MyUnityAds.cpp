#include "game/platform/MyUnityAds.h"

#include "engine/java/Java.h"
#include "game/platform/JavaClasses.h"

bool MyUnityAds::canShowVideo() {
    return eng::Java::getInstance()->callStaticBool(kAppActivityClass, "canShowVideo", "()Z");
}

void MyUnityAds::showVideo() { eng::Java::getInstance()->callStaticVoid(kAppActivityClass, "showVideo", "()V"); }
