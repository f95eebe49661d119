package jvmbench;

import eng.Device;
import eng.EngineHost;

/**
 * The game library driven from Java as an activity drives it: launched to the home
 * screen, then frames run from a Java loop. The device has a fixed clock, seeded random
 * numbers and no log, like the benchmark's C++ side.
 */
public final class FrameLoop {
    // The splash, the loading scene and its animation, at 60 frames a second.
    private static final int FRAMES_TO_THE_HOME_SCREEN = 330;

    private static final class QuietDevice implements Device {
        private final java.util.SplittableRandom random = new java.util.SplittableRandom(1);

        @Override
        public long currentTimeSeconds() { return 1_705_320_000L; }

        @Override
        public int utcOffsetSeconds(long epochSeconds) { return 9 * 3600; }

        @Override
        public synchronized int nextRandom() { return random.nextInt(); }

        @Override
        public void log(int priority, String tag, String message) {}
    }

    private FrameLoop() {}

    public static boolean launchToTheHomeScreen(String assets, String data) {
        System.loadLibrary("emberfox");
        EngineHost.setDevice(new QuietDevice());
        EngineHost.setAssetDirectory(assets);
        EngineHost.setWritableDirectory(data);
        EngineHost.setScreenSize(640, 1136);
        boolean launched = EngineHost.finishLaunching();
        runFrames(FRAMES_TO_THE_HOME_SCREEN);
        return launched;
    }

    public static void runFrames(int count) {
        for (int i = 0; i < count; ++i) EngineHost.runFrame();
    }
}
