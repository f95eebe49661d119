/*
 * Looks up static Java methods by name through JNI and calls them. Both entry points get the
 * calling thread's environment, then find the class and method afresh in findMethod, as no id is
 * cached. invokeStatic goes on to pack the arguments, make the call that fits the result type and
 * take off a thrown exception before it returns. Local references gather in one LocalRefs per call
 * and live until that call ends.
 */
#include "engine/java/jni/JniJava.h"

#include "engine/base/Log.h"
#include "engine/java/jni/JniSupport.h"

#include <vector>

namespace eng {
namespace {

// The class and method, or a null method id when either is missing (the lookup's
// exception cleared: a missing method is not an error here).
jmethodID findMethod(JNIEnv* env, jni::LocalRefs& refs, const JavaMethod& method, jclass& type) {
    // Kept in the caller's refs, because the caller still needs `type` after this function
    // returns.
    type = refs.keep(env->FindClass(method.className.c_str()));
    if (!type) {
        jni::takeException(env);
        return nullptr;
    }
    jmethodID id = env->GetStaticMethodID(type, method.methodName.c_str(), method.signature.c_str());
    if (!id) jni::takeException(env);
    return id;
}

}  // namespace

JNIEnv* JniJava::environment() {
    JNIEnv* env = jni::environment(_vm);
    if (!env) log("java: cannot attach this thread to the Java VM");
    return env;
}

bool JniJava::hasStatic(const JavaMethod& method) {
    JNIEnv* env = environment();
    if (!env) return false;
    jni::LocalRefs refs(env);
    jclass type = nullptr;
    return findMethod(env, refs, method, type) != nullptr;
}

std::optional<JavaResult> JniJava::invokeStatic(const JavaMethod& method, const JavaSignature& signature,
                                                const JavaArgs& args) {
    JNIEnv* env = environment();
    if (!env) return std::nullopt;
    jni::LocalRefs refs(env);
    jclass type = nullptr;
    const jmethodID id = findMethod(env, refs, method, type);
    // An empty optional says there is no such method or no environment; the later failures answer
    // a default JavaResult instead, so the caller can tell them apart.
    if (!id) return std::nullopt;

    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        if (const auto* text = std::get_if<std::string>(&args[i])) {
            values[i].l = refs.keep(jni::newString(env, *text));
            if (!values[i].l) {
                log("java: cannot pass a text to %s.%s", method.className.c_str(), method.methodName.c_str());
                return JavaResult{};
            }
        } else if (const auto* number = std::get_if<int32_t>(&args[i])) {
            // JNI reads the union member that the Java parameter type implies, without a check, so
            // the argument's kind must agree with the method's signature.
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
            // A null string returned without an exception becomes an empty text.
            if (!env->ExceptionCheck()) result = jni::toUtf8(env, text);
            break;
        }
        case JavaType::Long:
            break;  // not a result the facade asks for
    }
    // The exception has to be cleared before log runs, since the log may itself call into Java.
    if (const std::optional<std::string> thrown = jni::takeException(env)) {
        log("java: %s.%s threw %s", method.className.c_str(), method.methodName.c_str(), thrown->c_str());
        return JavaResult{};
    }
    return result;
}

}  // namespace eng
