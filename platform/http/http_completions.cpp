/*
 * Carries finished requests from the backends to the game thread and lets a caller give one up
 * through the state both sides share.
 */
#include "platform/http/http_completions.h"

namespace platform {

void HttpRequest::Cancel() {
    if (state_) state_->cancelled = true;
    state_.reset();
}

bool HttpRequest::pending() const { return state_ && !state_->finished && !state_->cancelled; }

std::shared_ptr<HttpRequestState> HttpCompletions::Start() { return std::make_shared<HttpRequestState>(); }

void HttpCompletions::Push(std::shared_ptr<HttpRequestState> state, HttpClient::Callback callback,
                           HttpResponse response) {
    std::lock_guard lock(mutex_);
    finished_.push_back({std::move(state), std::move(callback), std::move(response)});
}

void HttpCompletions::Deliver() {
    std::vector<Finished> ready;
    {
        std::lock_guard lock(mutex_);
        // Taken out in one swap, so callbacks run without the lock and may cause a Push
        // themselves.
        ready.swap(finished_);
    }
    for (Finished& done : ready) {
        // Tested just before each callback, since an earlier one in this batch may have cancelled
        // it.
        if (done.state->cancelled) continue;
        done.state->finished = true;
        if (done.callback) done.callback(done.response);
    }
}

} // namespace platform
