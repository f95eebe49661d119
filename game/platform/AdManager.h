#pragma once
// Where the game decides whether to ask the Java side for a banner, an interstitial
// or a rewarded video. A slot whose ad network is 0 in the ad-mediation settings
// (Cobalto) shows nothing; any other answer shows the ad, including "absent", so
// ads show when the settings never arrived. Whether an ad is due at all (its chance,
// ad removal, the tutorial) is decided by the callers.

namespace Ads {

class AdManager {
public:
    static void loadBanner();
    // The position is not used.
    static void loadBanner(int position);
    static void showBanner();
    static void hideBanner();
    // Loads one interstitial for each stored interstitial slot that has a network;
    // none when no settings are stored.
    static void loadInterstitialAd();
    // `slot`: 0 share dialog, 1 home class dialog, 2 tab change, 3 tab change during a raid.
    static void showInterstitialAd(int slot);
    static bool canShowVideo();
    static void showVideo();
    // Always 0.
    static int getReleaseStatus();

private:
    static bool slotShowsAds(const char* adType, int slot);
};

}  // namespace Ads
