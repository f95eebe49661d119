/*
 * Text is parsed into a JSON document, the document's top level is checked, and a LayoutBuilder
 * made for that one call turns its "root" into widgets. Files and in-memory text share both steps,
 * parseJson and buildDocument, but only the file route keeps the parsed document. The cache holds
 * JSON, not widgets, so a hit still runs the checks, builds a new tree and logs the same problems
 * again.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/Widget.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace eng::ui {

struct LayoutReader::Document {
    nlohmann::json json;
};

namespace {

constexpr int kFormatVersion = 1;

std::optional<nlohmann::json> parseJson(std::string_view text, const LayoutBuilder& builder) {
    // The last argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        builder.report("not valid JSON");
        return std::nullopt;
    }
    return document;
}

// The root widget of a parsed document, after the checks of its top level.
RefPtr<Widget> buildDocument(const nlohmann::json& document, const LayoutBuilder& builder) {
    if (!document.is_object()) {
        builder.report("the top level is not an object");
        return nullptr;
    }
    const auto version = document.find("version");
    // The type is tested before get, which throws on a string. A version written as 1.0 is a
    // float, so it is refused too.
    if (version == document.end() || !version->is_number_integer() || version->get<int64_t>() != kFormatVersion) {
        builder.report("\"version\" is missing or not %d", kFormatVersion);
        return nullptr;
    }
    const auto designSize = document.find("designSize");
    if (designSize == document.end() || !designSize->is_array() || designSize->size() != 2 ||
        !std::all_of(designSize->begin(), designSize->end(),
                     [](const nlohmann::json& n) { return n.is_number() && n.get<double>() > 0; })) {
        // Logged only, and the build goes on: [960, 0] gives this line and still yields a tree.
        builder.report("\"designSize\" is missing or not two positive numbers");
    }
    for (const auto& [name, value] : document.items()) {
        if (name != "version" && name != "designSize" && name != "root") {
            builder.report("unknown field \"%s\"", name.c_str());
        }
    }
    const auto root = document.find("root");
    if (root == document.end()) {
        builder.report("no \"root\"");
        return nullptr;
    }
    return builder.buildRoot(*root);
}

}  // namespace

LayoutReader* LayoutReader::getInstance() {
    Engine* engine = Engine::current();
    return engine ? &engine->getLayoutReader() : nullptr;
}

void LayoutReader::destroyInstance() {
    if (LayoutReader* reader = getInstance()) reader->clearCache();
}

// Defaulted here, not in the header, because destroying _parsed needs the complete Document.
LayoutReader::LayoutReader() = default;
LayoutReader::~LayoutReader() = default;

void LayoutReader::clearCache() { _parsed.clear(); }

RefPtr<Widget> LayoutReader::widgetFromJsonFile(const std::string& path) {
    const LayoutBuilder builder(path);
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files ? files->fullPathForFilename(path) : std::string();
    if (fullPath.empty()) {
        builder.report("file not found");
        return nullptr;
    }
    auto cached = _parsed.find(fullPath);
    if (cached == _parsed.end()) {
        // A path that resolved implies that `files` is not null. A failed parse is not cached, so
        // the next call reads the file again.
        std::optional<nlohmann::json> document = parseJson(files->getStringFromFile(fullPath), builder);
        if (!document) return nullptr;
        // Stored before the top-level checks, so a document with a wrong version stays cached and
        // is refused again on each call until the cache is cleared.
        cached = _parsed.emplace(fullPath, std::make_unique<const Document>(Document{std::move(*document)})).first;
    }
    return buildDocument(cached->second->json, builder);
}

RefPtr<Widget> LayoutReader::widgetFromJsonString(std::string_view text, const std::string& source) {
    const LayoutBuilder builder(source);
    const std::optional<nlohmann::json> document = parseJson(text, builder);
    return document ? buildDocument(*document, builder) : nullptr;
}

}  // namespace eng::ui
