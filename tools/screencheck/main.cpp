// screen_check: puts every screen of the game into the states a player meets and
// reports each text that does not fit, by screen, state and node path.

#include <CLI/CLI.hpp>

#include <iostream>

#include "tools/screencheck/ScreenStates.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks that every text of every screen fits, on the shipped assets"};
    screencheck::ScreenCheckOptions options;
    app.add_option("--settings", options.serverSettings,
                   "a settings file to use as a downloaded copy (settings_server.plist)")
        ->check(CLI::ExistingFile);
    app.add_option("--contact-sheet", options.contactSheetDir, "write one PNG per screen state into this folder");
    app.add_option("--only", options.only, "check one screen (\"shop\") or one state of it (\"shop: idle\")");
    CLI11_PARSE(app, argc, argv);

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
