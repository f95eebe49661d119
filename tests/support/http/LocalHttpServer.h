/*
 * Runs one accepting thread plus one thread per connection, each waiting in poll on its own socket
 * and on the read end of a shared wake pipe. A connection thread reads the request head, parses
 * and records it, looks up the handler for its path and sends what that handler returns. Routes,
 * recorded requests, connection threads and the stall count are shared between these threads and
 * the test, so _mutex guards them. The destructor writes to the pipe, which ends the waits, and
 * then joins the threads.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: it listens on an ephemeral port
// from construction to destruction and answers each path with a canned reply.
//
// Every connection carries one request and is closed after the reply. Besides
// plain replies it can leave out Content-Length (the body then ends when the
// connection closes) and stall (answer nothing until the client hangs up or the
// server stops). It records every request it received.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace eng::test {

struct ReceivedRequest {
    std::string method;
    std::string target;  // path and query, as sent
    std::map<std::string, std::string> headers;  // names in lower case

    // A header that was not sent gives an empty string, the same as one sent with an empty value.
    // The lookup is exact: "content-type" can match, "Content-Type" cannot.
    std::string header(const std::string& lowerCaseName) const {
        auto found = headers.find(lowerCaseName);
        return found == headers.end() ? std::string() : found->second;
    }
    // Without a '?' find returns npos and substr keeps the whole target; "/a?b=1" gives "/a".
    std::string path() const { return target.substr(0, target.find('?')); }
};

struct CannedReply {
    int status = 200;
    std::string body;
    std::vector<std::string> headers;  // extra header lines, such as "Location: /elsewhere"
    bool declareLength = true;         // false: the body ends when the connection closes
    bool stall = false;                // answer nothing until the client hangs up or the server stops
};

inline CannedReply reply(int status, std::string body, std::vector<std::string> headers = {}) {
    CannedReply canned;
    canned.status = status;
    canned.body = std::move(body);
    canned.headers = std::move(headers);
    return canned;
}
inline CannedReply unsizedReply(int status, std::string body) {
    CannedReply canned = reply(status, std::move(body));
    canned.declareLength = false;
    return canned;
}
inline CannedReply stalledReply() {
    CannedReply canned;
    canned.stall = true;
    return canned;
}

class LocalHttpServer {
public:
    using Handler = std::function<CannedReply(const ReceivedRequest&)>;

    LocalHttpServer() {
        if (::pipe(_wake) != 0) throw std::runtime_error("pipe");
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the kernel pick a free port, so servers running side by side do not collide;
        // getsockname below reads back which one it was.
        sockaddr_in address = loopback(0);
        if (_listener < 0 || ::bind(_listener, asSockaddr(&address), sizeof address) != 0 ||
            ::listen(_listener, 16) != 0) {
            throw std::runtime_error("cannot listen on 127.0.0.1");
        }
        socklen_t length = sizeof address;
        ::getsockname(_listener, asSockaddr(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last because the thread uses the listener, the pipe and the mutex at once, and
        // all of them must be ready by then.
        _acceptor = std::thread([this] { acceptLoop(); });
    }

    ~LocalHttpServer() {
        const char byte = 1;
        [[maybe_unused]] ssize_t written = ::write(_wake[1], &byte, 1);  // never read: wakes every poll
        // The acceptor is joined first: once it has ended, nothing can add to _connections any
        // more.
        _acceptor.join();
        std::vector<std::thread> connections;
        {
            // The threads are taken out under the lock but joined without it, since serve() may
            // still need _mutex to finish and the join would then wait for ever. The descriptors
            // are closed after that, because the threads poll them until they end.
            std::lock_guard lock(_mutex);
            connections.swap(_connections);
        }
        for (std::thread& connection : connections) connection.join();
        ::close(_listener);
        ::close(_wake[0]);
        ::close(_wake[1]);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // May be called while the server runs. A second call for a path replaces the handler for later
    // requests, while a request already being served keeps its own copy. Paths are matched without
    // their query, so a route containing '?' never matches.
    void route(const std::string& path, Handler handler) {
        std::lock_guard lock(_mutex);
        _routes[path] = std::move(handler);
    }
    void route(const std::string& path, CannedReply reply) {
        // The other overload takes _mutex, which is not recursive, so it must not be locked here
        // as well.
        route(path, [reply](const ReceivedRequest&) { return reply; });
    }

    uint16_t port() const { return _port; }
    std::string url(const std::string& target) const {
        return "http://127.0.0.1:" + std::to_string(_port) + target;
    }

    // Hands out a copy, so a test can walk through it while connection threads add more. The order
    // is that in which the requests were recorded, which can differ from the order of connecting.
    std::vector<ReceivedRequest> received() const {
        std::lock_guard lock(_mutex);
        return _received;
    }
    // How many stalled requests saw their client hang up.
    int abandonedStalls() const {
        std::lock_guard lock(_mutex);
        return _abandonedStalls;
    }

private:
    static sockaddr_in loopback(uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    static sockaddr* asSockaddr(sockaddr_in* address) { return reinterpret_cast<sockaddr*>(address); }

    // Waits until `fd` is readable; false when the server stops (or after `timeoutMs`).
    bool waitReadable(int fd, int timeoutMs = -1) const {
        pollfd fds[2] = {{fd, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, timeoutMs) <= 0) return false;
        // The wake pipe wins when both are ready, so a busy socket cannot hold up the shutdown.
        // POLLHUP and POLLERR count as readable because the recv or accept that follows then
        // reports the end or the error.
        return (fds[1].revents & POLLIN) == 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    }

    void acceptLoop() {
        while (waitReadable(_listener)) {
            const int connection = ::accept(_listener, nullptr, nullptr);
            if (connection < 0) continue;
            std::lock_guard lock(_mutex);
            // Finished threads stay in this list until the destructor joins them. The socket is
            // closed here, after serve(), so that each early return in serve() is covered.
            _connections.emplace_back([this, connection] {
                serve(connection);
                ::close(connection);
            });
        }
    }

    static bool readHead(int fd, std::string& head, const LocalHttpServer& server) {
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            // The size is tested before each read, so head can exceed 65536 by up to one buffer of
            // 4096 bytes. The five seconds apply to each wait, not to the whole head.
            if (head.size() > 65536 || !server.waitReadable(fd, 5000)) return false;
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            head.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }

    static ReceivedRequest parseHead(const std::string& head) {
        ReceivedRequest request;
        size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const size_t space = first.find(' ');
        request.method = first.substr(0, space);
        // Takes what lies between the first and the last space: in "GET /a?b=1 HTTP/1.1" these are
        // at 3 and 10, so 6 characters from position 4 give "/a?b=1".
        request.target = first.substr(space + 1, first.rfind(' ') - space - 1);
        // Stops at the blank line, where lineEnd equals start. Body bytes that arrived together
        // with the head are therefore not parsed as headers.
        for (size_t start = lineEnd + 2; (lineEnd = head.find("\r\n", start)) != std::string::npos && lineEnd > start;
             start = lineEnd + 2) {
            const std::string line = head.substr(start, lineEnd - start);
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string name = line.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const size_t valueStart = line.find_first_not_of(' ', colon + 1);
            // A header sent twice keeps its last value. Spaces before the value are dropped,
            // spaces after it stay.
            request.headers[name] = valueStart == std::string::npos ? std::string() : line.substr(valueStart);
        }
        return request;
    }

    static const char* reasonPhrase(int status) {
        switch (status) {
            case 200: return "OK";
            case 201: return "Created";
            case 302: return "Found";
            case 401: return "Unauthorized";
            case 404: return "Not Found";
            case 500: return "Internal Server Error";
            default: return "Status";
        }
    }

    static void sendAll(int fd, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
            // SIGPIPE could end the whole test process. send may also take only part of the data,
            // hence the loop.
            const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    void serve(int fd) {
        std::string head;
        if (!readHead(fd, head, *this)) return;
        const ReceivedRequest request = parseHead(head);
        Handler handler;
        {
            std::lock_guard lock(_mutex);
            _received.push_back(request);
            auto found = _routes.find(request.path());
            if (found != _routes.end()) handler = found->second;
        }
        // Runs on the copied handler without holding _mutex, so a handler may call route() or
        // received() itself. Handlers for different connections can run at the same time. The
        // request is already recorded at this point.
        CannedReply reply = handler ? handler(request) : eng::test::reply(404, "no such path");
        if (reply.stall) {
            char byte;
            // Only a recv result of 0 or less counts as an abandoned stall. When the server stops,
            // waitReadable returns false; when the client sends another byte, recv returns 1. Both
            // end the stall uncounted.
            if (waitReadable(fd) && ::recv(fd, &byte, 1, 0) <= 0) {
                std::lock_guard lock(_mutex);
                ++_abandonedStalls;
            }
            return;
        }
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
        if (reply.declareLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        for (const std::string& line : reply.headers) out += line + "\r\n";
        out += "Connection: close\r\n\r\n";
        out += reply.body;
        sendAll(fd, out);
        // Let the client read everything before the socket goes away.
        ::shutdown(fd, SHUT_WR);
        char drain[256];
        // Closing a socket that still has unread input can make TCP reset the connection and cost
        // the client the end of the reply. Reading goes on until the client closes, two seconds
        // pass without data, or the server stops.
        while (waitReadable(fd, 2000) && ::recv(fd, drain, sizeof drain, 0) > 0) {
        }
    }

    int _listener = -1;
    int _wake[2] = {-1, -1};
    uint16_t _port = 0;
    std::thread _acceptor;

    mutable std::mutex _mutex;
    std::map<std::string, Handler> _routes;
    std::vector<ReceivedRequest> _received;
    std::vector<std::thread> _connections;
    int _abandonedStalls = 0;
};

// A port on 127.0.0.1 where nothing listens: connecting to it is refused.
inline uint16_t closedLoopbackPort() {
    // Port 0 makes the kernel choose a free port. The socket is bound only to learn that number;
    // it never listens and is closed before the return.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace eng::test
