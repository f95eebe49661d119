/*
 * Runs the checks over one shared context and returns the problems they gathered; a problem found
 * by one check does not stop the next.
 */
#include "tools/validator/ContentValidator.h"

#include "tools/validator/Checks.h"

namespace validator {

std::vector<std::string> validateContent(const std::string& assetsDir, const ContentTables& tables) {
    ValidationContext context(assetsDir, tables);
    checkSheets(context);
    checkCodeFrames(context);
    checkLayouts(context);
    checkSettings(context);
    checkArmatures(context);
    checkFont(context);
    checkSounds(context);
    return context.problems.lines();
}

}  // namespace validator
