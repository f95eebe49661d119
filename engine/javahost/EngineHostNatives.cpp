// The native side of eng.EngineHost: JNI_OnLoad, which keeps the Java VM and binds the
// device's methods, and the native methods, each handing over to the one JavaHost.
// The declarations come from the Java class itself (javac -h), so the two cannot
// drift apart.

#include "eng_EngineHost.h"

#include "engine/base/Log.h"
#include "engine/java/jni/JniSupport.h"
#include "engine/javahost/JavaDevice.h"
#include "engine/javahost/JavaHost.h"

namespace {

using eng::EventTouch;

// Made while the library loads and kept until the process ends, as a phone keeps them.
eng::JavaHost* host = nullptr;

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
    static eng::JavaLogSink sink(*device);
    eng::setLogSink(&sink);
    host = new eng::JavaHost(vm, *device);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_eng_EngineHost_setAssetDirectory(JNIEnv* env, jclass, jstring path) {
    host->setAssetDirectory(eng::jni::toUtf8(env, path));
}

JNIEXPORT void JNICALL Java_eng_EngineHost_setWritableDirectory(JNIEnv* env, jclass, jstring path) {
    host->setWritableDirectory(eng::jni::toUtf8(env, path));
}

JNIEXPORT void JNICALL Java_eng_EngineHost_setScreenSize(JNIEnv*, jclass, jint width, jint height) {
    host->setScreenSize(width, height);
}

JNIEXPORT jboolean JNICALL Java_eng_EngineHost_finishLaunching(JNIEnv* env, jclass type) {
    return host->finishLaunching(env, type) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_eng_EngineHost_runFrame(JNIEnv*, jclass) { host->runFrame(); }

JNIEXPORT void JNICALL Java_eng_EngineHost_touchBegan(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    host->touch(EventTouch::EventCode::Began, id, x, y);
}

JNIEXPORT void JNICALL Java_eng_EngineHost_touchMoved(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    host->touch(EventTouch::EventCode::Moved, id, x, y);
}

JNIEXPORT void JNICALL Java_eng_EngineHost_touchEnded(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    host->touch(EventTouch::EventCode::Ended, id, x, y);
}

JNIEXPORT void JNICALL Java_eng_EngineHost_touchCancelled(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    host->touch(EventTouch::EventCode::Cancelled, id, x, y);
}

JNIEXPORT void JNICALL Java_eng_EngineHost_pause(JNIEnv*, jclass) { host->pause(); }

JNIEXPORT void JNICALL Java_eng_EngineHost_resume(JNIEnv*, jclass) { host->resume(); }
