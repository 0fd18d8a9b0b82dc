/*
 * Fills the about screen's texts when it opens and turns a press on its e-mail button into a
 * mailto address. Start shows the button only if a support address exists, and the press looks
 * that address up again before opening it. The subject and body of the link pass through a
 * two-step escape.
 */
#include "frontend/about_menu.h"

#include "engine/ui/ui_text.h"
#include "frontend/studio_addresses.h"
#include "platform/services/device_services.h"
#include "platform/services/platform_services.h"
#include "services/localization_manager.h"
#include "services/sound_manager.h"

#include <cctype>

void AboutMenu::Start() {
    // The shared start stops the options screen from being drawn. Without this call it would still
    // be drawn underneath.
    InfoScreen::Start();
    platform::DeviceServices* device = platform::PlatformServices::Current().device;
    if (engine::UIText* text = title.get()) text->text = "Binwhirl " + (device ? device->ApplicationVersion() : std::string());
    if (engine::UIText* text = contact.get()) {
        text->text = LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue("contact") : "contact";
    }
    if (engine::GameObject* button = emailButton.get()) {
        button->SetActive(!StudioAddresses::Get(StudioAddresses::kSupportEmail).empty());
    }
}

std::string AboutMenu::MyEscapeURL(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string formEncoded;
    for (char c : text) {
        // A plain char may be negative for bytes above 0x7F, which std::isalnum does not accept
        // and which would index kHex out of range.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '*') {
            formEncoded += c;
        } else if (c == ' ') {
            formEncoded += '+';
        } else {
            formEncoded += '%';
            // High half first: "&" is 0x26 and becomes "%26".
            formEncoded += kHex[u >> 4];
            formEncoded += kHex[u & 0x0F];
        }
    }
    // A real "+" was encoded above, so every "+" left stands for a space.
    std::string escaped;
    for (char c : formEncoded) {
        if (c == '+') {
            escaped += "%20";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string AboutMenu::EmailAddress(const std::string& supportAddress) {
    const std::string subject = MyEscapeURL("");
    const std::string body = MyEscapeURL("");
    return "mailto:" + supportAddress + "?subject=" + subject + "&body=" + body;
}

void AboutMenu::onEmailPressed() {
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    const std::string support = StudioAddresses::Get(StudioAddresses::kSupportEmail);
    if (!support.empty()) StudioAddresses::Open(EmailAddress(support));
}
