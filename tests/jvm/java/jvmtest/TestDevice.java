package jvmtest;

import eng.Device;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Deque;
import java.util.List;
import java.util.SplittableRandom;
import java.util.stream.Collectors;

/**
 * The device as a test sets it: a clock that moves only when told, a fixed UTC offset,
 * random numbers that follow a seed (or a script the test queues), and the engine's log
 * kept line by line with the thread that wrote it.
 */
public final class TestDevice implements Device {
    /** One line of the engine's log. */
    public record LogLine(int priority, String tag, String message, String thread) {}

    private volatile long now;
    private final int utcOffset;
    private final SplittableRandom seeded = new SplittableRandom(1);
    private final Deque<Integer> scripted = new ArrayDeque<>();
    private final List<LogLine> lines = new ArrayList<>();

    public TestDevice(long start, int utcOffsetSeconds) {
        now = start;
        utcOffset = utcOffsetSeconds;
    }

    public void setTime(long epochSeconds) { now = epochSeconds; }

    public void advance(long seconds) { now += seconds; }

    /** The next random numbers, in this order; the seeded sequence after them. */
    public synchronized void queueRandom(int... values) {
        for (int value : values) scripted.add(value);
    }

    public synchronized int queuedRandomLeft() { return scripted.size(); }

    public synchronized List<LogLine> log() { return new ArrayList<>(lines); }

    public List<String> messages() { return log().stream().map(LogLine::message).collect(Collectors.toList()); }

    /** How many lines of the log contain every one of these parts. */
    public long countLines(String... parts) {
        return log().stream().filter(line -> containsAll(line.message(), parts)).count();
    }

    @Override
    public long currentTimeSeconds() { return now; }

    @Override
    public int utcOffsetSeconds(long epochSeconds) { return utcOffset; }

    @Override
    public synchronized int nextRandom() {
        return scripted.isEmpty() ? seeded.nextInt() : scripted.poll();
    }

    @Override
    public synchronized void log(int priority, String tag, String message) {
        lines.add(new LogLine(priority, tag, message, Thread.currentThread().getName()));
    }

    private static boolean containsAll(String text, String... parts) {
        for (String part : parts) {
            if (!text.contains(part)) return false;
        }
        return true;
    }
}
