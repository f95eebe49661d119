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
// file's threshold and makes a file the game can use: a settings tree of the shape
// the game needs (SettingsShape.h); a font description that holds every character
// it declares and names "newest_font.png" as its one page; a PNG picture that
// decodes within 4096 x 4096. It is written through a temporary file and a rename,
// so the file in place stays whole whatever the network brings. The replies are
// handled on the game thread and hold nothing of the scene that asked, which may
// be gone by then.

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
#include "game/common/NewestFont.h"
#include "game/common/Settings.h"
#include "game/common/SettingsShape.h"

namespace {

// The folder of the app's files on the server (named after the app's store package).
constexpr const char* kAppFolder = "/appdata/jp.foxden.sim.emberfoxandgiants/";

std::string_view asText(const std::vector<char>& body) { return {body.data(), body.size()}; }

bool isSettingsTree(const std::vector<char>& body) {
    const std::optional<eng::Value> root = eng::parsePlist(asText(body));
    return root && root->getType() == eng::Value::Type::Map && !SettingsShape::firstProblem(root->asValueMap());
}

bool isBitmapFont(const std::vector<char>& body) {
    const std::optional<eng::BMFontDescription> font = eng::parseBMFont(asText(body));
    if (!font || !font->declaredCharCount) return false;
    const bool whole = font->chars.size() == static_cast<size_t>(*font->declaredCharCount) &&
                       font->kernings.size() == static_cast<size_t>(font->declaredKerningCount.value_or(0));
    return whole && font->pageFiles.size() == 1 && font->pageFiles.begin()->second == NewestFont::kPictureFile;
}

// The largest font picture the game takes, on either side.
constexpr int kLargestPictureSide = 4096;

bool isPicture(const std::vector<char>& body) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(body.data()), body.size());
    // The declared size is read before anything is decoded.
    const std::optional<eng::Image::Dimensions> size = eng::Image::readPngDimensions(bytes);
    if (!size || size->width > kLargestPictureSide || size->height > kLargestPictureSide) return false;
    return eng::Image::decode(bytes).has_value();
}

// One file the fetch can replace.
struct FetchedFile {
    const char* name;  // on the server and in the writable directory
    size_t storedAbove;  // a body of this many bytes or fewer is not stored
    const char* succeededLog;
    const char* failedLog;
    bool (*usable)(const std::vector<char>& body);  // whether the game can use the body as this file
};

constexpr FetchedFile kSettingsTree{Settings::kServerFileName, 50'000, "Load Plist succeed.", "Load Plist failure.",
                                    isSettingsTree};
constexpr FetchedFile kFontDescription{NewestFont::kDescriptionFile, 10'000, "Load Font succeed", "Load Font failure.",
                                       isBitmapFont};
constexpr FetchedFile kFontPicture{NewestFont::kPictureFile, 10'000, "Load fontPng succeed", "Load fontPng failure.",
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
    if (!file.usable(body)) {
        eng::log("%s: the reply is not one the game can use, the file in place stays", file.name);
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
