// The two armatures, read through the engine's armature manager and played through
// its scheduler as the loading scene and the tutorial arrows play them.

#include "tools/validator/Checks.h"

#include <algorithm>
#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/core/FrameClock.h"

namespace validator {

namespace {

// One armature the game plays. The file is loaded, the name looked up among what it defined, and
// the sheet matched by its path in the validation context.
struct ExpectedArmature {
    const char* file;
    const char* sheet;  // the frames it shows, added to the cache before it
    const char* name;
    int eventsNeeded;   // movement events movement 0 must give
    bool mustLoop;
};

constexpr ExpectedArmature kArmatures[] = {
    // The loading scene counts movement events and hands over at the second.
    {"uilayout/animation/GrimlarkLoading.ExportJson", "uilayout/animation/loading.plist", "GrimlarkLoading", 2, false},
    // The tutorial's pointer plays until it is removed.
    {"uilayout/animation/ArrowAnimation.ExportJson", "uilayout/animation/ArrowAnimation0.plist", "ArrowAnimation", 0,
     true},
};

// Integer division gives 16,666 microseconds, a hair under a sixtieth of a second.
constexpr int64_t kFrameMicros = eng::FrameClock::kMicrosPerSecond / 60;

// Movement events movement 0 gives from its play until a second after its length.
int countMovementEvents(const eng::armature::ArmatureData& data) {
    // An armature that cannot be created counts as no events, which the caller reports when it
    // needs some.
    auto armature = eng::armature::Armature::create(data.name);
    if (!armature) return 0;
    int events = 0;
    armature->getAnimation()->setMovementEventCallFunc(
        [&events](eng::armature::Armature*, eng::armature::MovementEventType, const std::string&) { ++events; });
    // No scene holds this armature, so entering and leaving are called by hand around the play.
    armature->onEnter();
    armature->getAnimation()->playWithIndex(0);
    // Needs at least one movement; checkArmature returns before this when there is none.
    const eng::armature::MovementData& movement = data.movements.front();
    // Frames over frame rate give seconds: 120 frames at 60 make 2, plus 1 is 3 seconds, played in
    // 181 steps. The cap of 600 keeps a huge duration from running the loop for very long.
    const double seconds = std::min(movement.duration / movement.frameRate + 1.0, 600.0);
    eng::Scheduler& scheduler = eng::Engine::current()->getScheduler();
    for (int64_t elapsed = 0; elapsed < static_cast<int64_t>(seconds * eng::FrameClock::kMicrosPerSecond);
         elapsed += kFrameMicros) {
        // Time is fed in by hand, so the play does not wait for the real clock. This is the
        // engine's own scheduler: whatever else is scheduled on it advances too.
        scheduler.update(kFrameMicros);
    }
    armature->onExit();
    return events;
}

// Points into the context's own list, so it holds only while that list is unchanged; null when no
// sheet has that path.
const SheetContents* sheetOf(const ValidationContext& context, const std::string& file) {
    const auto found = std::find_if(context.sheets.begin(), context.sheets.end(),
                                    [&](const SheetContents& sheet) { return sheet.file == file; });
    return found == context.sheets.end() ? nullptr : &*found;
}

// The first four checks return on failure because the later ones need the loaded data. From there
// on problems add up, so one run can report several.
void checkArmature(ValidationContext& context, const ExpectedArmature& expected) {
    if (!context.engine->getFileUtils().isFileExist(expected.file)) {
        context.problems.add(expected.file, "", "missing");
        return;
    }
    auto& manager = context.engine->getArmatureDataManager();
    bool added = false;
    // The result comes out through the captured variable, as the wrapper's return value is the
    // log, which is filed under the armature's file.
    context.problems.addEngineLog(expected.file, engineLogOf([&] { added = manager.addArmatureFileInfo(expected.file); }));
    if (!added) {
        context.problems.add(expected.file, "", "not loaded as an armature");
        return;
    }
    const auto data = manager.getArmatureData(expected.name);
    if (!data) {
        context.problems.add(expected.file, expected.name, "no armature of that name (the game creates it by that name)");
        return;
    }
    // Guards both the front() below and the one in countMovementEvents.
    if (data->movements.empty()) {
        context.problems.add(expected.file, expected.name, "no movement 0 (the game plays index 0)");
        return;
    }
    const eng::armature::MovementData& first = data->movements.front();
    if (expected.mustLoop && !first.loop) {
        context.problems.add(expected.file, expected.name + std::string("/") + first.name, "must loop");
    }
    const SheetContents* sheet = sheetOf(context, expected.sheet);
    // Covers every movement, not just the one played. Without the sheet, each display is reported.
    for (const eng::armature::MovementData& movement : data->movements) {
        for (const eng::armature::DisplayData& display : movement.displays) {
            if (!sheet || std::find(sheet->frames.begin(), sheet->frames.end(), display.spriteFrame) == sheet->frames.end()) {
                context.problems.add(expected.file, movement.name + "/" + display.name,
                                     "shows " + display.spriteFrame + ", which is not in " + expected.sheet);
            }
        }
    }
    // Played even when no events are needed, so that what the engine logs during the play is still
    // reported.
    int events = 0;
    context.problems.addEngineLog(expected.file, engineLogOf([&] { events = countMovementEvents(*data); }));
    if (events < expected.eventsNeeded) {
        context.problems.add(expected.file, expected.name + std::string("/") + first.name,
                             "gives " + std::to_string(events) + " movement events, the game waits for " +
                                 std::to_string(expected.eventsNeeded));
    }
}

}  // namespace

void checkArmatures(ValidationContext& context) {
    // An early return inside checkArmature ends only that armature's checks; the next is still
    // looked at.
    for (const ExpectedArmature& expected : kArmatures) checkArmature(context, expected);
}

}  // namespace validator
