#pragma once
// The Java facade over a real Java VM (the phone's, or a JVM): JNI lookups and static
// calls. The engine's Java host (engine/javahost) builds the engine with it.
//
// Each call attaches the calling thread to the VM if it is not attached yet (see
// jni::environment), finds the class and the static method, passes texts as Java
// strings made from UTF-16, and deletes every local reference it made. A method that
// throws is logged in one line naming the exception, which is cleared, never left to
// the caller; the call then answers its kind's default. Classes are found through the
// calling thread's class loader, so call from a thread that Java started (the game
// thread) to reach the app's classes.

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
