/*
 * Performs HTTP requests one at a time on a worker thread and hands the replies back through a
 * queue. send stores a job; run performs it, stores the reply and posts a deliverNext, which calls
 * the request's callback on the thread that runs the queue. _mutex guards the jobs, the replies
 * and the _unsettled count, and is not held during transfers, worker steps or callbacks.
 */
#include "engine/net/HttpClient.h"

namespace eng {

// The thread starts inside the initialiser list, so the members that run uses must be declared
// before _worker.
HttpClient::HttpClient(GameThreadQueue& queue, std::unique_ptr<HttpTransport> transport)
    : _queue(queue), _transport(std::move(transport)), _worker([this](std::stop_token stop) { run(stop); }) {}

HttpClient::~HttpClient() {
    // Turned off first, so deliveries still in the queue do nothing. request_stop then ends the
    // wait or the transfer, and join keeps the members alive until run has returned.
    _alive->store(false);
    _worker.request_stop();
    _worker.join();
}

void HttpClient::send(RefPtr<HttpRequest> request) {
    if (!request) return;
    HttpTransfer transfer{request->getUrl(), request->getHeaders(), request->getUserName(), request->getPassword(),
                          request->getMaxBodyBytes()};
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(Job{std::move(request), std::move(transfer)});
        ++_unsettled;
    }
    _wake.notify_one();
}

void HttpClient::waitUntilSettled() {
    std::unique_lock lock(_mutex);
    // Settled means that the delivery is posted, not that the callback has run.
    _settled.wait(lock, [this] { return _unsettled == 0; });
}

void HttpClient::run(std::stop_token stop) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            // False only when a stop is requested and no job is waiting; with one waiting, run
            // goes on and leaves after perform.
            if (!_wake.wait(lock, stop, [this] { return !_jobs.empty(); })) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        HttpOutcome outcome = _transport->perform(job.transfer, stop);
        if (stop.stop_requested()) {
            // Back to the waiting list, which the destructor drops on its own thread.
            std::lock_guard lock(_mutex);
            _jobs.push_front(std::move(job));
            return;
        }
        RefPtr<HttpResponse> reply = makeRef<HttpResponse>(std::move(job.request), std::move(outcome));
        // The request's own work on its reply, here, before the game thread hears of it.
        if (const auto& step = reply->getHttpRequest()->getWorkerStep()) step(*reply);
        {
            std::lock_guard lock(_mutex);
            _replies.push_back(std::move(reply));
        }
        // One delivery per reply, posted in the order the replies were stored.
        _queue.post([this, alive = _alive] {
            if (alive->load()) deliverNext();
        });
        {
            // Counted down after the post, so a waiter that wakes finds the delivery already
            // queued.
            std::lock_guard lock(_mutex);
            --_unsettled;
        }
        _settled.notify_all();
    }
}

void HttpClient::deliverNext() {
    RefPtr<HttpResponse> response;
    {
        std::lock_guard lock(_mutex);
        if (_replies.empty()) return;
        response = std::move(_replies.front());
        _replies.pop_front();
    }
    // Called without the lock, so the callback may send another request; response keeps the
    // request alive meanwhile.
    const auto& callback = response->getHttpRequest()->getResponseCallback();
    if (callback) callback(this, response.get());
}

}  // namespace eng
