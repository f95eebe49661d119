// Making a label of 1,000 characters of mixed Japanese and ASCII text with the shipped
// 50 px bitmap font, the way the story scenes do: create it, set the text box width
// and the line height (each lays the text out). Target: under 1 ms.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/base/Utf8.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Label.h"

namespace {

std::string mixedText(size_t codePoints) {
    const std::u32string pattern = U"ドアを叩いて仲間を増やそう! Tap the door 123,456 times。\n";
    std::u32string text;
    while (text.size() < codePoints) text += pattern;
    text.resize(codePoints);
    return eng::utf8::encode(text);
}

void BM_LabelCreateAndLayOut(benchmark::State& state) {
    eng::Engine engine;
    // The repository's assets, found from this file's own place in it.
    engine.getFileUtils().setSearchPaths({(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string()});
    const std::string text = mixedText(1000);
    // The first label reads the font; the loop measures labels of a cached font.
    if (!eng::Label::createWithBMFont("fonts/tesk_50.fnt", text)) {
        state.SkipWithError("the font does not load");
        return;
    }
    for (auto _ : state) {
        auto label = eng::Label::createWithBMFont("fonts/tesk_50.fnt", text);
        label->setWidth(560);
        label->setLineHeight(65);
        benchmark::DoNotOptimize(label->getContentSize());
    }
}
BENCHMARK(BM_LabelCreateAndLayOut)->Unit(benchmark::kMicrosecond);

}  // namespace
