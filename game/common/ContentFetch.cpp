// The fetch of newer content from the game's file server into the writable
// directory: a settings tree ("settings_server.plist", which the settings loader
// prefers to the asset) and a bitmap font ("newest_font.fnt" with its picture
// "newest_font.png", which the label builder prefers once both are there).
//
// The server's address and its basic-authentication user and password are settings
// (section "app"); the credentials travel in the request's own fields, never in the
// address, and no log line holds them. An address given without a scheme is taken
// as https.
//
// A file is replaced only by a successful reply whose body is longer than the
// file's threshold and reads as a file of its kind (a property list with a
// dictionary at its root; a bitmap font description; a PNG picture), and it is
// written through a temporary file and a rename, so the file in place stays whole
// whatever the network brings. The replies are handled on the game thread and hold
// nothing of the scene that asked, which may be gone by then.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/gfx/BMFontParser.h"
#include "engine/gfx/Image.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"
#include "game/common/Common.h"
#include "game/common/Settings.h"

namespace {

// The folder of the app's files on the server (named after the app's store package).
constexpr const char* kAppFolder = "/appdata/jp.foxden.sim.emberfoxandgiants/";

std::string_view asText(const std::vector<char>& body) { return {body.data(), body.size()}; }

bool isSettingsTree(const std::vector<char>& body) {
    const std::optional<eng::Value> root = eng::parsePlist(asText(body));
    return root && root->getType() == eng::Value::Type::Map;
}

bool isBitmapFont(const std::vector<char>& body) { return eng::parseBMFont(asText(body)).has_value(); }

bool isPicture(const std::vector<char>& body) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(body.data()), body.size());
    return eng::Image::decode(bytes).has_value();
}

// One file the fetch can replace.
struct FetchedFile {
    const char* name;  // on the server and in the writable directory
    size_t storedAbove;  // a body of this many bytes or fewer is not stored
    const char* succeededLog;
    const char* failedLog;
    bool (*reads)(const std::vector<char>& body);  // whether the body is a file of this kind
};

constexpr FetchedFile kSettingsTree{"settings_server.plist", 50'000, "Load Plist succeed.", "Load Plist failure.",
                                    isSettingsTree};
constexpr FetchedFile kFontDescription{"newest_font.fnt", 10'000, "Load Font succeed", "Load Font failure.",
                                       isBitmapFont};
constexpr FetchedFile kFontPicture{"newest_font.png", 10'000, "Load fontPng succeed", "Load fontPng failure.",
                                   isPicture};

std::string serverAddress(const eng::ValueMap& settings) {
    const std::string address = Settings::getString(settings, "app/CONTENT_SERVER_URL");
    return address.find("://") == std::string::npos ? "https://" + address : address;
}

// The reply's handler: replaces the file when the reply brings a whole new one.
void storeReply(const FetchedFile& file, const eng::HttpResponse& response) {
    if (!response.isSucceed()) {
        eng::log("%s", file.failedLog);
        return;
    }
    eng::log("%s", file.succeededLog);
    const std::vector<char>& body = response.getResponseData();
    if (body.size() <= file.storedAbove) return;
    if (!file.reads(body)) {
        eng::log("%s: the reply does not read as one, the file in place stays", file.name);
        return;
    }
    const eng::FileUtils& files = *eng::FileUtils::getInstance();
    if (!files.writeStringToFile(std::string(body.begin(), body.end()), files.getWritablePath() + file.name)) {
        eng::log("%s: cannot be written, the file in place stays", file.name);
    }
}

void fetch(const eng::ValueMap& settings, const FetchedFile& file) {
    eng::RefPtr<eng::HttpRequest> request = eng::HttpRequest::create();
    request->setUrl(serverAddress(settings) + kAppFolder + file.name);
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setUserName(Settings::getString(settings, "app/CONTENT_SERVER_USER"));
    request->setPassword(Settings::getString(settings, "app/CONTENT_SERVER_PASSWORD"));
    request->setResponseCallback(
        [file = &file](eng::HttpClient*, eng::HttpResponse* response) { storeReply(*file, *response); });
    eng::HttpClient::getInstance()->send(request);
}

}  // namespace

void Common::downloadSettingPlist() { fetch(settings, kSettingsTree); }

void Common::downloadNewestFont() {
    // The two files are stored independently; the font is used only once both are there.
    fetch(settings, kFontDescription);
    fetch(settings, kFontPicture);
}
