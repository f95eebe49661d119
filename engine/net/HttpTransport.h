#pragma once
// The part of the HTTP client that moves bytes: it performs one GET and reports
// what came back. The client runs it on its worker thread; `CurlTransport` is the
// real one, tests may put a scripted one in its place.

#include <cstddef>
#include <stop_token>
#include <string>
#include <vector>

namespace eng {

// What to fetch: the client's copy of a request's fields.
struct HttpTransfer {
    std::string url;
    std::vector<std::string> headers;
    std::string userName;
    std::string password;
    // The largest body the request takes (a longer one fails the transfer); 0 leaves
    // the transport's own cap.
    size_t maxBodyBytes = 0;
};

// What happened.
struct HttpOutcome {
    // A complete reply arrived, whatever its status. False for a refused or
    // broken connection, a timeout, an oversized body, a cancelled transfer...
    bool transportOk = false;
    int statusCode = 0;
    std::vector<char> body;
    // Why the transport failed; empty when it did not.
    std::string error;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Performs the transfer. Once `stop` is requested the transport gives up as
    // soon as it can and reports a failure.
    virtual HttpOutcome perform(const HttpTransfer& transfer, std::stop_token stop) = 0;
};

}  // namespace eng
