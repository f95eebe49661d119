/*
 * Performs a blocking HTTP GET, with a curl handle of its own for each call. perform checks the
 * scheme, sets the options, and lets curl_easy_perform call back into appendBody, which fills
 * outcome.body, and checkStop, which watches the stop token. The sink, the token, the error buffer
 * and the header list are held by curl as pointers, so they must outlive the transfer. Afterwards
 * the curl result, the overflow flag and the token decide which outcome is returned.
 */
#include "engine/net/CurlTransport.h"

#include "engine/base/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace eng {
namespace {

// A long, because curl_easy_setopt reads numeric options as long from its variable arguments.
constexpr long kMaxRedirects = 5;

// "http" or "https" (lower case) when the address starts with one of them, else empty.
std::string webSchemeOf(const std::string& url) {
    const size_t end = url.find("://");
    if (end == std::string::npos) return {};
    std::string scheme = url.substr(0, end);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return (scheme == "http" || scheme == "https") ? scheme : std::string();
}

struct BodySink {
    std::vector<char>& body;
    size_t cap;
    bool overflowed = false;
};

size_t appendBody(char* data, size_t size, size_t count, void* userData) {
    auto& sink = *static_cast<BodySink*>(userData);
    const size_t bytes = size * count;
    // The body never grows past the cap, so the subtraction cannot wrap. With a cap of 100 and 90
    // bytes held, 10 more fit and 11 abort the transfer.
    if (bytes > sink.cap - sink.body.size()) {
        sink.overflowed = true;
        return 0;  // makes curl abort the transfer
    }
    sink.body.insert(sink.body.end(), data, data + bytes);
    return bytes;
}

int checkStop(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(userData)->stop_requested() ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

CurlTransport::CurlTransport() : CurlTransport(Limits{}) {}

CurlTransport::CurlTransport(Limits limits) : _limits(limits) {
    static std::once_flag initialised;
    // The set-up is for the whole process, so it runs once however many transports are made, on
    // whatever threads.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpOutcome CurlTransport::perform(const HttpTransfer& transfer, std::stop_token stop) {
    HttpOutcome outcome;
    const std::string scheme = webSchemeOf(transfer.url);
    if (scheme.empty()) {
        outcome.error = "only http and https addresses can be fetched";
        return outcome;
    }
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        outcome.error = "cannot start a transfer";
        return outcome;
    }
    CURL* easy = curl.get();

    curl_slist* headerList = nullptr;
    for (const std::string& line : transfer.headers) {
        // A failed append returns null and leaves the old list valid, so headerList is replaced
        // only by a real list.
        if (curl_slist* grown = curl_slist_append(headerList, line.c_str())) headerList = grown;
    }
    std::unique_ptr<curl_slist, HeaderListDeleter> headers(headerList);

    // The request's own cap, when it has one below the transport's.
    const size_t cap =
        transfer.maxBodyBytes != 0 ? std::min(transfer.maxBodyBytes, _limits.maxBodyBytes) : _limits.maxBodyBytes;
    BodySink sink{outcome.body, cap};
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Only the request's own scheme is allowed, so a redirect from http to https fails as well.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, scheme.c_str());
    curl_easy_setopt(easy, CURLOPT_UNRESTRICTED_AUTH, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_limits.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_limits.totalTimeout.count()));
    // Refuses a reply whose announced length is over the cap before its body is read; appendBody
    // catches one that announces none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    // Progress reports are off by default, and checkStop would then not be called.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, checkStop);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &stop);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    if (!transfer.userName.empty()) {
        curl_easy_setopt(easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(easy, CURLOPT_USERNAME, transfer.userName.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, transfer.password.c_str());
    }

    const CURLcode result = curl_easy_perform(easy);
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // A completed exchange counts whatever its status: a 404 gives transportOk with statusCode
        // 404 and keeps its body.
        outcome.transportOk = true;
        outcome.statusCode = static_cast<int>(status);
        return outcome;
    }
    outcome.body.clear();
    // appendBody's refusal arrives here as a general write error, so the flag is tested first to
    // name the real reason.
    if (sink.overflowed || result == CURLE_FILESIZE_EXCEEDED) {
        outcome.error = formatString("the reply is larger than %zu bytes", cap);
    } else if (stop.stop_requested()) {
        outcome.error = "cancelled";
    } else {
        outcome.error = errorText[0] ? errorText : curl_easy_strerror(result);
    }
    return outcome;
}

}  // namespace eng
