#pragma once
// The Java side played by C++: each static method the game may call is a handler
// registered under its class path, name and signature. A method with no handler
// does not exist. Every call that reaches a handler is recorded, in order, with
// its signature and arguments. Used by the desktop host and by tests.

#include "engine/java/Java.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

struct JavaCall {
    JavaMethod method;
    JavaArgs args;

    bool operator==(const JavaCall&) const = default;

    // "CLASS METHOD SIGNATURE ARG...", each argument as a JSON value (texts quoted
    // and escaped, numbers bare): "org/gameshell/cpp/AppActivity cancelLocalNotification (I)V 555".
    std::string describe() const;
};

class JavaRegistry : public Java {
public:
    // Receives the call's arguments, which fit the signature; returns the result
    // (ignored for void methods).
    using Handler = std::function<JavaResult(const JavaArgs& args)>;

    // Adds the method, or replaces its handler. An empty handler makes a method
    // that exists and answers its kind's default.
    void registerStatic(const std::string& className, const std::string& methodName, const std::string& signature,
                        Handler handler);
    // Adds the method, or replaces its handler, with one that always answers `result`.
    void setReply(const std::string& className, const std::string& methodName, const std::string& signature,
                  JavaResult result);
    void unregisterStatic(const std::string& className, const std::string& methodName, const std::string& signature);

    const std::vector<JavaCall>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }

protected:
    bool hasStatic(const JavaMethod& method) override;
    std::optional<JavaResult> invokeStatic(const JavaMethod& method, const JavaSignature& signature,
                                           const JavaArgs& args) override;

private:
    std::map<JavaMethod, Handler> _handlers;
    std::vector<JavaCall> _calls;
};

}  // namespace eng
