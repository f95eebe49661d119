/*
 * Reads a signature from left to right: takeType consumes one type from the front of a shrinking
 * view, and parse decides which types may stand as parameter or result.
 */
#include "engine/java/JavaSignature.h"

namespace eng {
namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

// Reads one type at the front of `text` and removes it.
std::optional<JavaType> takeType(std::string_view& text) {
    if (text.empty()) return std::nullopt;
    const char code = text.front();
    if (code == 'L') {
        // substr clamps to what is left, so a cut-off class name compares unequal and is refused
        // like any other class.
        if (text.substr(0, kStringType.size()) != kStringType) return std::nullopt;
        text.remove_prefix(kStringType.size());
        return JavaType::String;
    }
    text.remove_prefix(1);
    switch (code) {
        case 'V': return JavaType::Void;
        case 'Z': return JavaType::Boolean;
        case 'I': return JavaType::Int;
        case 'J': return JavaType::Long;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<JavaSignature> JavaSignature::parse(std::string_view text) {
    if (text.empty() || text.front() != '(') return std::nullopt;
    text.remove_prefix(1);
    JavaSignature signature;
    // For "(Ljava/lang/String;II)V" three rounds take String, Int and Int, leaving ")V".
    while (!text.empty() && text.front() != ')') {
        const std::optional<JavaType> type = takeType(text);
        if (!type || *type == JavaType::Void || *type == JavaType::Boolean) return std::nullopt;
        signature.parameters.push_back(*type);
    }
    if (text.empty()) return std::nullopt;
    text.remove_prefix(1);  // ')'
    const std::optional<JavaType> result = takeType(text);
    // Text after the result is refused as well, so "()VI" does not parse.
    if (!result || *result == JavaType::Long || !text.empty()) return std::nullopt;
    signature.result = *result;
    return signature;
}

}  // namespace eng
