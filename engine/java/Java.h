#pragma once
// The game's way into the Java side of the app: static methods found by class
// path, method name and JNI signature, called with text, int and long arguments.
//
// A method that cannot be found (or a signature the arguments do not fit) is
// logged, and the call returns its kind's default: nothing, false, 0 or "". No
// Java exception reaches the caller. Backends: `JavaRegistry` (C++ stand-ins,
// for the desktop and tests) and, where jni.h exists, `JniJava`.
// Called on the game thread.

#include "engine/java/JavaSignature.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace eng {

// One argument: java.lang.String, int or long.
using JavaArg = std::variant<std::string, int32_t, int64_t>;
using JavaArgs = std::vector<JavaArg>;
// What a method gave back; monostate for void (or nothing usable).
using JavaResult = std::variant<std::monostate, bool, int32_t, std::string>;

struct JavaMethod {
    std::string className;   // "org/gameshell/cpp/AppActivity"
    std::string methodName;  // "showLocalNotification"
    std::string signature;   // "(Ljava/lang/String;II)V"

    bool operator==(const JavaMethod&) const = default;
    bool operator<(const JavaMethod& o) const {
        return std::tie(className, methodName, signature) < std::tie(o.className, o.methodName, o.signature);
    }
};

class Java {
public:
    virtual ~Java() = default;

    // The running engine's Java facade.
    static Java* getInstance();

    // Whether the static method exists; a miss is logged.
    bool findStatic(const std::string& className, const std::string& methodName, const std::string& signature);

    void callStaticVoid(const std::string& className, const std::string& methodName, const std::string& signature,
                        const JavaArgs& args = {});
    bool callStaticBool(const std::string& className, const std::string& methodName, const std::string& signature,
                        const JavaArgs& args = {});
    int32_t callStaticInt(const std::string& className, const std::string& methodName, const std::string& signature,
                          const JavaArgs& args = {});
    std::string callStaticString(const std::string& className, const std::string& methodName,
                                 const std::string& signature, const JavaArgs& args = {});

protected:
    virtual bool hasStatic(const JavaMethod& method) = 0;
    // Calls the method, whose signature the arguments are known to fit. Nothing
    // when the method cannot be found; monostate when it ran but gave nothing
    // usable (for example it threw).
    virtual std::optional<JavaResult> invokeStatic(const JavaMethod& method, const JavaSignature& signature,
                                                   const JavaArgs& args) = 0;

private:
    // The result of a call expecting `result`; monostate whenever the call could not be made.
    JavaResult call(const JavaMethod& method, JavaType result, const JavaArgs& args);
};

}  // namespace eng
