// The native side of eng.EngineHost: JNI_OnLoad, which keeps the Java VM and binds the
// device's methods, and the native methods, each handing over to the one JavaHost. The
// declarations come from the Java class itself (javac -h), so the two cannot drift
// apart. No C++ exception may unwind into the VM: one that escapes the engine is logged
// and the call returns.

#include "eng_EngineHost.h"

#include "engine/base/Log.h"
#include "engine/java/jni/JniSupport.h"
#include "engine/javahost/JavaDevice.h"
#include "engine/javahost/JavaHost.h"

#include <exception>
#include <type_traits>

namespace {

using eng::EventTouch;

// Made while the library loads and kept until the process ends, as a phone keeps them.
eng::JavaHost* host = nullptr;

template <typename Work>
auto guarded(const char* what, Work work) -> decltype(work()) {
    using Result = decltype(work());
    try {
        return work();
    } catch (const std::exception& failure) {
        eng::log("EngineHost: %s failed: %s", what, failure.what());
    } catch (...) {
        eng::log("EngineHost: %s failed", what);
    }
    if constexpr (!std::is_void_v<Result>) return Result{};
}

void touch(const char* what, EventTouch::EventCode code, jint id, jfloat x, jfloat y) {
    guarded(what, [&] { host->touch(code, id, x, y); });
}

}  // namespace

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    auto* device = new eng::JavaDevice();
    if (!device->bind(vm, env)) {
        eng::writeLogToStandardError("EngineHost", "the class eng.EngineHost or one of its methods is missing");
        delete device;
        return JNI_ERR;
    }
    // From now on every line of the log goes to the Java side's device.
    eng::setLogSink(new eng::JavaLogSink(*device));
    host = new eng::JavaHost(vm, *device);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_eng_EngineHost_setAssetDirectory(JNIEnv* env, jclass, jstring path) {
    guarded("setAssetDirectory", [&] { host->setAssetDirectory(eng::jni::toUtf8(env, path)); });
}

JNIEXPORT void JNICALL Java_eng_EngineHost_setWritableDirectory(JNIEnv* env, jclass, jstring path) {
    guarded("setWritableDirectory", [&] { host->setWritableDirectory(eng::jni::toUtf8(env, path)); });
}

JNIEXPORT void JNICALL Java_eng_EngineHost_setScreenSize(JNIEnv*, jclass, jint width, jint height) {
    guarded("setScreenSize", [&] { host->setScreenSize(width, height); });
}

JNIEXPORT jboolean JNICALL Java_eng_EngineHost_finishLaunching(JNIEnv* env, jclass type) {
    return guarded("finishLaunching", [&] { return host->finishLaunching(env, type) ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT void JNICALL Java_eng_EngineHost_runFrame(JNIEnv*, jclass) {
    guarded("runFrame", [] { host->runFrame(); });
}

JNIEXPORT void JNICALL Java_eng_EngineHost_touchBegan(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch("touchBegan", EventTouch::EventCode::Began, id, x, y);
}

JNIEXPORT void JNICALL Java_eng_EngineHost_touchMoved(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch("touchMoved", EventTouch::EventCode::Moved, id, x, y);
}

JNIEXPORT void JNICALL Java_eng_EngineHost_touchEnded(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch("touchEnded", EventTouch::EventCode::Ended, id, x, y);
}

JNIEXPORT void JNICALL Java_eng_EngineHost_touchCancelled(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch("touchCancelled", EventTouch::EventCode::Cancelled, id, x, y);
}

JNIEXPORT void JNICALL Java_eng_EngineHost_pause(JNIEnv*, jclass) {
    guarded("pause", [] { host->pause(); });
}

JNIEXPORT void JNICALL Java_eng_EngineHost_resume(JNIEnv*, jclass) {
    guarded("resume", [] { host->resume(); });
}
