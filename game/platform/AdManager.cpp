/*
 * Tests banner and interstitial requests against the ad network set for their type and slot, then
 * passes them to Adfurikun. Video calls go to MyUnityAds without that test.
 */
#include "game/platform/AdManager.h"

#include "engine/base/Log.h"
#include "game/platform/Adfurikun.h"
#include "game/platform/Cobalto.h"
#include "game/platform/MyUnityAds.h"

namespace Ads {
namespace {

constexpr char kBannerType[] = "1";
constexpr int kBannerSlot = 0;
constexpr char kInterstitialType[] = "3";

}  // namespace

// Asked anew on each call, so a load and the show after it can get different answers if the
// settings change in between.
bool AdManager::slotShowsAds(const char* adType, int slot) { return Cobalto::getAdNetwork(adType, slot) != 0; }

void AdManager::loadBanner() {
    if (slotShowsAds(kBannerType, kBannerSlot)) Adfurikun::loadBannerAd();
}

void AdManager::loadBanner(int) { loadBanner(); }

void AdManager::showBanner() {
    eng::log("バナー広告表示:Android");
    if (slotShowsAds(kBannerType, kBannerSlot)) Adfurikun::showBannerAd();
}

void AdManager::hideBanner() {
    eng::log("バナー広告を消す:Android");
    if (slotShowsAds(kBannerType, kBannerSlot)) Adfurikun::hideBannerAd();
}

void AdManager::loadInterstitialAd() {
    // With three slots whose networks are 0, 5 and 7, slot 0 is passed over and the load is
    // requested twice.
    for (int slot = 0; slot < Cobalto::getAdTypeCount(kInterstitialType); ++slot) {
        if (slotShowsAds(kInterstitialType, slot)) Adfurikun::loadInterstitial();
    }
}

void AdManager::showInterstitialAd(int slot) {
    eng::log("showInterstitial");
    if (slotShowsAds(kInterstitialType, slot)) Adfurikun::showInterstitial();
}

bool AdManager::canShowVideo() { return MyUnityAds::canShowVideo(); }

void AdManager::showVideo() { MyUnityAds::showVideo(); }

int AdManager::getReleaseStatus() { return 0; }

}  // namespace Ads
