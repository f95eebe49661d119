#pragma once
// Banner, interstitial, icon and wall ads of the Adfurikun SDK, shown by the Java
// activity. Whether an ad is due is decided before these are called (Ads::AdManager).
// A method the activity lacks makes the call do nothing.

class Adfurikun {
public:
    static void loadInterstitial();
    static void showInterstitial();
    static void loadBannerAd();
    static void showBannerAd();
    static void hideBannerAd();
    static void loadIconAd();
    static void showIconAd();
    static void hideIconAd();
    static void showWall();
};
