#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// What became of one GET request.
struct HttpResponse {
    enum class Outcome {
        Answered,     ///< the server answered (any status)
        NetworkError, ///< no connection, a broken transfer, a refused address
        TimedOut,     ///< no complete answer within the time limit
        TooLarge,     ///< the answer was longer than the size limit
    };
    Outcome outcome = Outcome::NetworkError;
    /// HTTP status when answered, else 0.
    int status = 0;
    /// The answer's body; empty unless answered.
    std::string body;
    /// A short reason for log lines when the request failed.
    std::string error;

    /// Answered with a 2xx status.
    bool ok() const { return outcome == Outcome::Answered && status >= 200 && status < 300; }
};

struct HttpRequestState;

/// The caller's hold on a request in flight. Dropping it (or Cancel) means the callback never runs, so
/// a component keeps it as a member and its destruction cancels whatever it asked for.
class HttpRequest {
public:
    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<HttpRequestState> state) : state_(std::move(state)) {}
    ~HttpRequest() { Cancel(); }
    HttpRequest(HttpRequest&& other) noexcept = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept {
        if (this != &other) {
            Cancel();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    void Cancel();
    /// Asked for and neither answered nor cancelled yet.
    bool pending() const;

private:
    std::shared_ptr<HttpRequestState> state_;
};

/// HTTP GET for the few things the game asks of the internet. Requests never block the caller: the
/// answer is handed to the callback on the game thread by a later Pump, which the session runs once a
/// frame. Only HTTPS addresses are fetched, and plain http:// only on this machine (127.0.0.1,
/// localhost), for a self-hosted server and for tests.
class HttpClient {
public:
    /// Seconds a request may take from start to its last byte.
    static constexpr double kTimeoutSeconds = 10.0;
    /// Bytes an answer may hold; a longer one fails as TooLarge.
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    /// Starts a GET. The callback runs in a later Pump unless the returned hold was dropped first.
    [[nodiscard]] virtual HttpRequest Get(const std::string& url, Callback callback) = 0;
    /// Hands finished answers to their callbacks; on the game thread, once a frame.
    virtual void Pump() = 0;

    /// Whether the address may be fetched: https:// anywhere, http:// only for this machine. False
    /// with the reason otherwise.
    static bool IsAllowedUrl(const std::string& url, std::string* why = nullptr);
};

} // namespace platform
