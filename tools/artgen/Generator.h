#pragma once
// Runs the whole generation: reads the inputs (the settings tree, the game's sources,
// the layout-art manifest), builds the frame catalog and writes every output under
// assets/ (sheets with the promotion row's tables, splash, font, armatures, sounds),
// and with the sheets the list of the texts painted into their frames.

#include "tools/artgen/FrameCatalog.h"

#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>

namespace artgen {

struct GeneratorOptions {
    std::filesystem::path root;     // the repository
    std::filesystem::path fontFile; // the TrueType/OpenType face for captions and the font
};

enum class Output { Sheets, Splash, Font, Armatures, Sounds };

class Generator {
public:
    explicit Generator(GeneratorOptions options);

    std::filesystem::path assetsDir() const { return _options.root / "assets"; }
    std::filesystem::path settingsFile() const { return assetsDir() / "settings.plist"; }
    std::filesystem::path manifestFile() const { return _options.root / "tools" / "layout_art.json"; }
    std::filesystem::path paintedTextFile() const { return _options.root / "tools" / "painted_text.json"; }

    // Every sheet and frame, from the built-in art, the settings and the manifest.
    // Notes about the inputs (a missing file, a frame drawn elsewhere) go to `log`.
    FrameCatalog buildCatalog(std::ostream& log) const;
    // One line per frame: "<sheet>.plist <frame> <w>x<h>"; an empty sheet prints "<sheet>.plist -".
    void listFrames(std::ostream& out, std::ostream& log) const;
    void generate(const std::set<Output>& outputs, std::ostream& log) const;

private:
    void writeArmatures(const FrameCatalog& catalog, std::ostream& log) const;
    void writeFont(std::ostream& log) const;

    GeneratorOptions _options;
};

} // namespace artgen
