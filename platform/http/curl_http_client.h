#pragma once

#include "platform/http/curl_library.h"
#include "platform/http/http_client.h"
#include "platform/http/http_completions.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

/// GET through libcurl on one worker thread of its own, so that the game thread never waits for the
/// network. Requests run one after another; a slow one holds the next for at most the time limit.
class CurlHttpClient : public HttpClient {
public:
    struct Limits {
        double timeoutSeconds = kTimeoutSeconds;
        std::size_t maxAnswerBytes = kMaxAnswerBytes;
    };

    /// libcurl's functions, or null with the reason; asked before each request.
    using Loader = const CurlLibrary* (*)(std::string& error);

    CurlHttpClient() : CurlHttpClient(Limits{}) {}
    /// Tests shorten the time limit; the game keeps the defaults. Without libcurl every request
    /// fails as one that finds no network does, with the reason.
    explicit CurlHttpClient(Limits limits, Loader loader = &CurlLibrary::Shared);
    /// Stops the transfer in flight and waits for the worker.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequest Get(const std::string& url, Callback callback) override;
    void Pump() override { completions_.Deliver(); }

private:
    struct Job {
        std::string url;
        std::shared_ptr<HttpRequestState> state;
        Callback callback;
    };
    void Work();
    HttpResponse Fetch(const Job& job);

    Limits limits_;
    Loader loader_;
    HttpCompletions completions_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

} // namespace platform
