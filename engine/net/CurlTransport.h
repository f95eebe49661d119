#pragma once
// HTTP(S) GET through libcurl.
//
// Only http and https addresses are fetched. Redirects are followed (a few at
// most) but never to another scheme, so an https request cannot be sent on over
// plain http, nor anywhere else. HTTPS certificates and host names are verified.
// Credentials go out as basic authentication and are not sent on to another host
// after a redirect. A transfer fails when connecting takes longer than the
// connect timeout, when the whole transfer takes longer than the total timeout,
// and when the body grows beyond the cap.

#include "engine/net/HttpTransport.h"

#include <chrono>
#include <cstddef>

namespace eng {

class CurlTransport : public HttpTransport {
public:
    struct Limits {
        std::chrono::milliseconds connectTimeout{10'000};
        std::chrono::milliseconds totalTimeout{30'000};
        size_t maxBodyBytes = 16 * 1024 * 1024;
    };

    CurlTransport();
    explicit CurlTransport(Limits limits);

    HttpOutcome perform(const HttpTransfer& transfer, std::stop_token stop) override;

private:
    Limits _limits;
};

}  // namespace eng
