package eng;

import java.security.SecureRandom;
import java.util.TimeZone;

/**
 * The device as the Java runtime sees it: the system clock, the default time zone, a
 * secure random source, and the log on standard error ("[tag] message", or the message
 * alone for the debug log). A phone's activity would send the log to its platform log.
 */
public final class SystemDevice implements Device {
    private final SecureRandom random = new SecureRandom();

    @Override
    public long currentTimeSeconds() {
        return Math.floorDiv(System.currentTimeMillis(), 1000L);
    }

    @Override
    public int utcOffsetSeconds(long epochSeconds) {
        return TimeZone.getDefault().getOffset(epochSeconds * 1000L) / 1000;
    }

    @Override
    public int nextRandom() {
        return random.nextInt();
    }

    @Override
    public void log(int priority, String tag, String message) {
        System.err.println(tag.isEmpty() ? message : "[" + tag + "] " + message);
    }
}
