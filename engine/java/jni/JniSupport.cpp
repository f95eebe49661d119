/*
 * Attaches threads to the Java VM, converts texts between UTF-8 and Java strings, and takes
 * pending exceptions off a thread. An attachment made here is remembered in a thread_local whose
 * destructor undoes it at thread exit. newString clears its own failure through takeException,
 * which in turn reads the exception's text with toUtf8.
 */
#include "engine/java/jni/JniSupport.h"

#include "engine/java/JavaText.h"

namespace eng::jni {
namespace {

// newString and toUtf8 cast between char16_t and jchar buffers, which needs equal sizes.
static_assert(sizeof(jchar) == sizeof(char16_t));

// Detaches, when its thread ends, a thread that was attached here.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment attachment;

// The NDK's jni.h takes the environment as JNIEnv**, the JDK's as void**.
jint attachAsDaemon(JavaVM* vm, JNIEnv** env) {
#ifdef __ANDROID__
    return vm->AttachCurrentThreadAsDaemon(env, nullptr);
#else
    return vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(env), nullptr);
#endif
}

}  // namespace

JNIEnv* environment(JavaVM* vm) {
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    // A thread attached elsewhere, such as one Java started, leaves attachment.vm null and so is
    // not detached here.
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED || attachAsDaemon(vm, &env) != JNI_OK) return nullptr;
    attachment.vm = vm;
    return env;
}

jstring newString(JNIEnv* env, std::string_view utf8) {
    const std::u16string utf16 = utf8ToUtf16(utf8);
    jstring text = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (!text) takeException(env);
    return text;
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    // The length counts UTF-16 units: U+1F600 takes two here and four bytes in the UTF-8 result.
    std::u16string utf16(static_cast<size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(utf16.size()), reinterpret_cast<jchar*>(utf16.data()));
    return utf16ToUtf8(utf16);
}

std::optional<std::string> takeException(JNIEnv* env) {
    LocalRefs refs(env);
    const jthrowable thrown = refs.keep(env->ExceptionOccurred());
    if (!thrown) return std::nullopt;
    // Has to precede the calls below, as JNI allows very few calls while an exception is pending.
    env->ExceptionClear();

    // Throwable.toString(): the class name and the message.
    std::string description = "a Java exception";
    const jclass type = refs.keep(env->GetObjectClass(thrown));
    const jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    if (toString) {
        const auto text = static_cast<jstring>(refs.keep(env->CallObjectMethod(thrown, toString)));
        if (!env->ExceptionCheck() && text) description = toUtf8(env, text);
    }
    // toString itself may have thrown.
    if (env->ExceptionCheck()) env->ExceptionClear();
    return description;
}

}  // namespace eng::jni
