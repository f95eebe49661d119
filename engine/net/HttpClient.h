#pragma once
// Sends HTTP requests without blocking the game.
//
// `send` returns at once. One worker thread performs the requests, in the order
// they were sent, through the transport; a request's worker step runs there right
// after its transfer, then the reply is handed to the game-thread queue, so the
// request's callback runs on the game thread when the frame loop drains that
// queue, never inside `send`. Destroying the client abandons the transfer in
// progress, the requests still waiting and the replies not yet delivered, and
// releases them on the destroying thread: no callback runs after the client is
// gone, and the worker never drops the last reference to a request (whose
// callback may hold game objects). The queue must outlive the client.

#include "engine/base/Ref.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/HttpTransport.h"
#include "engine/platform/GameThreadQueue.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace eng {

class HttpClient {
public:
    HttpClient(GameThreadQueue& queue, std::unique_ptr<HttpTransport> transport);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The running engine's client.
    static HttpClient* getInstance();

    // Game thread. Queues the request; the client keeps it alive until its
    // callback has run. A null request is ignored.
    void send(RefPtr<HttpRequest> request);

    // Game thread. Blocks until every request sent so far has been performed and its
    // reply handed to the game-thread queue, so that the next frame delivers it. A
    // runner that must be repeatable (the headless host) calls it between frames.
    void waitUntilSettled();

private:
    struct Job {
        RefPtr<HttpRequest> request;
        HttpTransfer transfer;
    };

    void run(std::stop_token stop);
    // Game thread: runs the callback of the oldest reply not yet delivered.
    void deliverNext();

    GameThreadQueue& _queue;
    std::unique_ptr<HttpTransport> _transport;
    // Read by the deliveries waiting in the game-thread queue: false once the client is gone.
    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Job> _jobs;                      // sent, not yet performed
    std::deque<RefPtr<HttpResponse>> _replies;  // performed, not yet delivered
    size_t _unsettled = 0;                      // sent, reply not yet in the game-thread queue
    std::condition_variable _settled;

    std::jthread _worker;  // last: starts once everything above exists
};

}  // namespace eng
