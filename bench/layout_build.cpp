// Building a layout the size of the game's largest screen (about 300 widgets: panels,
// buttons with three images, image views and a scroll view, nested four deep), generated
// here. Target: under 1 ms a build, which the game pays for every instance of a layout
// (the reader keeps a parsed file for the next call). The first read of a file, which
// parses it too, is measured beside it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

namespace {

using nlohmann::json;

// With the scroll view and the two panels above it: 300 widgets.
constexpr int kRows = 27;

class QuietSink final : public eng::LogSink {
public:
    void write(eng::LogPriority, std::string_view, std::string_view) override {}
};

json image(const std::string& frame) { return {{"frame", frame}}; }

json button(const std::string& name, int x, int y) {
    return {{"kind", "Button"},          {"name", name},
            {"position", {x, y}},        {"size", {120, 60}},
            {"normal", image("btn.png")}, {"pressed", image("btn_on.png")},
            {"disabled", image("btn_off.png")},
            {"children", json::array({{{"kind", "ImageView"}, {"name", "imgLock"}, {"position", {60, 30}},
                                       {"size", {120, 60}}, {"visible", false}, {"opacity", 215},
                                       {"image", image("lock.png")}}})}};
}

// One row of a class list: a panel with a picture, a name plate and four buttons with
// their locks; 11 widgets.
json row(int index) {
    json children = json::array();
    children.push_back({{"kind", "ImageView"}, {"name", "imgPicture"}, {"position", {80, 80}}, {"size", {140, 140}},
                        {"image", image("picture.png")}, {"z", 1}});
    children.push_back({{"kind", "ImageView"}, {"name", "imgName"}, {"position", {320, 140}}, {"size", {300, 40}},
                        {"image", image("plate.png")}, {"flipX", index % 2 == 1}});
    for (int b = 0; b < 4; ++b) children.push_back(button("btnClass0" + std::to_string(b + 1), 200 + 110 * b, 60));
    return {{"kind", "Panel"},
            {"name", "layoutRow" + std::to_string(index)},
            {"position", {0, 170 * (kRows - 1 - index) + 5}},
            {"size", {640, 160}},
            {"backgroundImage", image("row.png")},
            {"children", children}};
}

std::string largestLayout() {
    json rows = json::array();
    for (int i = 0; i < kRows; ++i) rows.push_back(row(i));
    json scroll = {{"kind", "ScrollView"}, {"name", "scrollMain"}, {"position", {0, 100}},
                   {"size", {640, 900}},   {"innerSize", {640, 170 * kRows + 10}}, {"children", rows}};
    json bg = {{"kind", "Panel"}, {"name", "bg"}, {"size", {640, 1136}}, {"children", json::array({scroll})}};
    json root = {{"kind", "Panel"}, {"name", "root"}, {"size", {640, 1136}},
                 {"background", {{"color", {0, 0, 0}}, {"opacity", 150}}}, {"children", json::array({bg})}};
    return json{{"version", 1}, {"designSize", {640, 1136}}, {"root", root}}.dump(2);
}

int countWidgets(eng::Node& node) {
    int count = dynamic_cast<eng::ui::Widget*>(&node) ? 1 : 0;
    for (const auto& child : node.getChildren()) count += countWidgets(*child);
    return count;
}

struct BenchEngine {
    BenchEngine() : engine(services()) {
        for (const char* name : {"btn.png", "btn_on.png", "btn_off.png", "lock.png", "picture.png", "plate.png", "row.png"}) {
            eng::SpriteFrameCache::getInstance()->addSpriteFrame(
                eng::SpriteFrame::create(nullptr, eng::Rect(0, 0, 120, 60)), name);
        }
    }
    static eng::EngineServices services() {
        eng::EngineServices s;
        s.logSink = std::make_unique<QuietSink>();
        return s;
    }
    eng::Engine engine;
};

void BM_BuildLayoutInstance(benchmark::State& state) {
    BenchEngine bench;
    std::string pattern = (std::filesystem::temp_directory_path() / "emberfox-bench-XXXXXX").string();
    const std::string directory = ::mkdtemp(pattern.data());
    std::ofstream(directory + "/Largest.json", std::ios::binary) << largestLayout();
    bench.engine.getFileUtils().setSearchPaths({directory});
    eng::ui::LayoutReader& reader = bench.engine.getLayoutReader();
    state.counters["widgets"] = countWidgets(*reader.widgetFromJsonFile("Largest.json"));
    for (auto _ : state) {
        eng::RefPtr<eng::ui::Widget> root = reader.widgetFromJsonFile("Largest.json");
        benchmark::DoNotOptimize(root.get());
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_BuildLayoutInstance)->Unit(benchmark::kMillisecond);

void BM_ParseAndBuildLayout(benchmark::State& state) {
    BenchEngine bench;
    const std::string document = largestLayout();
    eng::ui::LayoutReader& reader = bench.engine.getLayoutReader();
    for (auto _ : state) {
        eng::RefPtr<eng::ui::Widget> root = reader.widgetFromJsonString(document, "Largest.json");
        benchmark::DoNotOptimize(root.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document.size()));
}
BENCHMARK(BM_ParseAndBuildLayout)->Unit(benchmark::kMillisecond);

}  // namespace
