#pragma once
// A JNI method signature, such as "(Ljava/lang/String;II)V", read into the types
// the Java facade works with: parameters of type int, long or java.lang.String,
// and a result of type void, boolean, int or java.lang.String. Any other
// signature is not callable through the facade.

#include <optional>
#include <string_view>
#include <vector>

namespace eng {

enum class JavaType { Void, Boolean, Int, Long, String };

struct JavaSignature {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::Void;

    // Nothing when the text is malformed or uses a type outside the list above.
    static std::optional<JavaSignature> parse(std::string_view text);
};

}  // namespace eng
