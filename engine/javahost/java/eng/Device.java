package eng;

/**
 * What the engine takes from the device it runs on: the wall clock, the time zone,
 * random numbers and a place for its log. {@link EngineHost#setDevice} installs one;
 * {@link SystemDevice} is the default.
 *
 * <p>The engine calls these from its game thread, and {@link #log} also from its
 * worker threads, so an implementation must be safe to call from several threads. None
 * of them may call back into the engine (a native method of {@link EngineHost}). An
 * exception thrown here is caught: the engine then uses the system's clock, random
 * source or standard error instead.
 */
public interface Device {
    /** Seconds since 1970-01-01 00:00:00 UTC. */
    long currentTimeSeconds();

    /** The device time zone's offset from UTC at that moment, in seconds, east positive. */
    int utcOffsetSeconds(long epochSeconds);

    /** A uniformly random 32-bit value (read as unsigned by the engine). */
    int nextRandom();

    /**
     * One line of the engine's log. {@code priority} is Android's (3 debug, 4 info, 5
     * warning, 6 error); {@code tag} is empty for the game's debug log and names the
     * source otherwise ("main" for the app-init entry's line).
     */
    void log(int priority, String tag, String message);
}
