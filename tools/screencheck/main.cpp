// screen_check: puts every screen of the game into the states a player meets and
// reports each text that does not fit and each picture in the way of a text, by
// screen, state and node path.

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

#include "tools/screencheck/ScreenStates.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks that every text and picture of every screen fits, on the shipped assets"};
    screencheck::ScreenCheckOptions options;
    std::string paintedText = SCREENCHECK_PAINTED_TEXT;
    app.add_option("--painted-text", paintedText, "the list of texts painted into the pictures")
        ->capture_default_str();
    app.add_option("--settings", options.serverSettings,
                   "a settings file to use as a downloaded copy (settings_server.plist)")
        ->check(CLI::ExistingFile);
    app.add_option("--contact-sheet", options.contactSheetDir, "write one PNG per screen state into this folder");
    app.add_option("--only", options.only, "check one screen (\"shop\") or one state of it (\"shop: idle\")");
    CLI11_PARSE(app, argc, argv);
    std::optional<screencheck::PaintedTextList> painted = screencheck::PaintedTextList::read(paintedText);
    if (!painted) {
        std::cerr << "screen_check: cannot read the painted texts of " << paintedText << "\n";
        return 2;
    }
    options.paintedTexts = std::move(*painted);

    size_t problems = 0;
    const std::vector<screencheck::StateReport> reports = screencheck::checkScreens(options);
    for (const screencheck::StateReport& report : reports) {
        for (const screencheck::Problem& problem : report.problems) {
            std::cout << report.screen << ": " << report.state << ": " << screencheck::describe(problem) << "\n";
        }
        problems += report.problems.size();
    }
    std::cout << reports.size() << " screen states, " << problems << " problems\n";
    return problems == 0 ? 0 : 1;
}
