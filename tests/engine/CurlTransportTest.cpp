/*
 * Runs the transport against a local HTTP server and checks how it gives up: failures come back in
 * the outcome as a flag and a text, whether a stop ends a running transfer or an address is
 * refused before any request.
 */
#include "engine/net/CurlTransport.h"

#include "tests/support/http/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(CurlTransport, AStopEndsAStalledTransferAsCancelled) {
    eng::test::LocalHttpServer server;
    server.route("/stall", eng::test::stalledReply());
    eng::CurlTransport::Limits limits;
    limits.totalTimeout = 60'000ms;  // far longer than the test waits
    eng::CurlTransport transport(limits);

    std::stop_source stop;
    // perform() blocks this thread, so the stop comes from another. It waits for the request to
    // arrive, so that it hits a transfer under way.
    std::thread stopper([&] {
        while (server.received().empty()) std::this_thread::sleep_for(1ms);
        stop.request_stop();
    });
    const eng::HttpOutcome outcome = transport.perform({server.url("/stall"), {}, {}, {}}, stop.get_token());
    stopper.join();

    EXPECT_FALSE(outcome.transportOk);
    EXPECT_EQ(outcome.error, "cancelled");
}

TEST(CurlTransport, FetchesNothingButWebAddresses) {
    eng::test::LocalHttpServer server;
    server.route("/hello", eng::test::reply(200, "hello"));
    const std::string hostAndPath = "127.0.0.1:" + std::to_string(server.port()) + "/hello";
    eng::CurlTransport transport;

    // The ftp address and the bare one point at the live server, so a request sent by mistake
    // would show up in received().
    const std::vector<std::string> refused = {"ftp://" + hostAndPath, "file:///etc/hostname", hostAndPath, ""};
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        const eng::HttpOutcome outcome = transport.perform({url, {}, {}, {}}, {});
        EXPECT_FALSE(outcome.transportOk);
        EXPECT_EQ(outcome.error, "only http and https addresses can be fetched");
    }
    EXPECT_TRUE(server.received().empty());
    // The scheme is not case-sensitive.
    EXPECT_TRUE(transport.perform({"HTTP://" + hostAndPath, {}, {}, {}}, {}).transportOk);
}

}  // namespace
