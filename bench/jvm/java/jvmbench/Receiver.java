package jvmbench;

/** The Java end of the benchmarked call: a static method taking a text, as trackView does. */
public final class Receiver {
    private static long received;

    private Receiver() {}

    public static void trackView(String name) {
        received += name.length();
    }
}
