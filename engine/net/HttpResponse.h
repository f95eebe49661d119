#pragma once
// The reply to an HttpRequest, as its response callback receives it.
//
// It succeeded when a reply arrived and its status is 2xx. Otherwise the error
// text says why: the transport's reason, or "HTTP <status>" for a reply with
// another status (whose body is still available).

#include "engine/base/Ref.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"

#include <string>
#include <vector>

namespace eng {

class HttpResponse : public Ref {
public:
    HttpResponse(RefPtr<HttpRequest> request, HttpOutcome outcome);

    HttpRequest* getHttpRequest() const { return _request.get(); }
    bool isSucceed() const { return _succeeded; }
    // The reply's status; 0 when no reply arrived.
    int getResponseCode() const { return _outcome.statusCode; }
    const std::vector<char>& getResponseData() const { return _outcome.body; }
    std::string getResponseDataString() const { return {_outcome.body.begin(), _outcome.body.end()}; }
    // Empty on success.
    const std::string& getErrorText() const { return _outcome.error; }

private:
    RefPtr<HttpRequest> _request;
    HttpOutcome _outcome;
    bool _succeeded;
};

}  // namespace eng
