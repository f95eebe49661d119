#pragma once
// One HTTP request for the HttpClient: where to go, what to send, and who hears
// the reply.
//
// Set it up on the game thread, then hand it to `HttpClient::send`. The client
// copies the address, headers and credentials when it is sent, so changing the
// request afterwards affects nothing but the callback and tag it will report.
// The user name and password travel as their own fields (sent as HTTP basic
// authentication), never inside the address, and nothing logs them.

#include "engine/base/Ref.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET };
    // Runs on the game thread once the reply (or the failure) is in.
    using ResponseCallback = std::function<void(HttpClient*, HttpResponse*)>;

    static RefPtr<HttpRequest> create() { return makeRef<HttpRequest>(); }

    void setUrl(std::string url) { _url = std::move(url); }
    const std::string& getUrl() const { return _url; }

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }

    // Whole header lines, such as "Content-Type: application/json; charset=utf-8".
    void setHeaders(std::vector<std::string> headers) { _headers = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return _headers; }

    // Basic-authentication credentials; an empty user name sends none.
    void setUserName(std::string userName) { _userName = std::move(userName); }
    const std::string& getUserName() const { return _userName; }
    void setPassword(std::string password) { _password = std::move(password); }
    const std::string& getPassword() const { return _password; }

    void setResponseCallback(ResponseCallback callback) { _callback = std::move(callback); }
    const ResponseCallback& getResponseCallback() const { return _callback; }

    // Runs on the client's worker thread once the reply (or the failure) is in,
    // before the response callback is queued for the game thread: for work on the
    // reply too slow for a frame, such as parsing a large body. It must touch nothing
    // the game thread uses; what it makes reaches the response callback through
    // state the two callbacks share.
    using WorkerStep = std::function<void(const HttpResponse&)>;
    void setWorkerStep(WorkerStep step) { _workerStep = std::move(step); }
    const WorkerStep& getWorkerStep() const { return _workerStep; }

    // The largest body taken: a longer reply fails the request. 0 (the default)
    // leaves the transport's own cap, which also bounds a larger value.
    void setMaxBodyBytes(size_t bytes) { _maxBodyBytes = bytes; }
    size_t getMaxBodyBytes() const { return _maxBodyBytes; }

    // Free text for the caller, to tell its requests apart in a shared callback.
    void setTag(std::string tag) { _tag = std::move(tag); }
    const std::string& getTag() const { return _tag; }

private:
    std::string _url;
    Type _type = Type::GET;
    std::vector<std::string> _headers;
    std::string _userName;
    std::string _password;
    ResponseCallback _callback;
    WorkerStep _workerStep;
    size_t _maxBodyBytes = 0;
    std::string _tag;
};

}  // namespace eng
