#pragma once
// What every part of the engine that talks to a Java VM needs: the calling thread's
// JNI environment, texts both ways as UTF-16 (so characters outside the basic plane
// survive, which JNI's "modified UTF-8" calls would mangle), local references that are
// released on every path, and a pending Java exception taken off the thread.
//
// Nothing here logs: the engine's log may itself be going to the Java side.

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::jni {

// The calling thread's environment. A thread the VM does not know yet is attached as a
// daemon thread (the VM never waits for it when it shuts down) and detached when the
// thread ends. Null when it cannot be attached.
JNIEnv* environment(JavaVM* vm);

// A new Java string holding `utf8`; null, with the exception cleared, when the VM
// cannot make one.
jstring newString(JNIEnv* env, std::string_view utf8);
// The text of a Java string as UTF-8; empty for null.
std::string toUtf8(JNIEnv* env, jstring text);

// Clears a pending Java exception and describes it ("java.lang.IllegalStateException:
// reason"); nothing when none was pending.
std::optional<std::string> takeException(JNIEnv* env);

// Deletes the local references it keeps when it goes out of scope.
class LocalRefs {
public:
    explicit LocalRefs(JNIEnv* env) : _env(env) {}
    ~LocalRefs() {
        for (jobject ref : _refs) _env->DeleteLocalRef(ref);
    }
    LocalRefs(const LocalRefs&) = delete;
    LocalRefs& operator=(const LocalRefs&) = delete;

    template <typename T>
    T keep(T ref) {
        if (ref) _refs.push_back(ref);
        return ref;
    }

private:
    JNIEnv* _env;
    std::vector<jobject> _refs;
};

}  // namespace eng::jni
