#pragma once
// The Java facade over a real Java VM (Android): JNI lookups and static calls.
//
// Each call attaches the calling thread to the VM if it is not attached yet (a
// thread attached here is detached when it ends), finds the class and the static
// method, passes texts as Java strings made from UTF-16, and deletes every local
// reference it made. A pending Java exception is cleared, never left to the
// caller. Classes are found through the calling thread's class loader, so call
// from a thread that Java started (the game thread) to reach the app's classes.

#include "engine/java/Java.h"

#include <jni.h>

namespace eng {

class JniJava : public Java {
public:
    explicit JniJava(JavaVM* vm) : _vm(vm) {}

protected:
    bool hasStatic(const JavaMethod& method) override;
    std::optional<JavaResult> invokeStatic(const JavaMethod& method, const JavaSignature& signature,
                                           const JavaArgs& args) override;

private:
    // The calling thread's environment; null when it cannot be attached.
    JNIEnv* environment();

    JavaVM* _vm;
};

}  // namespace eng
