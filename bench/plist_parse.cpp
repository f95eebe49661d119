// Reading a settings tree: a ~200 KB XML property list shaped like the game's
// settings (numbered sections, nested dicts, Japanese texts, numbers of every kind),
// generated here. Target: under 2 ms a parse.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"

namespace {

using eng::Value;
using eng::ValueMap;

// Calls makeEntry with 1 to count and files each result under that number as decimal text, so
// numbered(4, f) yields the keys "1" to "4". A count of zero gives an empty map.
ValueMap numbered(int count, const auto& makeEntry) {
    ValueMap map;
    for (int i = 1; i <= count; ++i) map[std::to_string(i)] = makeEntry(i);
    return map;
}

// The scale multiplies the number of classes, scenario groups and dialogs, while "common" and the
// 40 lines in a group stay fixed. At scale 2 that is 22 classes, 480 scenario lines and 80
// dialogs.
Value makeSettings(int scale) {
    ValueMap settings;
    settings["common"] = Value(ValueMap{{"unit", Value("匹")},
                                        {"RAID_ATTACK", Value(3)},
                                        {"RAID_ATTACK_MAG", Value(0.05)},
                                        {"ENEMY_SECOND", Value(600)},
                                        {"PAGE_TRANSITION", Value(true)}});
    settings["classes"] = Value(numbered(11 * scale, [](int n) {
        return Value(ValueMap{
            {"name", Value("クラス" + std::to_string(n))},
            {"text", Value("このクラスは一秒ごとに仲間を増やします。レベルを上げると生産量が上がります。")},
            {"levels", Value(numbered(4, [n](int level) {
                 // The release value is stored as text, the other two as numbers: class 2 at level
                 // 3 gets "18000", 9.0 and 30.
                 return Value(ValueMap{{"release", Value(std::to_string(1000LL * n * level * level))},
                                       {"power", Value(1.5 * n * level)},
                                       {"unlock", Value(level * 10)}});
             }))},
        });
    }));
    settings["scenario"] = Value(numbered(6 * scale, [](int group) {
        return Value(numbered(40, [group](int line) {
            return Value(ValueMap{{"text", Value("「第" + std::to_string(group) + "話の" + std::to_string(line) +
                                                 "行目、扉の向こうから声がする。」")},
                                  {"stand", Value("stand_" + std::to_string(line % 5))},
                                  {"wait", Value(0.1 * line)},
                                  {"shake", Value(line % 7 == 0)}});
        }));
    }));
    settings["dialog"] = Value(numbered(40 * scale, [](int n) {
        return Value(ValueMap{{"dialog_text1", Value("%sを%d個使いますか？")}, {"price", Value(n * 100)}});
    }));
    return Value(std::move(settings));
}

// The document, grown until it is about the size of a full settings tree.
const std::string& settingsText() {
    // The static is built on the first call and then shared by both benchmarks, which call this
    // before their timed loops.
    static const std::string text = [] {
        std::string document;
        // Each pass rebuilds the whole tree at the next scale instead of appending, so the
        // document is always one complete property list. The loop stops at the first one of at
        // least 204,800 bytes.
        for (int scale = 1; document.size() < 200 * 1024; ++scale) document = eng::writePlist(makeSettings(scale));
        return document;
    }();
    return text;
}

void BM_ParseSettingsPlist(benchmark::State& state) {
    const std::string& text = settingsText();
    for (auto _ : state) {
        // The tree is local to the iteration, so the time covers destroying it as well as parsing.
        std::optional<Value> root = eng::parsePlist(text);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["document_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseSettingsPlist)->Unit(benchmark::kMillisecond);

// The same through FileUtils, as each scene reads the settings: read the file, parse,
// check the root.
void BM_ReadSettingsFile(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "emberfox-bench-XXXXXX").string();
    // mkdtemp overwrites the trailing X's in place, so the pattern has to be a writable string.
    const std::string directory = ::mkdtemp(pattern.data());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loop reads it.
    std::ofstream(directory + "/settings.plist", std::ios::binary) << settingsText();
    eng::FileUtils files;
    files.setSearchPaths({directory});
    for (auto _ : state) {
        eng::ValueMap settings = files.getValueMapFromFile("settings.plist");
        benchmark::DoNotOptimize(settings);
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_ReadSettingsFile)->Unit(benchmark::kMillisecond);

}  // namespace
