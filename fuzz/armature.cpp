// Feeds arbitrary bytes to the armature file reader: it must never crash, hang or read
// out of bounds, and the data of a file it accepts must pose every display anywhere
// in its movement without failing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/armature/ArmatureFileReader.h"
#include "fuzz/DiscardingLog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::discardLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::shared_ptr<const eng::armature::ArmatureData> armature =
        eng::armature::readArmatureFile(text, "fuzz.ExportJson");
    if (!armature) return 0;
    if (armature->movements.empty()) std::abort();
    for (const auto& movement : armature->movements) {
        if (movement.duration < 1 || !(movement.frameRate > 0)) std::abort();
        for (const auto& display : movement.displays) {
            if (display.keys.empty()) std::abort();
            for (double frame : {-1.0, 0.0, 0.5, movement.duration / 2.0, double(movement.duration), 1e9}) {
                const eng::armature::DisplayPose pose = display.poseAt(frame);
                (void)pose;
            }
        }
    }
    return 0;
}
