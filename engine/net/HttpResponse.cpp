/*
 * Settles success and error text once, at construction, so the getters only read stored values.
 */
#include "engine/net/HttpResponse.h"

#include "engine/base/Log.h"

namespace eng {

HttpResponse::HttpResponse(RefPtr<HttpRequest> request, HttpOutcome outcome)
    : _request(std::move(request)), _outcome(std::move(outcome)) {
    // Read from the member, because the parameter has been moved from.
    const int status = _outcome.statusCode;
    _succeeded = _outcome.transportOk && status >= 200 && status <= 299;
    if (_outcome.transportOk && !_succeeded) _outcome.error = formatString("HTTP %d", status);
}

}  // namespace eng
