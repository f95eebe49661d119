/*
 * Forwards each ad request to a static method of the Java activity through one helper.
 */
#include "game/platform/Adfurikun.h"

#include "engine/java/Java.h"
#include "game/platform/JavaClasses.h"

namespace {

// The signature "()V" means no arguments and no result, so callers learn nothing about whether an
// ad was loaded or shown.
void callActivity(const char* method) { eng::Java::getInstance()->callStaticVoid(kAppActivityClass, method, "()V"); }

}  // namespace

void Adfurikun::loadInterstitial() { callActivity("loadIntersAd"); }
void Adfurikun::showInterstitial() { callActivity("showIntersAd"); }
void Adfurikun::loadBannerAd() { callActivity("loadBannerAd"); }
void Adfurikun::showBannerAd() { callActivity("showBannerAd"); }
void Adfurikun::hideBannerAd() { callActivity("hideBannerAd"); }
void Adfurikun::loadIconAd() { callActivity("loadIconAd"); }
void Adfurikun::showIconAd() { callActivity("showIconAd"); }
void Adfurikun::hideIconAd() { callActivity("hideIconAd"); }
void Adfurikun::showWall() { callActivity("showWall"); }
