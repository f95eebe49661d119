package jvmtest;

import java.util.List;
import java.util.Objects;

/** The assertions of the contract test: each failure names what was expected. */
final class Check {
    private Check() {}

    static void that(boolean holds, String what) {
        if (!holds) throw new AssertionError("expected: " + what);
    }

    static void equal(Object expected, Object actual, String what) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError(what + ":\n  expected " + expected + "\n  got      " + actual);
        }
    }

    static void lines(List<String> expected, List<String> actual, String what) {
        if (!expected.equals(actual)) {
            throw new AssertionError(what + ":\n  expected\n    " + String.join("\n    ", expected) + "\n  got\n    "
                    + String.join("\n    ", actual));
        }
    }
}
