#pragma once
// Rewarded video ads of the Unity Ads SDK, shown by the Java activity.

class MyUnityAds {
public:
    // True only when the activity answers true; false when it lacks the method.
    static bool canShowVideo();
    static void showVideo();
};
