#pragma once

#include "platform/http/http_client.h"
#include "platform/http/http_completions.h"

namespace platform {

/// No network: every request fails as a network error in the next Pump. For headless runs that must
/// replay the same way every time, and tests that want no outside world.
class NullHttpClient : public HttpClient {
public:
    HttpRequest Get(const std::string& url, Callback callback) override;
    void Pump() override { completions_.Deliver(); }

    /// Addresses asked for, oldest first.
    const std::vector<std::string>& requested() const { return requested_; }

private:
    HttpCompletions completions_;
    std::vector<std::string> requested_;
};

} // namespace platform
