// The ad-mediation client against a real HTTP server on 127.0.0.1 that asks for
// basic authentication, as the service does.

#include "game/platform/Cobalto.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Utf8.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"
#include "game/common/Settings.h"
#include "game/platform/JsonValue.h"
#include "tests/support/TestEngine.h"
#include "tests/support/http/LocalHttpServer.h"

namespace {

constexpr char kCobaltoClass[] = "jp/foxden/Cobalto/Cobalto";
constexpr char kStringResult[] = "()Ljava/lang/String;";
constexpr char kPath[] = "/cobalto/Applications/getInfo";
constexpr char kUser[] = "ads-user";
constexpr char kPassword[] = "s3cret-pass";
constexpr char kAuthorization[] = "Basic YWRzLXVzZXI6czNjcmV0LXBhc3M=";  // ads-user:s3cret-pass

constexpr char kTwoSlots[] =
    R"({"status": 200, "3": [{"ad_network_id": "0", "frequency": "0"}, {"ad_network_id": "5", "frequency": "30"}]})";

std::vector<int> reported;
void done(int status) { reported.push_back(status); }

class CobaltoService : public ::testing::Test {
protected:
    CobaltoService() {
        Cobalto::adSetting.clear();
        engine.java().setReply(kCobaltoClass, "getVersionNo", kStringResult, std::string("1.2 β"));
        engine.java().setReply(kCobaltoClass, "getUniqueId", kStringResult, std::string("id&x=1 é"));
        useService(server.url(""), kPassword);
    }
    ~CobaltoService() override { Cobalto::adSetting.clear(); }

    // Points the settings' app section at the service: a server copy of the shipped
    // tree with its own app section.
    void useService(const std::string& address, const std::string& password) {
        eng::FileUtils& files = engine.engine().getFileUtils();
        files.addSearchPath(PROJECT_SOURCE_DIR "/assets");
        eng::ValueMap tree = Settings::loadAsset();
        eng::ValueMap app = tree["app"].asValueMap();
        app["AD_SETTINGS_URL"] = address;
        app["AD_SETTINGS_USER"] = kUser;
        app["AD_SETTINGS_PASSWORD"] = password;
        tree["app"] = eng::Value(std::move(app));
        ASSERT_TRUE(files.writeStringToFile(eng::writePlist(eng::Value(std::move(tree))),
                                            engine.writablePath() + Settings::kServerFileName));
    }

    // The service answers `body` to requests that carry the right credentials.
    void answer(int status, const std::string& body) {
        server.route(kPath, [status, body](const eng::test::ReceivedRequest& request) {
            if (request.header("authorization") != kAuthorization) return eng::test::reply(401, "who are you");
            return eng::test::reply(status, body);
        });
    }

    // Runs the request and frames until its callback has reported; the status reported.
    int load() {
        reported.clear();
        Cobalto::loadCobalto(done);
        for (int i = 0; i < 2000 && reported.empty(); ++i) {
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(reported.size(), 1u);
        return reported.empty() ? -1 : reported.front();
    }

    eng::test::LocalHttpServer server;
    eng::test::TestEngine engine;
};

TEST_F(CobaltoService, AsksWithTheEncodedIdAndVersionAndBasicAuthentication) {
    answer(200, kTwoSlots);
    EXPECT_EQ(load(), 200);

    const std::vector<eng::test::ReceivedRequest> received = server.received();
    ASSERT_EQ(received.size(), 1u);
    const std::string target = std::string(kPath) + "?unique_id=id%26x%3D1%20%C3%A9&platform_id=2&version_no=1.2%20%CE%B2";
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, target);
    EXPECT_EQ(received[0].header("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(received[0].header("authorization"), kAuthorization);

    const std::vector<std::string> lines = engine.log().messages();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Cobalto:VersionNo:1.2 β");
    EXPECT_EQ(lines[1], "Cobalto.requestURL:" + server.url(target));
    EXPECT_EQ(lines.back(), "Cobalto load success");
    for (const std::string& line : lines) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
}

TEST_F(CobaltoService, StoresTheSlotsOfEachAdTypeFromTheirText) {
    answer(200, kTwoSlots);
    EXPECT_EQ(load(), 200);
    EXPECT_EQ(Cobalto::getAdNetwork("3", 0), 0);
    EXPECT_EQ(Cobalto::getAdNetwork("3", 1), 5);
    EXPECT_EQ(Cobalto::getFrequency("3", 1), 30);
    EXPECT_EQ(Cobalto::getFrequency("3", 2), Cobalto::kAbsent);
    EXPECT_EQ(Cobalto::getAdNetwork("1", 0), Cobalto::kAbsent);
    EXPECT_EQ(Cobalto::getAdTypeCount("3"), 2);
    EXPECT_EQ(Cobalto::getAdTypeCount("1"), 0);
    EXPECT_EQ(Cobalto::getReleaseStatus(), Cobalto::kAbsent);
    EXPECT_TRUE(engine.logged("Cobalto:新規バージョンを追加しました"));
}

TEST_F(CobaltoService, ANumberInsteadOfTextReadsAsZero) {
    answer(200, R"({"status": 200, "3": [{"ad_network_id": "0", "frequency": "0"},
                                        {"ad_network_id": 5, "frequency": "30"}], "release_status": 2})");
    EXPECT_EQ(load(), 200);
    EXPECT_EQ(Cobalto::getAdNetwork("3", 1), 0);
    EXPECT_EQ(Cobalto::getFrequency("3", 1), 30);
    EXPECT_EQ(Cobalto::getReleaseStatus(), 0);
}

TEST_F(CobaltoService, EachStatusIsLoggedAndOnlySomeStoreTheReply) {
    struct Case {
        int status;
        bool stores;
        std::string logged;
    };
    const std::string slotsOf = R"(, "1": [{"ad_network_id": "3", "frequency": "50"}]})";
    const Case cases[] = {
        {201, true, "Cobalto:parse json\n"},
        {401, false, "Cobalto:アプリが登録されていません"},
        {402, false, "Cobalto:パラメーターが足りません"},
        {403, true, "Cobalto:広告設定がありません"},
        {404, false, "Cobalto:新規バージョンの保存に失敗しました"},
        {405, false, "Cobalto:バージョンの保存に失敗しました"},
        {500, false, "Cobalto:json data:{\"status\": 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Cobalto::adSetting.clear();
        engine.log().clear();
        answer(200, "{\"status\": " + std::to_string(c.status) + slotsOf);
        EXPECT_EQ(load(), c.status);
        EXPECT_EQ(Cobalto::getAdNetwork("1", 0), c.stores ? 3 : Cobalto::kAbsent);
        EXPECT_TRUE(engine.logged(c.logged));
        EXPECT_TRUE(engine.logged("Cobalto load success"));
    }
}

TEST_F(CobaltoService, ABodyThatIsNoJsonOrHasNoStatusReports600) {
    const std::string tooDeep = R"({"status": 200, "x": )" + std::string(300, '[') + std::string(300, ']') + "}";
    for (const std::string& body :
         {std::string("<html>Service Unavailable</html>"), std::string(), std::string(R"({"3": []})"),
          std::string("[1, 2]"), std::string("{\"status\": 200"), tooDeep}) {
        SCOPED_TRACE(body.substr(0, 40));
        engine.log().clear();
        answer(200, body);
        EXPECT_EQ(load(), Cobalto::kStatusUnreadable);
        EXPECT_TRUE(Cobalto::adSetting.empty());
        EXPECT_TRUE(engine.logged("Cobalto:jsonのパースor取得に失敗しました"));
    }
}

TEST_F(CobaltoService, AFailedRequestReports601) {
    answer(200, kTwoSlots);
    useService(server.url(""), "wrong password");  // the service answers 401 itself
    EXPECT_EQ(load(), Cobalto::kStatusRequestFailed);
    EXPECT_TRUE(engine.logged("Cobalto load failure"));

    engine.log().clear();
    useService("http://127.0.0.1:" + std::to_string(eng::test::closedLoopbackPort()), kPassword);
    EXPECT_EQ(load(), Cobalto::kStatusRequestFailed);
    EXPECT_TRUE(engine.logged("Cobalto load failure"));
    EXPECT_FALSE(engine.logged("Cobalto load success"));
    EXPECT_TRUE(Cobalto::adSetting.empty());
}

// A reply with `slots` slots of ad type "3", each of the same text.
std::string replyOfSlots(size_t slots) {
    std::string body = R"({"status": 200, "3": [)";
    for (size_t i = 0; i < slots; ++i) body += std::string(i ? "," : "") + R"({"ad_network_id": "2", "frequency": "40"})";
    return body + "]}";
}

TEST_F(CobaltoService, AReplyAboveOneMebibyteIsAFailedRequest) {
    // 39 bytes and a comma a slot: 26,000 slots stay below 1 MiB, 27,000 do not.
    for (const size_t slots : {size_t{26'000}, size_t{27'000}}) {
        SCOPED_TRACE(slots);
        Cobalto::adSetting.clear();
        const std::string body = replyOfSlots(slots);
        answer(200, body);
        const bool taken = body.size() <= Cobalto::kLargestReplyBytes;
        EXPECT_EQ(load(), taken ? 200 : Cobalto::kStatusRequestFailed);
        EXPECT_EQ(Cobalto::getAdTypeCount("3"), taken ? static_cast<int>(slots) : 0);
    }
}

TEST_F(CobaltoService, TheLogShowsAtMostTheFirst256BytesOfTheReply) {
    std::string kana;
    for (int i = 0; i < 1000; ++i) kana += "あ";
    for (const int status : {200, 201, 500}) {
        SCOPED_TRACE(status);
        engine.log().clear();
        // 252 bytes before the three-byte characters: the 256th byte is inside one.
        answer(200, "{\"status\": " + std::to_string(status) + R"(, "x": ")" + std::string(230, 'a') + kana + "\"}");
        EXPECT_EQ(load(), status);
        size_t bodyLines = 0;
        for (const std::string& line : engine.log().messages()) {
            for (const std::string prefix : {"Cobalto:json data\n", "Cobalto:json data:", "Cobalto:parse json\n"}) {
                if (!line.starts_with(prefix)) continue;
                ++bodyLines;
                EXPECT_LE(line.size() - prefix.size(), Cobalto::kLoggedBodyBytes) << prefix;
                const std::u32string characters = eng::utf8::decode(line);
                EXPECT_EQ(characters.find(eng::utf8::kReplacementCharacter), std::u32string::npos)
                    << "no character is cut in half";
            }
        }
        EXPECT_GE(bodyLines, 2u);
    }
}

TEST_F(CobaltoService, AnAddressCarryingAUserAndPasswordIsLoggedWithoutThem) {
    answer(200, kTwoSlots);
    const std::string address = server.url("");
    const size_t host = address.find("://") + 3;
    useService(address.substr(0, host) + "someone:" + kPassword + "@" + address.substr(host), kPassword);
    EXPECT_EQ(load(), 200);
    const std::string target = std::string(kPath) + "?unique_id=id%26x%3D1%20%C3%A9&platform_id=2&version_no=1.2%20%CE%B2";
    EXPECT_TRUE(engine.logged("Cobalto.requestURL:" + server.url(target)));
    for (const std::string& line : engine.log().messages()) {
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
        EXPECT_EQ(line.find("someone"), std::string::npos) << line;
    }
}

TEST_F(CobaltoService, ALaterReplyReplacesOnlyTheTypesItHolds) {
    answer(200, R"({"status": 200, "1": [{"ad_network_id": "1", "frequency": "100"}],
                   "3": [{"ad_network_id": "2", "frequency": "10"}, {"ad_network_id": "2", "frequency": "20"}]})");
    EXPECT_EQ(load(), 200);
    answer(200, R"({"status": 200, "1": [{"ad_network_id": "0", "frequency": "0"}], "release_status": "7"})");
    EXPECT_EQ(load(), 200);
    EXPECT_EQ(Cobalto::getAdNetwork("1", 0), 0);
    EXPECT_EQ(Cobalto::getAdTypeCount("3"), 2);
    EXPECT_EQ(Cobalto::getFrequency("3", 1), 20);
    EXPECT_EQ(Cobalto::getReleaseStatus(), 7);
}

TEST(CobaltoReply, SlotsEndAtTheFirstMissingElementAndOddShapesReadAsZero) {
    Cobalto::adSetting.clear();
    Cobalto::setJsonData(JsonValue::parse(
        R"({"1": [{"ad_network_id": "4x", "frequency": "-5"}, null, {"ad_network_id": "9"}],
            "2": {"0": {"ad_network_id": "1"}}, "4": [7, "x"]})"));
    EXPECT_EQ(Cobalto::getAdTypeCount("1"), 1);
    EXPECT_EQ(Cobalto::getAdNetwork("1", 0), 4);
    EXPECT_EQ(Cobalto::getFrequency("1", 0), -5);
    EXPECT_EQ(Cobalto::getAdTypeCount("2"), 0) << "an object is no list of slots";
    EXPECT_EQ(Cobalto::getAdTypeCount("4"), 2);
    EXPECT_EQ(Cobalto::getAdNetwork("4", 1), 0);
    Cobalto::adSetting.clear();
}

}  // namespace
