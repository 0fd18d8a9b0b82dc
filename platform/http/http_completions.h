#pragma once

#include "platform/http/http_client.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

/// Shared between the caller's HttpRequest and the backend doing the work.
struct HttpRequestState {
    /// Set on the game thread; a backend may read it from its worker to stop early.
    std::atomic<bool> cancelled{false};
    /// Set on the game thread when the callback has run.
    bool finished = false;
};

/// Finished requests waiting for the game thread. Backends push from any thread; the client's Pump
/// delivers on the game thread, skipping those whose hold was dropped.
class HttpCompletions {
public:
    /// A new request's state and its place in the queue.
    std::shared_ptr<HttpRequestState> Start();
    void Push(std::shared_ptr<HttpRequestState> state, HttpClient::Callback callback, HttpResponse response);
    /// Runs the callbacks of what was finished before this call; a request made by one of them
    /// waits for the next Pump, so an answer never arrives in the frame that asked for it.
    void Deliver();

private:
    struct Finished {
        std::shared_ptr<HttpRequestState> state;
        HttpClient::Callback callback;
        HttpResponse response;
    };
    std::mutex mutex_;
    std::vector<Finished> finished_;
};

} // namespace platform
