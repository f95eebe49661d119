/*
 * Chooses the default window size from the desktop's room, and a file name for each new
 * screenshot.
 */
#include "hosts/desktop/WindowSizing.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

constexpr ScreenSize kDefaultPhone{640, 1136};
// 640 x 1136 is 16 steps of 40 x 71.
constexpr ScreenSize kRatioStep{40, 71};
constexpr int kStepsInDefault = 16;

}  // namespace

ScreenSize defaultWindowSize(const ScreenSize& room) {
    // A room of 1920 x 1000 holds 48 steps across and 14 down, so the window is 560 x 994. A
    // height of zero or below still gives one step.
    const int steps = std::clamp(std::min(room.width / kRatioStep.width, room.height / kRatioStep.height), 1,
                                 kStepsInDefault);
    if (steps == kStepsInDefault) return kDefaultPhone;
    return ScreenSize{kRatioStep.width * steps, kRatioStep.height * steps};
}

std::string nextScreenshotPath(const std::string& dataDir) {
    // Takes the lowest unused number, so that of a deleted picture is used again.
    for (int number = 1;; ++number) {
        char name[64];
        std::snprintf(name, sizeof name, "window-screenshot-%03d.png", number);
        const std::string path = dataDir + name;
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) return path;
    }
}
