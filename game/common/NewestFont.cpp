/*
 * Looks up both files of the newest pair on each call and asks the font cache to load the
 * description only when both exist. A pair that fails is remembered by path and both file
 * versions, so later calls return the caller's font without another load or log line until one of
 * these differs.
 */
#include "game/common/NewestFont.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/gfx/FontCache.h"
#include "engine/platform/FileUtils.h"
#include "game/common/FileVersion.h"

namespace NewestFont {
namespace {

// The two files of one pair, as found on the disk.
struct PairVersion {
    std::string description;
    FileVersion descriptionVersion;
    FileVersion pictureVersion;

    bool operator==(const PairVersion&) const = default;
};

// The last pair that did not load. Game thread only.
std::optional<PairVersion>& failedPair() {
    static std::optional<PairVersion> pair;
    return pair;
}

}  // namespace

std::string fontFor(const std::string& fontFile) {
    const std::string& folder = eng::FileUtils::getInstance()->getWritablePath();
    const std::string description = folder + kDescriptionFile;
    const std::optional<FileVersion> descriptionVersion = FileVersion::of(description);
    const std::optional<FileVersion> pictureVersion = FileVersion::of(folder + kPictureFile);
    // One file alone is not a failed pair: nothing is logged or remembered.
    if (!descriptionVersion || !pictureVersion) return fontFile;
    const PairVersion pair{description, *descriptionVersion, *pictureVersion};
    if (failedPair() == pair) return fontFile;
    eng::FontCache* fonts = eng::FontCache::getInstance();
    // A null cache takes the same path as a failed load.
    if (fonts != nullptr && fonts->getBMFont(description)) return description;
    eng::log("newest font: %s does not load, labels use %s", description.c_str(), fontFile.c_str());
    failedPair() = pair;
    return fontFile;
}

}  // namespace NewestFont
