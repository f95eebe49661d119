/*
 * Calls static methods of one Java class for the time, the UTC offset, random numbers and log
 * lines. bind must succeed first, since the other methods use the class and the method ids it
 * stores. Each of them gets an environment, makes its call, takes off an exception the Java method
 * threw, and otherwise falls back to a system source or to standard error. The fields are written
 * only in bind, so later calls share them without a lock.
 */
#include "engine/javahost/JavaDevice.h"

#include "engine/java/jni/JniSupport.h"

#include <optional>
#include <string>

namespace eng {
namespace {

// The environment for an up-call: none when the thread cannot be attached, or when an
// exception is pending (no Java method may run then).
JNIEnv* callableEnvironment(JavaVM* vm) {
    JNIEnv* env = jni::environment(vm);
    // A pending exception is left in place for the code that caused it.
    return env && !env->ExceptionCheck() ? env : nullptr;
}

// What a failed clock or random up-call leaves behind: one log line naming what was
// used instead.
void logFallback(const char* what, const std::optional<std::string>& thrown) {
    const std::string failure = thrown ? "threw " + *thrown : "cannot be reached";
    // The line may go to JavaDevice::log, which never comes back here, so a failing Java side
    // cannot cause a loop.
    eng::log("device: the Java side's %s %s; the system's is used", what, failure.c_str());
}

}  // namespace

bool JavaDevice::bind(JavaVM* vm, JNIEnv* env) {
    jni::LocalRefs refs(env);
    const jclass host = refs.keep(env->FindClass(kHostClass));
    if (!host) {
        jni::takeException(env);
        return false;
    }
    // Each later lookup runs only if the one before it succeeded, as a failed one leaves an
    // exception pending. A null _log therefore stands for any missing method.
    _time = env->GetStaticMethodID(host, "deviceTime", "()J");
    _utcOffset = _time ? env->GetStaticMethodID(host, "deviceUtcOffset", "(J)I") : nullptr;
    _random = _utcOffset ? env->GetStaticMethodID(host, "deviceRandom", "()I") : nullptr;
    _log = _random ? env->GetStaticMethodID(host, "deviceLog", "(ILjava/lang/String;Ljava/lang/String;)V") : nullptr;
    if (!_log) {
        jni::takeException(env);
        return false;
    }
    // The local reference goes with refs when bind returns; the global one keeps the class, and
    // with it the method ids, valid for later calls on any thread.
    _host = static_cast<jclass>(env->NewGlobalRef(host));
    _vm = vm;
    return _host != nullptr;
}

int64_t JavaDevice::now() {
    if (JNIEnv* env = callableEnvironment(_vm)) {
        const jlong seconds = env->CallStaticLongMethod(_host, _time);
        const std::optional<std::string> thrown = jni::takeException(env);
        if (!thrown) return seconds;
        logFallback("clock", thrown);
    } else {
        logFallback("clock", std::nullopt);
    }
    return SystemWallClock().now();
}

int32_t JavaDevice::utcOffset(int64_t epochSeconds) {
    if (JNIEnv* env = callableEnvironment(_vm)) {
        const jint offset = env->CallStaticIntMethod(_host, _utcOffset, static_cast<jlong>(epochSeconds));
        const std::optional<std::string> thrown = jni::takeException(env);
        if (!thrown) return offset;
        logFallback("time zone", thrown);
    } else {
        logFallback("time zone", std::nullopt);
    }
    return SystemWallClock().utcOffset(epochSeconds);
}

uint32_t JavaDevice::nextRandom() {
    if (JNIEnv* env = callableEnvironment(_vm)) {
        const jint value = env->CallStaticIntMethod(_host, _random);
        const std::optional<std::string> thrown = jni::takeException(env);
        // The bits are kept as they are, so -1 from Java becomes 4294967295.
        if (!thrown) return static_cast<uint32_t>(value);
        logFallback("random source", thrown);
    } else {
        logFallback("random source", std::nullopt);
    }
    return SystemRandom().next();
}

void JavaDevice::log(LogPriority priority, std::string_view tag, std::string_view message) {
    if (JNIEnv* env = callableEnvironment(_vm)) {
        jni::LocalRefs refs(env);
        const jstring javaTag = refs.keep(jni::newString(env, tag));
        const jstring javaMessage = javaTag ? refs.keep(jni::newString(env, message)) : nullptr;
        if (javaMessage) {
            env->CallStaticVoidMethod(_host, _log, static_cast<jint>(priority), javaTag, javaMessage);
            if (!jni::takeException(env)) return;
        }
    }
    // The Java side cannot take the line (this is the log itself, so it cannot say so there).
    writeLogToStandardError(tag, message);
}

}  // namespace eng
