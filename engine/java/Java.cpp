/*
 * Checks calls to static Java methods before handing them to the backend's hasStatic and
 * invokeStatic. The typed callStatic functions all go through call, which compares the signature
 * with the expected result type and the arguments. A call that fails is logged and yields an empty
 * result, which resultAs turns into the type's default.
 */
#include "engine/java/Java.h"

#include "engine/base/Log.h"

namespace eng {
namespace {

// The match is exact, with no widening: an int32_t does not fit a long parameter, nor an int64_t
// an int one.
bool fits(const JavaArg& arg, JavaType type) {
    switch (type) {
        case JavaType::String: return std::holds_alternative<std::string>(arg);
        case JavaType::Int: return std::holds_alternative<int32_t>(arg);
        case JavaType::Long: return std::holds_alternative<int64_t>(arg);
        case JavaType::Void:
        case JavaType::Boolean: break;
    }
    return false;
}

bool fits(const JavaArgs& args, const JavaSignature& signature) {
    // Comes first because the loop indexes both lists with one counter.
    if (args.size() != signature.parameters.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!fits(args[i], signature.parameters[i])) return false;
    }
    return true;
}

void logMissing(const JavaMethod& method) {
    log("java: static method %s.%s%s not found", method.className.c_str(), method.methodName.c_str(),
        method.signature.c_str());
}

template <typename T>
T resultAs(const JavaResult& result) {
    // A result of another type gives the default instead of throwing: an int answered to
    // callStaticBool reads as false.
    const T* value = std::get_if<T>(&result);
    return value ? *value : T{};
}

}  // namespace

bool Java::findStatic(const std::string& className, const std::string& methodName, const std::string& signature) {
    JavaMethod method{className, methodName, signature};
    // The signature is not parsed here, so a method can be found and still be refused by call.
    if (hasStatic(method)) return true;
    logMissing(method);
    return false;
}

JavaResult Java::call(const JavaMethod& method, JavaType result, const JavaArgs& args) {
    const std::optional<JavaSignature> signature = JavaSignature::parse(method.signature);
    // The backend relies on these checks having passed. For example, callStaticInt with "()V"
    // stops here, as Void is not Int.
    if (!signature || signature->result != result || !fits(args, *signature)) {
        log("java: %s.%s%s cannot be called with these arguments", method.className.c_str(),
            method.methodName.c_str(), method.signature.c_str());
        return {};
    }
    std::optional<JavaResult> outcome = invokeStatic(method, *signature, args);
    // An empty optional means there is no such method; a monostate inside it means the method ran,
    // and is passed on without a log line.
    if (!outcome) {
        logMissing(method);
        return {};
    }
    return *std::move(outcome);
}

void Java::callStaticVoid(const std::string& className, const std::string& methodName, const std::string& signature,
                          const JavaArgs& args) {
    call({className, methodName, signature}, JavaType::Void, args);
}

bool Java::callStaticBool(const std::string& className, const std::string& methodName, const std::string& signature,
                          const JavaArgs& args) {
    return resultAs<bool>(call({className, methodName, signature}, JavaType::Boolean, args));
}

int32_t Java::callStaticInt(const std::string& className, const std::string& methodName, const std::string& signature,
                            const JavaArgs& args) {
    return resultAs<int32_t>(call({className, methodName, signature}, JavaType::Int, args));
}

std::string Java::callStaticString(const std::string& className, const std::string& methodName,
                                   const std::string& signature, const JavaArgs& args) {
    return resultAs<std::string>(call({className, methodName, signature}, JavaType::String, args));
}

}  // namespace eng
