#pragma once

#include <string>

/// The outside addresses of the game (support mail, the studio's pages, the store pages, the
/// partner campaign), read from content/Settings.json when they are needed. A key that is missing
/// or empty there means the game has no such page, and its button is hidden.
namespace StudioAddresses {

inline constexpr const char* kSupportEmail = "supportEmail";
inline constexpr const char* kFacebookPage = "facebookPage";
inline constexpr const char* kInstagramPage = "instagramPage";
inline constexpr const char* kStorePage = "storePage";
inline constexpr const char* kOtherGamePage = "otherGamePage";
inline constexpr const char* kPartnerCampaign = "partnerCampaign";

/// The setting's text; empty when the document, the key or its text is missing.
std::string Get(const char* key);
/// Hands an http(s) or mailto address to the device's opener; false for anything else or when
/// nothing opened it.
bool Open(const std::string& address);
/// Opens the address of the setting; false when it is empty.
bool OpenSetting(const char* key);

} // namespace StudioAddresses
