// validate_content: checks the game's asset tree through the engine and prints one
// line per problem; with --contact-sheets it also draws the sheets and layouts. The
// exit status is 1 when there is any problem, 2 when the check itself could not run.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "tools/validator/ContactSheets.h"
#include "tools/validator/ContentValidator.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks the game's content (layouts, sheets, armatures, font, sounds, settings) through the engine."};
    std::string assetsDir = VALIDATOR_SOURCE_ROOT "/assets";
    std::string toolsDir = VALIDATOR_SOURCE_ROOT "/tools";
    app.add_option("--assets", assetsDir, "the asset tree (the folder holding settings.plist)");
    app.add_option("--tools", toolsDir, "the tools folder holding the settings and layout tables");
    std::string contactSheetDir;
    app.add_option("--contact-sheets", contactSheetDir,
                   "also draw a PNG of every sprite sheet and every layout into this folder");
    CLI11_PARSE(app, argc, argv);

    try {
        const validator::ContentTables tables = validator::loadContentTables(toolsDir);
        const std::vector<std::string> problems = validator::validateContent(assetsDir, tables);
        for (const std::string& line : problems) std::printf("%s\n", line.c_str());
        std::printf("%s: %zu problem(s)\n", assetsDir.c_str(), problems.size());
        if (!contactSheetDir.empty()) {
            const validator::ContactSheetResult sheets =
                validator::writeContactSheets(assetsDir, tables, contactSheetDir);
            for (const std::string& line : sheets.failed) std::printf("contact sheet %s\n", line.c_str());
            std::printf("%zu contact sheet(s) in %s\n", sheets.written.size(), contactSheetDir.c_str());
            if (!sheets.failed.empty()) return 1;
        }
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "validate_content: %s\n", e.what());
        return 2;
    }
}
