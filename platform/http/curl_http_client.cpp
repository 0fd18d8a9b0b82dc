#include "platform/http/curl_http_client.h"

#include <curl/curl.h>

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
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0; // curl stops with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<Transfer*>(user);
    return (*transfer.cancelled || *transfer.stopping) ? 1 : 0;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

CurlHttpClient::CurlHttpClient(Limits limits) : limits_(limits) {
    InitCurlOnce();
    worker_ = std::thread([this] { Work(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(mutex_);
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
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (job.state->cancelled) continue;
        HttpResponse response = Fetch(job);
        completions_.Push(std::move(job.state), std::move(job.callback), std::move(response));
    }
}

HttpResponse CurlHttpClient::Fetch(const Job& job) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "curl_easy_init failed";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = limits_.maxAnswerBytes;
    transfer.cancelled = &job.state->cancelled;
    transfer.stopping = &stopping_;
    const long timeoutMs = static_cast<long>(limits_.timeoutSeconds * 1000.0);

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Refuses at once an answer that announces its length, before any of it is read.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxAnswerBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Binwhirl");

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.outcome = HttpResponse::Outcome::Answered;
        response.status = static_cast<int>(status);
        response.body = std::move(transfer.body);
    } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.outcome = HttpResponse::Outcome::TooLarge;
        response.error = "the answer is larger than " + std::to_string(limits_.maxAnswerBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.outcome = HttpResponse::Outcome::TimedOut;
        response.error = curl_easy_strerror(code);
    } else {
        response.outcome = HttpResponse::Outcome::NetworkError;
        response.error = curl_easy_strerror(code);
    }
    curl_easy_cleanup(curl);
    return response;
}

} // namespace platform
