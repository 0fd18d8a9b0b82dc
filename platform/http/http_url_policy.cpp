/*
 * Decides from the text of an address alone whether it may be fetched. IsAllowedUrl lowercases a
 * copy, cuts out the host and compares it; no name is looked up.
 */
#include "platform/http/http_client.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string Lower(std::string text) {
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool Refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

} // namespace

bool HttpClient::IsAllowedUrl(const std::string& url, std::string* why) {
    const std::string lower = Lower(url);
    std::size_t hostStart = 0;
    bool secure = false;
    if (lower.rfind("https://", 0) == 0) {
        hostStart = 8;
        secure = true;
    } else if (lower.rfind("http://", 0) == 0) {
        hostStart = 7;
    } else {
        return Refuse(why, "only https:// addresses are fetched");
    }
    const std::size_t authorityEnd = lower.find_first_of("/?#", hostStart);
    const std::string authority = lower.substr(hostStart, authorityEnd == std::string::npos ? std::string::npos
                                                                                              : authorityEnd - hostStart);
    // "http://127.0.0.1@elsewhere/" names the host after the '@'; no address of ours carries a user.
    if (authority.find('@') != std::string::npos) return Refuse(why, "an address with a user name is not fetched");
    std::string host = authority;
    if (!host.empty() && host.front() == '[') {
        // The brackets stay, so "[::1]:8080" becomes "[::1]". With no ']' find gives npos, npos +
        // 1 wraps to 0, and the empty host is refused below.
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) return Refuse(why, "the address has no host");
    if (secure) return true;
    if (host == "127.0.0.1" || host == "localhost" || host == "[::1]") return true;
    return Refuse(why, "plain http:// is fetched only from this machine; use https://");
}

} // namespace platform
