/*
 * Feeds JNI method signatures to JavaSignature::parse: one test compares the parameter kinds and
 * the result with a table, the other expects an empty optional for text that is broken or outside
 * the supported subset.
 */
#include "engine/java/JavaSignature.h"

#include <gtest/gtest.h>

namespace {

using eng::JavaType;

TEST(JavaSignature, ReadsTheTypesTheFacadeCanPass) {
    struct Case {
        const char* text;
        std::vector<JavaType> parameters;
        JavaType result;
    };
    const std::vector<Case> cases = {
        {"()V", {}, JavaType::Void},
        {"()Z", {}, JavaType::Boolean},
        {"()I", {}, JavaType::Int},
        {"()Ljava/lang/String;", {}, JavaType::String},
        {"(I)V", {JavaType::Int}, JavaType::Void},
        {"(Ljava/lang/String;II)V", {JavaType::String, JavaType::Int, JavaType::Int}, JavaType::Void},
        {"(Ljava/lang/String;Ljava/lang/String;JJ)V",
         {JavaType::String, JavaType::String, JavaType::Long, JavaType::Long},
         JavaType::Void},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto signature = eng::JavaSignature::parse(c.text);
        // Reading through an empty optional is undefined, so a failed parse has to end the test
        // here.
        ASSERT_TRUE(signature.has_value());
        EXPECT_EQ(signature->parameters, c.parameters);
        EXPECT_EQ(signature->result, c.result);
    }
}

TEST(JavaSignature, RejectsMalformedAndUnsupportedSignatures) {
    // Support depends on position: J passes as a parameter in the test above but not as a result,
    // and Z the other way round.
    for (const char* text : {"", "V", "()", "(I", "(I)", "()VV", "(V)V", "(Z)V", "()J", "([I)V",
                             "(Ljava/lang/Object;)V", "(Ljava/lang/String)V", "()Ljava/lang/String"}) {
        EXPECT_FALSE(eng::JavaSignature::parse(text).has_value()) << text;
    }
}

}  // namespace
