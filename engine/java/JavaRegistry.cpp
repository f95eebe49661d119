/*
 * Answers the facade's lookups and calls from a map of handlers. A call is looked up, recorded and
 * then handled, in that order, so one that the facade refuses or that has no handler leaves no
 * record.
 */
#include "engine/java/JavaRegistry.h"

#include <nlohmann/json.hpp>

namespace eng {
namespace {

std::string asJson(const JavaArg& arg) {
    return std::visit(
        [](const auto& value) {
            // Invalid UTF-8 is replaced, where the default mode would throw; the indent of -1
            // keeps the value on one line.
            return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        },
        arg);
}

}  // namespace

std::string JavaCall::describe() const {
    std::string text = method.className + " " + method.methodName + " " + method.signature;
    for (const JavaArg& arg : args) text += " " + asJson(arg);
    return text;
}

void JavaRegistry::registerStatic(const std::string& className, const std::string& methodName,
                                  const std::string& signature, Handler handler) {
    _handlers[JavaMethod{className, methodName, signature}] = std::move(handler);
}

void JavaRegistry::setReply(const std::string& className, const std::string& methodName, const std::string& signature,
                            JavaResult result) {
    // The reply is not checked against the signature; a mismatched type ends as the default in the
    // facade.
    registerStatic(className, methodName, signature, [result = std::move(result)](const JavaArgs&) { return result; });
}

void JavaRegistry::unregisterStatic(const std::string& className, const std::string& methodName,
                                    const std::string& signature) {
    _handlers.erase(JavaMethod{className, methodName, signature});
}

bool JavaRegistry::hasStatic(const JavaMethod& method) { return _handlers.count(method) != 0; }

std::optional<JavaResult> JavaRegistry::invokeStatic(const JavaMethod& method, const JavaSignature&,
                                                     const JavaArgs& args) {
    auto found = _handlers.find(method);
    if (found == _handlers.end()) return std::nullopt;
    // Recorded before the handler runs, so calls the handler itself makes come later in the list.
    _calls.push_back({method, args});
    // Invoking an empty std::function would throw, so it is answered with monostate.
    return found->second ? found->second(args) : JavaResult{};
}

}  // namespace eng
