#include "engine/java/jni/JniJava.h"

#include "engine/base/Log.h"
#include "engine/java/JavaText.h"

#include <vector>

namespace eng {
namespace {

static_assert(sizeof(jchar) == sizeof(char16_t));

// Detaches, when its thread ends, a thread that this backend attached.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment attachment;

// The NDK's jni.h takes the environment as JNIEnv**, the JDK's as void**.
jint attachCurrentThread(JavaVM* vm, JNIEnv** env) {
#ifdef __ANDROID__
    return vm->AttachCurrentThread(env, nullptr);
#else
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

// True (and the exception cleared) when a Java exception is pending.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

// Deletes the local references it holds when it goes out of scope.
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

jstring newJavaString(JNIEnv* env, const std::string& text) {
    const std::u16string utf16 = utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::u16string utf16(static_cast<size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(utf16.size()), reinterpret_cast<jchar*>(utf16.data()));
    return utf16ToUtf8(utf16);
}

// The class and method, or a null method id (exception cleared) when either is missing.
jmethodID findMethod(JNIEnv* env, LocalRefs& refs, const JavaMethod& method, jclass& type) {
    type = refs.keep(env->FindClass(method.className.c_str()));
    if (!type) {
        clearException(env);
        return nullptr;
    }
    jmethodID id = env->GetStaticMethodID(type, method.methodName.c_str(), method.signature.c_str());
    if (!id) clearException(env);
    return id;
}

}  // namespace

JNIEnv* JniJava::environment() {
    JNIEnv* env = nullptr;
    const jint state = _vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED || attachCurrentThread(_vm, &env) != JNI_OK) {
        log("java: cannot attach this thread to the Java VM");
        return nullptr;
    }
    attachment.vm = _vm;
    return env;
}

bool JniJava::hasStatic(const JavaMethod& method) {
    JNIEnv* env = environment();
    if (!env) return false;
    LocalRefs refs(env);
    jclass type = nullptr;
    return findMethod(env, refs, method, type) != nullptr;
}

std::optional<JavaResult> JniJava::invokeStatic(const JavaMethod& method, const JavaSignature& signature,
                                                const JavaArgs& args) {
    JNIEnv* env = environment();
    if (!env) return std::nullopt;
    LocalRefs refs(env);
    jclass type = nullptr;
    const jmethodID id = findMethod(env, refs, method, type);
    if (!id) return std::nullopt;

    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        if (const auto* text = std::get_if<std::string>(&args[i])) {
            values[i].l = refs.keep(newJavaString(env, *text));
            if (!values[i].l) {
                clearException(env);
                log("java: cannot pass a text to %s.%s", method.className.c_str(), method.methodName.c_str());
                return JavaResult{};
            }
        } else if (const auto* number = std::get_if<int32_t>(&args[i])) {
            values[i].i = *number;
        } else {
            values[i].j = std::get<int64_t>(args[i]);
        }
    }

    JavaResult result;
    switch (signature.result) {
        case JavaType::Void:
            env->CallStaticVoidMethodA(type, id, values.data());
            break;
        case JavaType::Boolean:
            result = env->CallStaticBooleanMethodA(type, id, values.data()) == JNI_TRUE;
            break;
        case JavaType::Int:
            result = static_cast<int32_t>(env->CallStaticIntMethodA(type, id, values.data()));
            break;
        case JavaType::String: {
            auto text = static_cast<jstring>(refs.keep(env->CallStaticObjectMethodA(type, id, values.data())));
            if (!env->ExceptionCheck()) result = fromJavaString(env, text);
            break;
        }
        case JavaType::Long:
            break;  // not a result the facade asks for
    }
    if (clearException(env)) {
        log("java: %s.%s threw", method.className.c_str(), method.methodName.c_str());
        return JavaResult{};
    }
    return result;
}

}  // namespace eng
