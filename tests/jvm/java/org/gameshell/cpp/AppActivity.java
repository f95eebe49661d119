package org.gameshell.cpp;

import jvmtest.JavaSide;

/**
 * The app's activity as the game sees it: every static method the game calls, each
 * recording its call and answering as the test has set (JavaSide), and the two native
 * callbacks the activity makes into the game library.
 */
public final class AppActivity {
    private AppActivity() {}

    public static native void postShareNotification();

    public static native void unityAdsCallBack();

    public static void loadIntersAd() { JavaSide.reply(null); }

    public static void showIntersAd() { JavaSide.reply(null); }

    public static void loadBannerAd() { JavaSide.reply(null); }

    public static void showBannerAd() { JavaSide.reply(null); }

    public static void hideBannerAd() { JavaSide.reply(null); }

    public static void loadIconAd() { JavaSide.reply(null); }

    public static void showIconAd() { JavaSide.reply(null); }

    public static void hideIconAd() { JavaSide.reply(null); }

    public static void showWall() { JavaSide.reply(null); }

    public static boolean canShowVideo() { return JavaSide.reply(false); }

    public static void showVideo() { JavaSide.reply(null); }

    public static void showShareDialogJava(String text, String packageName) { JavaSide.reply(null, text, packageName); }

    public static void trackView(String name) { JavaSide.reply(null, name); }

    public static void trackEvent(String category, String action, String label) {
        JavaSide.reply(null, category, action, label);
    }

    public static void presentRanking() { JavaSide.reply(null); }

    public static void sendRanking(String fecundityBoard, String tapBoard, long fecundityScore, long tapScore) {
        JavaSide.reply(null, fecundityBoard, tapBoard, fecundityScore, tapScore);
    }

    public static void sendReincarnationRanking(String board, long count) { JavaSide.reply(null, board, count); }

    public static void showLocalNotification(String text, int delaySeconds, int tag) {
        JavaSide.reply(null, text, delaySeconds, tag);
    }

    public static void cancelLocalNotification(int tag) { JavaSide.reply(null, tag); }

    public static void showOpenUrl(String url) { JavaSide.reply(null, url); }

    public static int getApiLevel() { return JavaSide.reply(0); }

    public static void ReviewGoogleReview() { JavaSide.reply(null); }
}
