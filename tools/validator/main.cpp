// validate_content: checks the game's asset tree through the engine and prints one
// line per problem; the exit status is 1 when there is any, 2 when the check itself
// could not run.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "tools/validator/ContentValidator.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks the game's content (layouts, sheets, armatures, font, sounds, settings) through the engine."};
    std::string assetsDir = VALIDATOR_SOURCE_ROOT "/assets";
    std::string toolsDir = VALIDATOR_SOURCE_ROOT "/tools";
    app.add_option("--assets", assetsDir, "the asset tree (the folder holding settings.plist)");
    app.add_option("--tools", toolsDir, "the tools folder holding the settings and layout tables");
    CLI11_PARSE(app, argc, argv);

    try {
        const validator::ContentTables tables = validator::loadContentTables(toolsDir);
        const std::vector<std::string> problems = validator::validateContent(assetsDir, tables);
        for (const std::string& line : problems) std::printf("%s\n", line.c_str());
        std::printf("%s: %zu problem(s)\n", assetsDir.c_str(), problems.size());
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "validate_content: %s\n", e.what());
        return 2;
    }
}
