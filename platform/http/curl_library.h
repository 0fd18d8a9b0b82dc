#pragma once

#include <curl/curl.h>

#include <string>

namespace platform {

/// The libcurl functions the HTTP client calls, looked up when its first request goes out (see
/// SharedLibrary): a run that never asks the network never loads libcurl and its TLS libraries.
/// The names leave out the curl_ prefix, which curl's headers take over with type-checking macros.
struct CurlLibrary {
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;

    /// libcurl loaded and set up at the first call; every later call gives the same answer. Null,
    /// with the reason in `error`, when it cannot be loaded.
    static const CurlLibrary* Shared(std::string& error);
};

} // namespace platform
