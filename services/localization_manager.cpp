/*
 * Loads one language table into a hash map and answers lookups from it. LoadLocalizedText must run
 * before GetLocalizedValue can find anything; until then, and for unknown keys, a lookup returns
 * missingTextString. Awake and OnDestroy claim and release the shared instance pointer through
 * which other code reaches the manager.
 */
#include "services/localization_manager.h"

#include "catalogue/content_document.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/single_instance.h"
#include "services/localization_data.h"

LocalizationManager* LocalizationManager::instance = nullptr;

std::string LocalizationManager::TableFileName(std::string_view languageName) {
    return "localizedText_" + std::string(languageName) + ".json";
}

void LocalizationManager::Awake() {
    engine::ClaimSingleInstance(instance, *this);
}

void LocalizationManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

std::optional<std::string> LocalizationManager::GetJsonDataAndroid(const std::string& fileName) {
    std::optional<std::string> text = ContentDocument::Read(fileName);
    if (text && text->empty()) return std::nullopt;
    return text;
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    std::optional<LocalizationData> data;
    if (const auto text = GetJsonDataAndroid(fileName)) data = LocalizationData::Parse(*text, fileName);
    // A table that cannot be read as a table at all would leave every label saying "not found";
    // English is better than that.
    if (!data && fileName != defaultLocFile) {
        engine::Log::Info("language table " + fileName + " not usable, English is used");
        if (const auto text = GetJsonDataAndroid(defaultLocFile)) data = LocalizationData::Parse(*text, defaultLocFile);
    }
    // Emptied first because emplace below would otherwise keep the previous table's text for a key
    // that both tables have.
    localizedText.clear();
    if (data) {
        localizedText.reserve(data->items.size());
        // emplace keeps an existing entry: the first of two equal keys wins.
        for (auto& item : data->items) localizedText.emplace(std::move(item.key), std::move(item.value));
    }
    // Set even when neither table was usable; the map is then empty and lookups give
    // missingTextString.
    isReady = true;
}

const std::string& LocalizationManager::GetLocalizedValue(std::string_view key) const {
    const auto found = localizedText.find(key);
    return found == localizedText.end() ? missingTextString : found->second;
}
