#include "engine/net/HttpClient.h"

#include "engine/base/LogRecorder.h"
#include "engine/core/Engine.h"
#include "engine/net/CurlTransport.h"
#include "tests/support/http/LocalHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <optional>
#include <thread>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

using namespace std::chrono_literals;
using eng::test::CannedReply;
using eng::test::reply;
using eng::test::LocalHttpServer;

constexpr size_t kBodyCap = 4096;
const char* const kUser = "ember";
const char* const kPassword = "open-sesame";
const char* const kGoodAuthorization = "Basic ZW1iZXI6b3Blbi1zZXNhbWU=";  // ember:open-sesame

// Waits (with a generous wall-clock safety limit) until `done` holds.
template <typename Predicate>
bool waitFor(Predicate done) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// What a response callback saw.
struct Delivery {
    bool succeeded = false;
    int status = 0;
    std::string body;
    std::string error;
    std::string tag;
    std::thread::id thread;
    eng::HttpClient* client = nullptr;
};

eng::HttpRequest::ResponseCallback recordInto(std::vector<Delivery>& deliveries) {
    return [&deliveries](eng::HttpClient* client, eng::HttpResponse* response) {
        deliveries.push_back({response->isSucceed(), response->getResponseCode(), response->getResponseDataString(),
                              response->getErrorText(), response->getHttpRequest()->getTag(),
                              std::this_thread::get_id(), client});
    };
}

// The test's own thread plays the game thread: it sends and drains the queue.
class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        eng::CurlTransport::Limits limits;
        limits.connectTimeout = 2000ms;
        limits.totalTimeout = 1000ms;
        limits.maxBodyBytes = kBodyCap;
        client.emplace(queue, std::make_unique<eng::CurlTransport>(limits));

        server.route("/hello", reply(200, "hello world"));
        server.route("/created", reply(201, "made"));
        server.route("/denied", reply(401, "who are you"));
        server.route("/broken", reply(500, "oops"));
        server.route("/private", [](const eng::test::ReceivedRequest& request) {
            if (request.header("authorization") == kGoodAuthorization) return reply(200, "secret");
            return reply(401, "locked", {"WWW-Authenticate: Basic realm=\"files\""});
        });
        server.route("/stall", eng::test::stalledReply());
        server.route("/exact", reply(200, std::string(kBodyCap, 'x')));
        server.route("/big", reply(200, std::string(kBodyCap + 1, 'x')));
        server.route("/big-unsized", eng::test::unsizedReply(200, std::string(4 * kBodyCap, 'x')));
        server.route("/moved", reply(302, "", {"Location: /hello"}));
        server.route("/moved-to-https",
                     reply(302, "", {"Location: https://127.0.0.1:" + std::to_string(server.port()) + "/hello"}));
        server.route("/moved-to-file", reply(302, "", {"Location: file:///etc/hostname"}));
    }

    // Sends one request, checks that its reply waits in the queue until a drain,
    // and returns what the callback saw.
    Delivery fetch(const std::string& url, const std::string& user = {}, const std::string& password = {}) {
        std::vector<Delivery> deliveries;
        {
            auto request = eng::HttpRequest::create();
            request->setUrl(url);
            request->setRequestType(eng::HttpRequest::Type::GET);
            request->setUserName(user);
            request->setPassword(password);
            request->setTag("fetch");
            request->setResponseCallback(recordInto(deliveries));
            client->send(request);
            // The caller lets go right after sending; the client keeps the request.
        }
        EXPECT_TRUE(deliveries.empty()) << "never inside send";
        EXPECT_TRUE(waitFor([&] { return queue.pending() > 0; })) << "no reply for " << url;
        EXPECT_TRUE(deliveries.empty()) << "posted, but not delivered before a drain";
        queue.drain();
        EXPECT_EQ(deliveries.size(), 1u);
        return deliveries.empty() ? Delivery{} : deliveries.front();
    }

    eng::GameThreadQueue queue;
    LocalHttpServer server;
    std::optional<eng::HttpClient> client;
};

struct FetchCase {
    const char* name;
    std::string path;  // on the local server; empty: a port where nothing listens
    bool withCredentials;
    const char* password;
    bool succeeded;
    int status;
    std::string body;
    std::string errorPart;
};

TEST_F(HttpClientTest, RepliesArriveOnTheGameThreadWithTheirOutcome) {
    const std::vector<FetchCase> cases = {
        {"200 with a body", "/hello", false, "", true, 200, "hello world", ""},
        {"any 2xx succeeds", "/created", false, "", true, 201, "made", ""},
        {"401", "/denied", false, "", false, 401, "who are you", "HTTP 401"},
        {"500", "/broken", false, "", false, 500, "oops", "HTTP 500"},
        {"auth required, none given", "/private", false, "", false, 401, "locked", "HTTP 401"},
        {"auth required and given", "/private", true, kPassword, true, 200, "secret", ""},
        {"auth required, wrong password", "/private", true, "wrong", false, 401, "locked", "HTTP 401"},
        {"stalls past the timeout", "/stall", false, "", false, 0, "", "timed out"},
        {"body exactly at the cap", "/exact", false, "", true, 200, std::string(kBodyCap, 'x'), ""},
        {"body above the cap", "/big", false, "", false, 0, "", "larger than 4096 bytes"},
        {"unsized body above the cap", "/big-unsized", false, "", false, 0, "", "larger than 4096 bytes"},
        {"redirect on the same scheme", "/moved", false, "", true, 200, "hello world", ""},
        {"redirect to https", "/moved-to-https", false, "", false, 0, "", "https"},
        {"redirect to a file", "/moved-to-file", false, "", false, 0, "", "file"},
        {"connection refused", "", false, "", false, 0, "", "connect"},
    };
    eng::LogRecorder log;
    for (const FetchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string url = c.path.empty()
                                    ? "http://127.0.0.1:" + std::to_string(eng::test::closedLoopbackPort()) + "/"
                                    : server.url(c.path);
        const Delivery d = fetch(url, c.withCredentials ? kUser : "", c.password);
        EXPECT_EQ(d.succeeded, c.succeeded);
        EXPECT_EQ(d.status, c.status);
        EXPECT_EQ(d.body, c.body);
        if (c.errorPart.empty()) {
            EXPECT_EQ(d.error, "");
        } else {
            EXPECT_NE(d.error.find(c.errorPart), std::string::npos) << d.error;
        }
        EXPECT_EQ(d.error.find(kPassword), std::string::npos);
        EXPECT_EQ(d.thread, std::this_thread::get_id());
        EXPECT_EQ(d.client, &*client);
        EXPECT_EQ(d.tag, "fetch");
    }
    EXPECT_THAT(log.messages(), Not(Contains(HasSubstr(kPassword))));
}

TEST_F(HttpClientTest, SendsHeadersAndCredentialsOutsideTheAddress) {
    std::vector<Delivery> deliveries;
    auto request = eng::HttpRequest::create();
    request->setUrl(server.url("/private?unique_id=abc"));
    request->setHeaders({"Content-Type: application/json; charset=utf-8"});
    request->setUserName(kUser);
    request->setPassword(kPassword);
    request->setResponseCallback(recordInto(deliveries));
    client->send(request);
    ASSERT_TRUE(waitFor([&] { queue.drain(); return !deliveries.empty(); }));
    EXPECT_TRUE(deliveries[0].succeeded);

    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/private?unique_id=abc");
    EXPECT_EQ(received[0].header("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(received[0].header("authorization"), kGoodAuthorization);
}

TEST_F(HttpClientTest, RepliesAreDeliveredInSendingOrder) {
    std::vector<Delivery> deliveries;
    for (const char* path : {"/broken", "/hello", "/denied"}) {
        auto request = eng::HttpRequest::create();
        request->setUrl(server.url(path));
        request->setTag(path);
        request->setResponseCallback(recordInto(deliveries));
        client->send(request);
    }
    ASSERT_TRUE(waitFor([&] { queue.drain(); return deliveries.size() == 3; }));
    EXPECT_EQ(deliveries[0].tag, "/broken");
    EXPECT_EQ(deliveries[1].tag, "/hello");
    EXPECT_EQ(deliveries[2].tag, "/denied");
}

TEST_F(HttpClientTest, SettlingWaitsUntilEveryReplyIsQueuedForTheGameThread) {
    client->waitUntilSettled();  // nothing sent: returns at once
    std::vector<Delivery> deliveries;
    for (const char* path : {"/hello", "/stall", "/denied"}) {
        auto request = eng::HttpRequest::create();
        request->setUrl(server.url(path));
        request->setResponseCallback(recordInto(deliveries));
        client->send(request);
    }
    client->waitUntilSettled();
    EXPECT_EQ(queue.pending(), 3u) << "the stalled transfer timed out and its failure is queued too";
    EXPECT_TRUE(deliveries.empty()) << "settling delivers nothing by itself";
    queue.drain();
    ASSERT_EQ(deliveries.size(), 3u);
    EXPECT_FALSE(deliveries[1].succeeded);
}

TEST_F(HttpClientTest, AWorkerStepWorksOnTheReplyOffTheGameThreadBeforeItsCallback) {
    // What the step made of the body, and where it ran; read by the callback.
    struct Made {
        std::string upperBody;
        std::thread::id thread;
        bool queuedBefore = true;
    };
    auto made = std::make_shared<Made>();
    std::vector<Delivery> deliveries;
    auto request = eng::HttpRequest::create();
    request->setUrl(server.url("/hello"));
    request->setWorkerStep([made, this](const eng::HttpResponse& response) {
        for (const char c : response.getResponseDataString()) made->upperBody += static_cast<char>(std::toupper(c));
        made->thread = std::this_thread::get_id();
        made->queuedBefore = queue.pending() > 0;
    });
    std::string seenInCallback;
    request->setResponseCallback([&, made](eng::HttpClient* c, eng::HttpResponse* response) {
        seenInCallback = made->upperBody;
        recordInto(deliveries)(c, response);
    });
    client->send(request);
    client->waitUntilSettled();
    EXPECT_EQ(made->upperBody, "HELLO WORLD") << "the step has run once the client is settled";
    EXPECT_FALSE(made->queuedBefore);
    EXPECT_NE(made->thread, std::this_thread::get_id());
    queue.drain();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(seenInCallback, "HELLO WORLD");
    EXPECT_EQ(deliveries[0].thread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, ARequestsOwnCapOnTheBodyBelowTheTransportsFailsALongerReply) {
    const struct {
        size_t cap;
        bool succeeded;
    } cases[] = {{11, true}, {10, false}, {kBodyCap * 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cap);
        std::vector<Delivery> deliveries;
        auto request = eng::HttpRequest::create();
        request->setUrl(server.url("/hello"));  // "hello world": 11 bytes
        request->setMaxBodyBytes(c.cap);
        request->setResponseCallback(recordInto(deliveries));
        client->send(request);
        ASSERT_TRUE(waitFor([&] { queue.drain(); return !deliveries.empty(); }));
        EXPECT_EQ(deliveries[0].succeeded, c.succeeded);
        if (!c.succeeded) {
            EXPECT_THAT(deliveries[0].error, HasSubstr("larger than 10 bytes"));
        }
    }
    // Above the transport's own cap, the transport's cap holds.
    std::vector<Delivery> deliveries;
    auto request = eng::HttpRequest::create();
    request->setUrl(server.url("/big"));
    request->setMaxBodyBytes(kBodyCap * 2);
    request->setResponseCallback(recordInto(deliveries));
    client->send(request);
    ASSERT_TRUE(waitFor([&] { queue.drain(); return !deliveries.empty(); }));
    EXPECT_FALSE(deliveries[0].succeeded);
}

// What the scripted transport did; owned by the test, since the client owns
// (and destroys) the transport.
class TransportLog {
public:
    void noteStarted() {
        std::lock_guard lock(_mutex);
        ++_started;
        _changed.notify_all();
    }
    void noteEnded(bool byStop) {
        std::lock_guard lock(_mutex);
        _endedByStop = byStop;
    }
    void waitUntilStarted() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _started > 0; });
    }
    int started() {
        std::lock_guard lock(_mutex);
        return _started;
    }
    bool endedByStop() {
        std::lock_guard lock(_mutex);
        return _endedByStop;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _started = 0;
    bool _endedByStop = false;
};

// A transport that answers at once, or holds every transfer until it is stopped.
class ScriptedTransport : public eng::HttpTransport {
public:
    ScriptedTransport(TransportLog& log, bool holdUntilStopped) : _log(log), _hold(holdUntilStopped) {}

    eng::HttpOutcome perform(const eng::HttpTransfer&, std::stop_token stop) override {
        _log.noteStarted();
        if (!_hold) return {true, 200, {'o', 'k'}, ""};
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        stopped.wait_for(lock, stop, 20s, [] { return false; });
        _log.noteEnded(stop.stop_requested());
        return {false, 0, {}, "cancelled"};
    }

private:
    TransportLog& _log;
    const bool _hold;
};

// Remembers the thread that destroyed it.
struct TrackedRequest : eng::HttpRequest {
    explicit TrackedRequest(std::thread::id* destroyedOn) : destroyedOn(destroyedOn) {}
    ~TrackedRequest() override { *destroyedOn = std::this_thread::get_id(); }
    std::thread::id* destroyedOn;
};

TEST(HttpClientShutdown, RepliesNotYetDrainedAreDroppedWithTheClient) {
    eng::GameThreadQueue queue;
    std::thread::id destroyedOn;
    bool called = false;
    {
        TransportLog transportLog;
        eng::HttpClient client(queue, std::make_unique<ScriptedTransport>(transportLog, false));
        auto request = eng::makeRef<TrackedRequest>(&destroyedOn);
        request->setResponseCallback([&](eng::HttpClient*, eng::HttpResponse*) { called = true; });
        client.send(request);
        ASSERT_TRUE(waitFor([&] { return queue.pending() == 1; }));
    }
    // Released with the client, on its thread, before anything was drained.
    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
    queue.drain();
    EXPECT_FALSE(called);
}

TEST(HttpClientShutdown, StopsTheTransferInProgressAndAbandonsTheRest) {
    eng::GameThreadQueue queue;
    TransportLog transportLog;
    std::thread::id firstDestroyedOn;
    std::thread::id secondDestroyedOn;
    {
        eng::HttpClient client(queue, std::make_unique<ScriptedTransport>(transportLog, true));
        client.send(eng::makeRef<TrackedRequest>(&firstDestroyedOn));
        client.send(eng::makeRef<TrackedRequest>(&secondDestroyedOn));
        client.send(nullptr);
        transportLog.waitUntilStarted();
        // Destroying the client now must not wait for the held transfer to time out.
    }
    EXPECT_TRUE(transportLog.endedByStop());
    EXPECT_EQ(transportLog.started(), 1);
    EXPECT_EQ(queue.pending(), 0u);
    // Both requests were let go by the destroying thread, not by the worker.
    EXPECT_EQ(firstDestroyedOn, std::this_thread::get_id());
    EXPECT_EQ(secondDestroyedOn, std::this_thread::get_id());
}

TEST(HttpClientInEngine, RepliesArriveOnlyFromTheFrameLoop) {
    TransportLog transportLog;
    eng::EngineServices services;
    services.httpTransport = std::make_unique<ScriptedTransport>(transportLog, false);
    eng::Engine engine(std::move(services));
    ASSERT_EQ(eng::HttpClient::getInstance(), &engine.getHttpClient());

    std::vector<Delivery> deliveries;
    auto request = eng::HttpRequest::create();
    request->setUrl("http://files.invalid/settings_server.plist");
    request->setResponseCallback(recordInto(deliveries));
    eng::HttpClient::getInstance()->send(request);
    ASSERT_TRUE(waitFor([&] { return engine.getGameThreadQueue().pending() == 1; }));
    EXPECT_TRUE(deliveries.empty());

    engine.getDirector().mainLoopStep();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_TRUE(deliveries[0].succeeded);
    EXPECT_EQ(deliveries[0].body, "ok");
    EXPECT_EQ(deliveries[0].thread, std::this_thread::get_id());
    EXPECT_EQ(deliveries[0].client, &engine.getHttpClient());
}

}  // namespace
