/*
 * Fetches addresses with libcurl on one worker thread and passes the results to a completion
 * queue. Get checks the address, queues a job under the mutex and wakes the worker; Work takes the
 * jobs in order, and Fetch runs one transfer and turns curl's result into an HttpResponse. The
 * callback waits in the queue until Pump. The stop flag and the request's own cancelled flag are
 * also read during a transfer, so either can end it early.
 */
#include "platform/http/curl_http_client.h"

#include "platform/http/curl_library.h"

#include <mutex>

namespace platform {

namespace {

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancelled = nullptr;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Tested before the append, so the body never passes the limit: with maxBytes 65536 and 65000
    // bytes held, a piece of 536 still fits and one of 537 is refused.
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0; // curl stops with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// A nonzero result makes curl abort the transfer, which Fetch then reports as a NetworkError.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<Transfer*>(user);
    return (*transfer.cancelled || *transfer.stopping) ? 1 : 0;
}

} // namespace

CurlHttpClient::CurlHttpClient(Limits limits, Loader loader) : limits_(limits), loader_(loader) {
    // Started in the body, once the mutex, queue and flag that Work uses are constructed.
    worker_ = std::thread([this] { Work(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, or the worker could test its condition, miss the notification and
        // sleep on while the join waits for it.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

HttpRequest CurlHttpClient::Get(const std::string& url, Callback callback) {
    auto state = completions_.Start();
    std::string why;
    if (!IsAllowedUrl(url, &why)) {
        HttpResponse refused;
        refused.error = why;
        // A refusal takes the same queue as an answer, so the callback never runs inside Get.
        completions_.Push(state, std::move(callback), std::move(refused));
        return HttpRequest(std::move(state));
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({url, state, std::move(callback)});
    }
    wake_.notify_one();
    return HttpRequest(std::move(state));
}

void CurlHttpClient::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping wins over waiting jobs: those still queued are dropped and their callbacks
            // never run.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Cancelled while it waited, so no transfer is started for it.
        if (job.state->cancelled) continue;
        HttpResponse response = Fetch(job);
        completions_.Push(std::move(job.state), std::move(job.callback), std::move(response));
    }
}

HttpResponse CurlHttpClient::Fetch(const Job& job) {
    HttpResponse response;
    // Loaded on this thread: the game's never waits for the loader.
    const CurlLibrary* lib = loader_(response.error);
    if (!lib) {
        response.outcome = HttpResponse::Outcome::NetworkError;
        return response;
    }
    CURL* curl = lib->easy_init();
    if (!curl) {
        response.error = "curl_easy_init failed";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = limits_.maxAnswerBytes;
    transfer.cancelled = &job.state->cancelled;
    transfer.stopping = &stopping_;
    const long timeoutMs = static_cast<long>(limits_.timeoutSeconds * 1000.0);

    lib->easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // IsAllowedUrl has checked only this address, so a redirect is not followed; it comes back as
    // Answered with its 3xx status.
    lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its timeouts, which does not suit a process with several
    // threads.
    lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Refuses at once an answer that announces its length, before any of it is read.
    lib->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxAnswerBytes));
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    lib->easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Curl calls the progress function only when this is switched off.
    lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    lib->easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    lib->easy_setopt(curl, CURLOPT_USERAGENT, "Binwhirl");

    const CURLcode code = lib->easy_perform(curl);
    if (code == CURLE_OK) {
        long status = 0;
        lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.outcome = HttpResponse::Outcome::Answered;
        response.status = static_cast<int>(status);
        response.body = std::move(transfer.body);
    } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        // Collect's refusal reaches us as a plain write error; only the tooLarge flag tells it
        // from a broken transfer.
        response.outcome = HttpResponse::Outcome::TooLarge;
        response.error = "the answer is larger than " + std::to_string(limits_.maxAnswerBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.outcome = HttpResponse::Outcome::TimedOut;
        response.error = lib->easy_strerror(code);
    } else {
        response.outcome = HttpResponse::Outcome::NetworkError;
        response.error = lib->easy_strerror(code);
    }
    lib->easy_cleanup(curl);
    return response;
}

} // namespace platform
