#include "platform/web/fetch_http_client.h"

#include "platform/web/browser_glue.h"

#include <memory>

namespace platform {

namespace {

/// What the browser's callback needs; owned by the fetch until it calls back once.
struct PendingFetch {
    HttpCompletions* completions;
    std::shared_ptr<HttpRequestState> state;
    HttpClient::Callback callback;
};

void FetchDone(int outcome, int status, const char* body, void* context) {
    std::unique_ptr<PendingFetch> pending(static_cast<PendingFetch*>(context));
    HttpResponse response;
    switch (outcome) {
    case 0:
        response.outcome = HttpResponse::Outcome::Answered;
        response.status = status;
        response.body = body ? body : "";
        break;
    case 2:
        response.outcome = HttpResponse::Outcome::TimedOut;
        response.error = "no answer in time";
        break;
    case 3:
        response.outcome = HttpResponse::Outcome::TooLarge;
        response.error = "the answer is too large";
        break;
    default:
        response.outcome = HttpResponse::Outcome::NetworkError;
        response.error = body && *body ? body : "fetch failed";
        break;
    }
    pending->completions->Push(std::move(pending->state), std::move(pending->callback), std::move(response));
}

} // namespace

HttpRequest FetchHttpClient::Get(const std::string& url, Callback callback) {
    auto state = completions_.Start();
    std::string why;
    if (!IsAllowedUrl(url, &why)) {
        HttpResponse refused;
        refused.error = why;
        completions_.Push(state, std::move(callback), std::move(refused));
        return HttpRequest(std::move(state));
    }
    // Freed by the browser's one call back. The client (and its queue) lives as long as the page, so
    // the callback always finds it; a dropped hold only means the answer is thrown away.
    auto* pending = new PendingFetch{&completions_, state, std::move(callback)};
    binwhirl_glue_http_get(url.c_str(), static_cast<int>(kTimeoutSeconds * 1000.0), static_cast<int>(kMaxAnswerBytes),
                           FetchDone, pending);
    return HttpRequest(std::move(state));
}

std::string FetchHttpClient::PageOrigin() {
    char buffer[512] = {};
    binwhirl_glue_page_origin(buffer, static_cast<int>(sizeof buffer));
    return buffer;
}

} // namespace platform
