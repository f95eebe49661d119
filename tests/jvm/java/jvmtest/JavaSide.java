package jvmtest;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.stream.Collectors;

/**
 * The app's Java side as the tests play it: every static method of the stand-in classes
 * records its call here (its class, name, JNI descriptor, arguments and thread) and
 * answers what the test has set for it, or throws what the test has set.
 */
public final class JavaSide {
    /** One call the game made into Java. */
    public record Call(String className, String method, String descriptor, List<Object> args, String thread) {
        /** "org/gameshell/cpp/AppActivity cancelLocalNotification (I)V 555", texts quoted. */
        public String describe() {
            StringBuilder text = new StringBuilder(className + " " + method + " " + descriptor);
            for (Object arg : args) text.append(' ').append(arg instanceof String ? quote((String) arg) : arg);
            return text.toString();
        }
    }

    private static final StackWalker WALKER = StackWalker.getInstance(StackWalker.Option.RETAIN_CLASS_REFERENCE);
    private static final List<Call> calls = new ArrayList<>();
    private static final Map<String, Object> answers = new ConcurrentHashMap<>();

    private JavaSide() {}

    /** What the method of that name answers from now on. */
    public static void answer(String method, Object value) {
        answers.put(method, value);
    }

    /** The method of that name throws `thrown` from now on. */
    public static void throwFrom(String method, RuntimeException thrown) {
        answers.put(method, thrown);
    }

    /**
     * Records the call of the stand-in method calling this, with its arguments, and
     * gives its answer: the one set for it, else `byDefault`.
     */
    @SuppressWarnings("unchecked")
    public static <T> T reply(T byDefault, Object... args) {
        StackWalker.StackFrame caller = WALKER.walk(
                frames -> frames.filter(frame -> frame.getDeclaringClass() != JavaSide.class).findFirst()).orElseThrow();
        Call call = new Call(caller.getClassName().replace('.', '/'), caller.getMethodName(), caller.getDescriptor(),
                List.of(args), Thread.currentThread().getName());
        synchronized (calls) {
            calls.add(call);
        }
        Object answer = answers.getOrDefault(call.method(), byDefault);
        if (answer instanceof RuntimeException) throw (RuntimeException) answer;
        return (T) answer;
    }

    public static List<Call> calls() {
        synchronized (calls) {
            return new ArrayList<>(calls);
        }
    }

    public static List<String> described() {
        return calls().stream().map(Call::describe).collect(Collectors.toList());
    }

    public static boolean called(String method) {
        return calls().stream().anyMatch(call -> call.method().equals(method));
    }

    public static void clearCalls() {
        synchronized (calls) {
            calls.clear();
        }
    }

    static String quote(String text) {
        return "\"" + text.replace("\\", "\\\\").replace("\"", "\\\"") + "\"";
    }
}
