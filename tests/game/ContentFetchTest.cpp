// The settings and font fetch against a real HTTP server on 127.0.0.1 that asks for
// basic authentication, as the content server does: which replies replace the files
// in the writable directory, how the credentials travel, and the default scheme.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/base/Value.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"
#include "game/app/GameManager.h"
#include "game/common/Common.h"
#include "tests/game/support/BareScene.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/SettingsEdit.h"
#include "tests/support/http/LocalHttpServer.h"

namespace {

using eng::test::CannedReply;
using eng::test::reply;
using game::test::GameHarness;
using game::test::setSetting;

constexpr char kFolder[] = "/appdata/jp.foxden.sim.emberfoxandgiants/";
constexpr char kSettingsFile[] = "settings_server.plist";
constexpr char kFontFile[] = "newest_font.fnt";
constexpr char kPictureFile[] = "newest_font.png";

constexpr char kUser[] = "content-user";
constexpr char kPassword[] = "pa55-w0rd-9";
constexpr char kAuthorization[] = "Basic Y29udGVudC11c2VyOnBhNTUtdzByZC05";  // content-user:pa55-w0rd-9

constexpr float kGameFontLineHeight = 65;    // "fonts/tesk_50.fnt"
constexpr float kFixtureFontLineHeight = 10;  // tests/fixtures/gfx/tiny.fnt

// A file of tests/fixtures/gfx (read without an engine: the tables of cases are made
// before their games).
std::string fixture(const char* name) {
    std::ifstream in(std::string(TEST_FIXTURES_DIR "/gfx/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whole text of a file of the repository.
std::string repositoryFile(const char* name) {
    std::ifstream in(std::string(PROJECT_SOURCE_DIR "/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `tree` with every script of its "scenario" and "ending" sections empty: a tree of
// the game's shape, small enough to reach any size from 50 KB by padding.
eng::ValueMap withoutScripts(eng::ValueMap tree) {
    eng::ValueMap groups;
    for (const auto& [group, numbers] : tree["scenario"].asValueMap()) {
        eng::ValueMap empty;
        for (const auto& entry : numbers.asValueMap()) empty[entry.first] = eng::ValueMap{};
        groups[group] = eng::Value(std::move(empty));
    }
    tree["scenario"] = eng::Value(std::move(groups));
    tree["ending"] = eng::ValueMap{{"scenario", eng::ValueMap{}}};
    tree.erase("balloon");
    tree.erase("prologue");
    return tree;
}

// A document of `tree` and a padding text that is exactly `bytes` long.
std::string paddedDocument(eng::ValueMap tree, size_t bytes) {
    const auto document = [&tree](size_t padding) {
        tree["padding"] = std::string(padding, 'x');
        return eng::writePlist(eng::Value(tree));
    };
    return document(bytes - (document(1).size() - 1));
}

// A settings tree of the game's shape (the shipped one) whose document is exactly
// `bytes` long.
std::string settingsDocument(size_t bytes) {
    return paddedDocument(withoutScripts(eng::parsePlist(repositoryFile("assets/settings.plist"))->asValueMap()), bytes);
}

// `text` without its first line that starts with `start`.
std::string withoutLine(std::string text, const std::string& start) {
    const size_t line = text.find("\n" + start);
    if (line != std::string::npos) text.erase(line + 1, text.find('\n', line + 1) - line);
    return text;
}

// The fixture font, its page renamed to the fetched picture (unless `page` names
// another), after `edit`, padded with a line of a tag that readers pass over so that
// it is exactly `bytes` long.
std::string fontDescription(size_t bytes, const std::function<std::string(std::string)>& edit = {},
                            const char* page = "newest_font.png") {
    std::string fnt = fixture("tiny.fnt");
    const std::string fixturePage = "file=\"tiny.png\"";
    fnt.replace(fnt.find(fixturePage), fixturePage.size(), std::string("file=\"") + page + "\"");
    if (edit) fnt = edit(fnt);
    fnt += "info padding=";
    fnt.append(bytes - fnt.size() - 1, 'x');
    return fnt + "\n";
}

uint32_t crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// `png` with a text chunk before its pixels, so that it is exactly `bytes` long (and
// a cut anywhere past the text loses the pixels).
std::string paddedPicture(const std::string& png, size_t bytes) {
    const size_t afterHeader = 8 + 25;  // the signature and the header chunk
    std::string text = std::string("Comment") + '\0';
    text.append(bytes - png.size() - 12 - text.size(), 'x');
    const std::string chunk = "tEXt" + text;
    return png.substr(0, afterHeader) + bigEndian(static_cast<uint32_t>(text.size())) + chunk +
           bigEndian(crc32(chunk)) + png.substr(afterHeader);
}

// The fixture font's picture, padded to exactly `bytes`.
std::string fontPicture(size_t bytes) { return paddedPicture(fixture("tiny.png"), bytes); }

// A white picture `width` pixels wide and one high, padded to exactly `bytes`.
std::string widePicture(int width, size_t bytes) {
    const std::string path = ::testing::TempDir() + "wide-" + std::to_string(width) + ".png";
    eng::Image(width, 1, std::vector<uint8_t>(static_cast<size_t>(width) * 4, 255)).saveToFile(path);
    std::ifstream in(path, std::ios::binary);
    return paddedPicture({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, bytes);
}

// A PNG signature followed by bytes that are no picture.
std::string brokenPicture(size_t bytes) { return fixture("tiny.png").substr(0, 8) + std::string(bytes - 8, 'x'); }

game::test::GameHarnessOptions withRealNetwork() {
    game::test::GameHarnessOptions options;
    options.realNetwork = true;
    return options;
}

// A booted game on the home tab whose settings point the fetch at the local server
// (or at `address`) with the test's credentials.
struct FetchingGame {
    explicit FetchingGame(const std::string& address = "") {
        h.writeServerSettings([&](eng::ValueMap& tree) {
            setSetting(tree, "app/CONTENT_SERVER_URL", eng::Value(address.empty() ? server.url("") : address));
            setSetting(tree, "app/CONTENT_SERVER_USER", eng::Value(kUser));
            setSetting(tree, "app/CONTENT_SERVER_PASSWORD", eng::Value(kPassword));
            // The launch's ad-settings request ends at once on the same server.
            setSetting(tree, "app/AD_SETTINGS_URL", eng::Value(server.url("")));
        });
        settingsInPlace = writable(kSettingsFile);
        h.boot();
        h.enterScene(kSceneHome, &game::test::BareScene::createScene);
    }

    // The server answers `canned` for `file` to requests with the right credentials.
    void serve(const char* file, const CannedReply& canned) {
        server.route(std::string(kFolder) + file, [canned](const eng::test::ReceivedRequest& request) {
            return request.header("authorization") == kAuthorization ? canned : reply(401, "who are you");
        });
    }

    // Runs frames until `count` replies of the fetch have been handled (each logs a
    // "Load ..." line); false after five seconds.
    bool awaitReplies(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (fetchLines().size() < count) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::vector<std::string> fetchLines() {
        std::vector<std::string> lines;
        for (const std::string& line : h.log().messages()) {
            if (line.starts_with("Load ")) lines.push_back(line);
        }
        return lines;
    }

    // The file in the writable directory; empty when there is none.
    std::string writable(const char* name) {
        return eng::FileUtils::getInstance()->getStringFromFile(h.writablePath() + name);
    }
    void place(const char* name, const std::string& content) {
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile(content, h.writablePath() + name));
    }
    Common& scene() { return *h.runningLayer(); }

    eng::test::LocalHttpServer server;
    GameHarness h{withRealNetwork()};
    std::string settingsInPlace;
};

TEST(SettingsFetch, ReplacesTheTreeOnlyWithAWholeTreeAboveTheThreshold) {
    const std::string aboveThreshold = settingsDocument(60'000);
    const struct {
        const char* what;
        CannedReply served;
        bool stored;
        const char* logLine;
    } cases[] = {
        {"a tree one byte above the threshold", reply(200, settingsDocument(50'001)), true, "Load Plist succeed."},
        {"a tree of exactly the threshold", reply(200, settingsDocument(50'000)), false, "Load Plist succeed."},
        {"a tree cut short", reply(200, aboveThreshold.substr(0, 55'000)), false, "Load Plist succeed."},
        {"a dictionary of none of the game's sections", reply(200, paddedDocument({}, 60'000)), false,
         "Load Plist succeed."},
        {"a tree without one of its sections",
         reply(200, [&] {
             eng::ValueMap tree = eng::parsePlist(settingsDocument(60'000))->asValueMap();
             tree.erase("notice");
             return eng::writePlist(eng::Value(tree));
         }()),
         false, "Load Plist succeed."},
        {"a list at the root",
         reply(200, eng::writePlist(eng::Value(eng::ValueVector{eng::Value(std::string(60'000, 'x'))}))), false,
         "Load Plist succeed."},
        {"no property list", reply(200, std::string(60'000, '<')), false, "Load Plist succeed."},
        {"an unauthorised reply", reply(401, aboveThreshold), false, "Load Plist failure."},
        {"a server error", reply(500, aboveThreshold), false, "Load Plist failure."},
    };
    for (const auto& c : cases) {
        FetchingGame game;
        game.serve(kSettingsFile, c.served);
        game.scene().downloadSettingPlist();
        ASSERT_TRUE(game.awaitReplies(1)) << c.what;
        EXPECT_EQ(game.fetchLines(), std::vector<std::string>{c.logLine}) << c.what;
        EXPECT_TRUE(game.writable(kSettingsFile) == (c.stored ? c.served.body : game.settingsInPlace)) << c.what;
        EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(game.h.writablePath() + kSettingsFile + ".tmp"))
            << c.what;
    }
}

TEST(SettingsFetch, NoServerLeavesTheTreeInPlace) {
    FetchingGame game("http://127.0.0.1:" + std::to_string(eng::test::closedLoopbackPort()));
    game.scene().downloadSettingPlist();
    ASSERT_TRUE(game.awaitReplies(1));
    EXPECT_EQ(game.fetchLines(), std::vector<std::string>{"Load Plist failure."});
    EXPECT_TRUE(game.writable(kSettingsFile) == game.settingsInPlace);
}

TEST(FontFetch, StoresEachFileOnlyWhenItReadsAndIsAboveTheThreshold) {
    const std::string oldFont = "old description";
    const std::string oldPicture = "old picture";
    const struct {
        const char* what;
        CannedReply font;
        CannedReply picture;
        bool fontStored;
        bool pictureStored;
        std::vector<std::string> logLines;
    } cases[] = {
        {"both one byte above the threshold", reply(200, fontDescription(10'001)), reply(200, fontPicture(10'001)),
         true, true, {"Load Font succeed", "Load fontPng succeed"}},
        {"a description of exactly the threshold", reply(200, fontDescription(10'000)),
         reply(200, fontPicture(10'001)), false, true, {"Load Font succeed", "Load fontPng succeed"}},
        {"a picture of exactly the threshold", reply(200, fontDescription(10'001)), reply(200, fontPicture(10'000)),
         true, false, {"Load Font succeed", "Load fontPng succeed"}},
        {"a description that is no font", reply(200, std::string(20'000, 'x')), reply(200, fontPicture(20'000)),
         false, true, {"Load Font succeed", "Load fontPng succeed"}},
        {"a picture that does not decode", reply(200, fontDescription(20'000)), reply(200, brokenPicture(20'000)),
         true, false, {"Load Font succeed", "Load fontPng succeed"}},
        {"a picture cut short", reply(200, fontDescription(20'000)), reply(200, fontPicture(20'000).substr(0, 15'000)),
         true, false, {"Load Font succeed", "Load fontPng succeed"}},
        {"a server error for the picture", reply(200, fontDescription(20'000)), reply(500, fontPicture(20'000)), true,
         false, {"Load Font succeed", "Load fontPng failure."}},
        {"an unauthorised description", reply(401, fontDescription(20'000)), reply(200, fontPicture(20'000)), false,
         true, {"Load Font failure.", "Load fontPng succeed"}},
        {"a description cut short of the characters it declares",
         reply(200, fontDescription(20'000, [](std::string fnt) { return withoutLine(fnt, "char id=12290"); })),
         reply(200, fontPicture(20'000)), false, true, {"Load Font succeed", "Load fontPng succeed"}},
        {"a description cut short of the kernings it declares",
         reply(200, fontDescription(20'000, [](std::string fnt) { return withoutLine(fnt, "kerning "); })),
         reply(200, fontPicture(20'000)), false, true, {"Load Font succeed", "Load fontPng succeed"}},
        {"a description that declares no characters",
         reply(200, fontDescription(20'000, [](std::string fnt) { return withoutLine(fnt, "chars "); })),
         reply(200, fontPicture(20'000)), false, true, {"Load Font succeed", "Load fontPng succeed"}},
        {"a description whose page is another picture", reply(200, fontDescription(20'000, {}, "tiny.png")),
         reply(200, fontPicture(20'000)), false, true, {"Load Font succeed", "Load fontPng succeed"}},
        {"a picture 4096 pixels wide", reply(200, fontDescription(20'000)), reply(200, widePicture(4096, 20'000)),
         true, true, {"Load Font succeed", "Load fontPng succeed"}},
        {"a picture wider than 4096 pixels", reply(200, fontDescription(20'000)),
         reply(200, widePicture(4097, 20'000)), true, false, {"Load Font succeed", "Load fontPng succeed"}},
    };
    for (const auto& c : cases) {
        FetchingGame game;
        game.place(kFontFile, oldFont);
        game.place(kPictureFile, oldPicture);
        game.serve(kFontFile, c.font);
        game.serve(kPictureFile, c.picture);
        game.scene().downloadNewestFont();
        ASSERT_TRUE(game.awaitReplies(2)) << c.what;
        EXPECT_EQ(game.fetchLines(), c.logLines) << c.what;
        EXPECT_TRUE(game.writable(kFontFile) == (c.fontStored ? c.font.body : oldFont)) << c.what;
        EXPECT_TRUE(game.writable(kPictureFile) == (c.pictureStored ? c.picture.body : oldPicture)) << c.what;
    }
}

TEST(FontFetch, LabelsTakeTheFetchedFontOnlyOnceBothFilesHaveArrived) {
    const struct {
        int pictureStatus;
        float lineHeight;
    } cases[] = {
        {200, kFixtureFontLineHeight},
        // The description alone changes nothing: labels stay on the font the caller names.
        {500, kGameFontLineHeight},
    };
    for (const auto& c : cases) {
        FetchingGame game;
        game.serve(kFontFile, reply(200, fontDescription(20'000)));
        game.serve(kPictureFile, reply(c.pictureStatus, fontPicture(20'000)));
        game.scene().downloadNewestFont();
        ASSERT_TRUE(game.awaitReplies(2)) << c.pictureStatus;
        eng::RefPtr<eng::Label> label = Common::createWithFont("AB", Common::kFontFile, 25);
        ASSERT_NE(label, nullptr) << c.pictureStatus;
        EXPECT_FLOAT_EQ(label->getFont()->getLineHeight(), c.lineHeight) << c.pictureStatus;
    }
}

TEST(FontFetch, LabelsFallBackToTheShippedFontWhileTheStoredPairDoesNotLoad) {
    GameHarness h;
    h.boot();
    GameManager::getInstance()->fontMode = 1;
    eng::FileUtils& files = *eng::FileUtils::getInstance();
    const auto place = [&](const char* name, const std::string& content) {
        ASSERT_TRUE(files.writeStringToFile(content, h.writablePath() + name));
    };
    const auto lineHeightOfALabel = [] {
        eng::RefPtr<eng::Label> label = Common::createWithFont("AB", Common::kFontFile, 25);
        return label ? label->getFont()->getLineHeight() : 0.0f;
    };
    const auto fallbackLines = [&] {
        size_t lines = 0;
        for (const std::string& line : h.log().messages()) lines += line.starts_with("newest font:");
        return lines;
    };

    place(kFontFile, fontDescription(20'000));
    place(kPictureFile, brokenPicture(20'000));
    for (int label = 0; label < 3; ++label) EXPECT_FLOAT_EQ(lineHeightOfALabel(), kGameFontLineHeight);
    EXPECT_EQ(fallbackLines(), 1u) << "one line for the pair, not one per label";

    // A picture that loads: the next label takes the pair.
    place(kPictureFile, fontPicture(20'000));
    EXPECT_FLOAT_EQ(lineHeightOfALabel(), kFixtureFontLineHeight);
    EXPECT_EQ(fallbackLines(), 1u);
}

TEST(ContentFetch, SendsTheCredentialsAsBasicAuthenticationAndNeverShowsThem) {
    FetchingGame game;
    game.serve(kSettingsFile, reply(200, settingsDocument(60'000)));
    game.serve(kFontFile, reply(200, fontDescription(20'000)));
    // The picture is not on the server: a failure is logged as well.
    game.scene().downloadSettingPlist();
    game.scene().downloadNewestFont();
    ASSERT_TRUE(game.awaitReplies(3));

    std::vector<std::string> targets;
    for (const eng::test::ReceivedRequest& request : game.server.received()) {
        if (!request.target.starts_with(kFolder)) continue;
        targets.push_back(request.target);
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.header("authorization"), kAuthorization) << request.target;
    }
    const std::string folder = kFolder;
    EXPECT_EQ(targets, (std::vector<std::string>{folder + kSettingsFile, folder + kFontFile, folder + kPictureFile}));
    const std::string_view secrets[] = {kUser, kPassword, std::string_view(kAuthorization).substr(6)};
    for (const std::string& line : game.h.log().messages()) {
        for (const std::string_view secret : secrets) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

// A listener on 127.0.0.1 that keeps the first bytes sent on its first connection,
// then hangs up.
class FirstBytesListener {
public:
    FirstBytesListener() {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_socket, 1);
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { keepFirstBytes(); });
    }
    ~FirstBytesListener() {
        if (_thread.joinable()) _thread.join();
        ::close(_socket);
    }
    FirstBytesListener(const FirstBytesListener&) = delete;
    FirstBytesListener& operator=(const FirstBytesListener&) = delete;

    uint16_t port() const { return _port; }
    // Waits for the connection to end.
    std::string firstBytes() {
        if (_thread.joinable()) _thread.join();
        return _firstBytes;
    }

private:
    static bool readable(int fd) {
        pollfd wait{fd, POLLIN, 0};
        return ::poll(&wait, 1, 5000) == 1;
    }
    void keepFirstBytes() {
        if (!readable(_socket)) return;
        const int connection = ::accept(_socket, nullptr, nullptr);
        if (connection < 0) return;
        char bytes[4] = {};
        if (readable(connection)) {
            const ssize_t got = ::recv(connection, bytes, sizeof bytes, 0);
            if (got > 0) _firstBytes.assign(bytes, static_cast<size_t>(got));
        }
        ::close(connection);
    }

    int _socket = -1;
    uint16_t _port = 0;
    std::string _firstBytes;
    std::thread _thread;
};

TEST(ContentFetch, AnAddressWithoutASchemeIsFetchedOverHttps) {
    FirstBytesListener listener;
    FetchingGame game("127.0.0.1:" + std::to_string(listener.port()));
    game.scene().downloadSettingPlist();
    const std::string firstBytes = listener.firstBytes();
    ASSERT_FALSE(firstBytes.empty());
    EXPECT_EQ(firstBytes[0], '\x16') << "the client opened with " << firstBytes;  // a TLS handshake, not "GET "
    ASSERT_TRUE(game.awaitReplies(1));
    EXPECT_EQ(game.fetchLines(), std::vector<std::string>{"Load Plist failure."});
    EXPECT_TRUE(game.writable(kSettingsFile) == game.settingsInPlace);
}

}  // namespace
