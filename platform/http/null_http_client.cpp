/*
 * Answers each request with a network error through the usual completion queue and records its
 * address, so callers see the same order of events as with a real client.
 */
#include "platform/http/null_http_client.h"

namespace platform {

HttpRequest NullHttpClient::Get(const std::string& url, Callback callback) {
    requested_.push_back(url);
    auto state = completions_.Start();
    HttpResponse response;
    response.outcome = HttpResponse::Outcome::NetworkError;
    response.error = "no network in this run";
    completions_.Push(state, std::move(callback), std::move(response));
    return HttpRequest(std::move(state));
}

} // namespace platform
