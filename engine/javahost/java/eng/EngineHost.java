package eng;

import java.util.Objects;

/**
 * The engine's host on the Java side: what an app's activity calls to run the engine
 * and the game in it, as a phone's host does.
 *
 * <p>The app loads its native library first ({@code System.loadLibrary("emberfox")});
 * then, on the thread that is to be the game thread:
 * <ol>
 *   <li>{@link #setAssetDirectory}, {@link #setWritableDirectory} and {@link #setScreenSize};
 *   <li>{@link #finishLaunching} once: the game's app-init entry, then its launch handler;
 *   <li>from then on {@link #runFrame} once per frame (60 a second), the touches as they
 *       come ({@link #touchBegan} and the rest), {@link #pause} when the app goes to the
 *       background and {@link #resume} when it comes back.
 * </ol>
 * Every call after the launch must come from the thread that launched; the engine refuses
 * (with a log line) a call from any other. Touches are in screen pixels, origin at the top
 * left, y pointing down, as a phone reports them; they reach the game at the next frame.
 * {@link #setScreenSize} may also be called later, when the screen changes size.
 *
 * <p>The engine reads the time, the time zone and random numbers from the installed
 * {@link Device} and writes its log to it; install one with {@link #setDevice} before
 * launching to replace the {@link SystemDevice}.
 */
public final class EngineHost {
    private static volatile Device device = new SystemDevice();

    private EngineHost() {}

    /** The device the engine uses from now on. */
    public static void setDevice(Device newDevice) {
        device = Objects.requireNonNull(newDevice, "device");
    }

    /** The folder holding the game's assets. Before the launch only. */
    public static native void setAssetDirectory(String path);

    /** The folder the app may write to: the save, downloads, the share screenshot. Before the launch only. */
    public static native void setWritableDirectory(String path);

    /** The screen's size in pixels. */
    public static native void setScreenSize(int widthPixels, int heightPixels);

    /** Starts the engine and the game; false, doing nothing, when it has launched already. */
    public static native boolean finishLaunching();

    /** One frame of the frame loop; nothing while the app is in the background. */
    public static native void runFrame();

    public static native void touchBegan(int id, float x, float y);

    public static native void touchMoved(int id, float x, float y);

    public static native void touchEnded(int id, float x, float y);

    public static native void touchCancelled(int id, float x, float y);

    /** The app goes to the background: the game's pause handler, which stops the frame loop. */
    public static native void pause();

    /** The app is back: the game's resume handler, which restarts the frame loop. */
    public static native void resume();

    // Called by the engine.

    private static long deviceTime() {
        return device.currentTimeSeconds();
    }

    private static int deviceUtcOffset(long epochSeconds) {
        return device.utcOffsetSeconds(epochSeconds);
    }

    private static int deviceRandom() {
        return device.nextRandom();
    }

    private static void deviceLog(int priority, String tag, String message) {
        device.log(priority, tag, message);
    }
}
