package jvmtest;

import eng.EngineHost;
import java.nio.file.Path;
import java.util.function.BooleanSupplier;

/**
 * A phone running the game library: it loads libemberfox.so, hands the engine's host
 * the directories and a 640 x 1136 screen, and drives it as the app's activity would,
 * one frame at a time, with touches in screen pixels (origin top left, y down).
 */
public final class Phone {
    /** A point on the screen, in pixels. */
    public record Point(float x, float y) {}

    public static final int WIDTH = 640;
    public static final int HEIGHT = 1136;
    // Where the home screen shows these on a 640 x 1136 screen, its scroll view at the
    // top; the tab bar as it sits once the ads are removed (no banner below it).
    public static final Point DOOR = new Point(320, 450);
    public static final Point RANKING_BUTTON = new Point(72, 170);
    public static final Point SHOP_TAB_WITHOUT_ADS = new Point(325, 1086);
    public static final Point BESIDE_THE_DOOR = new Point(600, 450);
    // The splash's 2 s, the loading scene and its animation, at 60 frames a second.
    static final int FRAMES_TO_THE_HOME_SCREEN = 330;

    public Phone(Path assets, Path data, TestDevice device) {
        System.loadLibrary("emberfox");
        EngineHost.setDevice(device);
        EngineHost.setAssetDirectory(assets.toAbsolutePath().toString());
        EngineHost.setWritableDirectory(data.toAbsolutePath().toString());
        EngineHost.setScreenSize(WIDTH, HEIGHT);
    }

    public boolean launch() { return EngineHost.finishLaunching(); }

    public void frames(int count) {
        for (int i = 0; i < count; ++i) EngineHost.runFrame();
    }

    /** Launches and plays on to the home screen. */
    public void launchToTheHomeScreen() {
        Check.that(launch(), "finishLaunching answered true");
        frames(FRAMES_TO_THE_HOME_SCREEN);
    }

    /** A finger put down at `at` and lifted there, then the frame that delivers it. */
    public void tap(Point at) {
        EngineHost.touchBegan(0, at.x(), at.y());
        EngineHost.touchEnded(0, at.x(), at.y());
        frames(1);
    }

    /**
     * Frames, each after a short wait (the HTTP worker runs meanwhile), until `done`
     * holds; fails after `maxFrames`.
     */
    public void framesUntil(BooleanSupplier done, int maxFrames, String what) {
        for (int frame = 0; frame < maxFrames && !done.getAsBoolean(); ++frame) {
            try {
                Thread.sleep(10);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                throw new AssertionError("interrupted while waiting for " + what, e);
            }
            EngineHost.runFrame();
        }
        Check.that(done.getAsBoolean(), what + " within " + maxFrames + " frames");
    }
}
