// artgen: draws the game's generated content into assets/.
//
// It is not part of the build's outputs and CI does not run it: run it by hand after a
// change to its inputs, then commit what it wrote.

#include "tools/artgen/Generator.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>

namespace {

// CLI11 shows this text in the --help output, so it has to follow changes to the outputs, the
// inputs and the options.
const char* const kDescription = R"(artgen: draws the game's placeholder content into <root>/assets.

Writes: every sprite sheet (.plist + .png) under assets/uilayout/ and assets/icon-114
(with the promotion icons' pages and captions, assets/iconUrl.plist and
assets/iconString.plist), the splash picture assets/splash_1136_h.png, the bitmap font assets/fonts/tesk_50.fnt
with its page PNG(s), the armatures assets/uilayout/animation/*.ExportJson, and the
sound table assets/sounds.plist with assets/sounds/*.wav; with the sheets, the list of
the texts painted into their frames, tools/painted_text.json (read by the screen check).

Reads: assets/settings.plist (every text goes into the font; the item "path" values
name pictures it draws) and tools/layout_art.json (the layouts' panels, buttons, bars, backdrops and frames).

Re-run it whenever one of those inputs changes (new settings texts, a new
layout-art manifest), from the repository root:
  cmake --build --preset debug --target artgen
  build/debug/tools/artgen/artgen            # everything
  build/debug/tools/artgen/artgen --only font
  build/debug/tools/artgen/artgen --list     # every sheet and frame, to grep
The same inputs always give the same bytes.)";

} // namespace

int main(int argc, char** argv) {
    CLI::App app{kDescription, "artgen"};
    // The default root is fixed when the tool is compiled, so a plain run writes to that source
    // tree whatever the current directory is.
    std::string root = ARTGEN_SOURCE_ROOT;
    std::string font = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
    bool list = false;
    std::vector<std::string> only;
    // The --only check below repeats these names, and the two lists must agree. A name missing
    // from the check is refused on the command line; one missing from this map makes at() throw.
    const std::map<std::string, artgen::Output> outputNames{{"sheets", artgen::Output::Sheets},
                                                            {"splash", artgen::Output::Splash},
                                                            {"font", artgen::Output::Font},
                                                            {"armatures", artgen::Output::Armatures},
                                                            {"sounds", artgen::Output::Sounds}};
    app.add_option("--root", root, "repository root (inputs and assets/ are found under it)")->capture_default_str();
    app.add_option("--font", font, "TrueType/OpenType face for the captions and the bitmap font")->capture_default_str();
    app.add_flag("--list", list, "print every sheet and frame (\"<sheet>.plist <frame> <w>x<h>\") and write nothing");
    app.add_option("--only", only, "write only these outputs (sheets, splash, font, armatures, sounds)")
        ->check(CLI::IsMember({"sheets", "splash", "font", "armatures", "sounds"}));
    // The macro returns from main itself when parsing stops, with 0 after --help and an error code
    // after a bad option, so nothing below runs in those cases.
    CLI11_PARSE(app, argc, argv);

    try {
        const artgen::Generator generator({root, font});
        // Listing comes first and returns, so --only has no effect together with --list. Only the
        // second stream goes to stderr, which lets the list on stdout be piped into grep.
        if (list) {
            generator.listFrames(std::cout, std::cerr);
            return 0;
        }
        // The set drops repeated names: "--only font font" asks for the font once.
        std::set<artgen::Output> outputs;
        for (const std::string& name : only) outputs.insert(outputNames.at(name));
        // Without --only the set is empty, which here means every output in the map.
        if (outputs.empty())
            for (const auto& [name, output] : outputNames) outputs.insert(output);
        generator.generate(outputs, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "artgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
