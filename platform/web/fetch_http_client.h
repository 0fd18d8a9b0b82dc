#pragma once

#include "platform/http/http_client.h"
#include "platform/http/http_completions.h"

namespace platform {

/// GET through the browser's fetch. The browser calls back between frames; the answer waits in the
/// queue for the next Pump like on desktop, so the game sees the same order of events everywhere.
class FetchHttpClient : public HttpClient {
public:
    HttpRequest Get(const std::string& url, Callback callback) override;
    void Pump() override { completions_.Deliver(); }

    /// The origin that served the page: the web game's own time service.
    static std::string PageOrigin();

private:
    HttpCompletions completions_;
};

} // namespace platform
