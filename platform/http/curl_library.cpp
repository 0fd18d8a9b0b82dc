/*
 * Opens libcurl at run time and fills a table with the functions the HTTP client calls. Shared
 * does this once through LoadInto and keeps the outcome, good or bad, for the whole run.
 */
#include "platform/http/curl_library.h"

#include "platform/loading/shared_library.h"

#include <mutex>

namespace platform {

namespace {

struct Loaded {
    CurlLibrary functions;
    bool ok = false;
    std::string error;
};

bool LoadInto(CurlLibrary& f, std::string& error) {
    // The one ABI of libcurl since 2006; Debian names its GnuTLS build apart.
    const auto curl = SharedLibrary::Open({"libcurl.so.4", "libcurl-gnutls.so.4"}, error);
    if (!curl) return false;
    decltype(&::curl_global_init) globalInit = nullptr;
    // The first missing symbol ends the chain and leaves its reason in `error`; global set-up runs
    // only when all are found.
    if (!curl->Find("curl_global_init", globalInit, error) || !curl->Find("curl_easy_init", f.easy_init, error) ||
        !curl->Find("curl_easy_setopt", f.easy_setopt, error) || !curl->Find("curl_easy_perform", f.easy_perform, error) ||
        !curl->Find("curl_easy_getinfo", f.easy_getinfo, error) ||
        !curl->Find("curl_easy_strerror", f.easy_strerror, error) ||
        !curl->Find("curl_easy_cleanup", f.easy_cleanup, error)) {
        return false;
    }
    if (const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        error = "curl_global_init failed (" + std::to_string(static_cast<int>(code)) + ")";
        return false;
    }
    // `curl` is destroyed on return, but SharedLibrary has no destructor that closes the handle,
    // so the pointers in `f` stay valid.
    return true;
}

} // namespace

const CurlLibrary* CurlLibrary::Shared(std::string& error) {
    static Loaded loaded;
    static std::once_flag once;
    // Threads arriving together wait here for the one load; a failed load is not tried again.
    std::call_once(once, [] { loaded.ok = LoadInto(loaded.functions, loaded.error); });
    if (!loaded.ok) {
        error = "libcurl cannot be loaded: " + loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

} // namespace platform
