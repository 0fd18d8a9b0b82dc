#pragma once

#include "engine/core/component.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

/// The texts the player reads, in the device's language, for the whole run. One instance survives
/// every screen load; a copy made by a later screen removes itself.
class LocalizationManager : public engine::Component {
public:
    /// Lets lookups take any text (a literal, a view) without building a std::string for it.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Table = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

    static LocalizationManager* instance;

    /// Keys compare exactly, case included.
    Table localizedText;
    /// False until a table has been loaded; never goes back.
    bool isReady = false;
    const std::string missingTextString = "Localized text not found";
    const std::string defaultLocFile = "localizedText_English.json";

    /// "localizedText_" + the language's name + ".json", e.g. "localizedText_Spanish.json".
    static std::string TableFileName(std::string_view languageName);

    void Awake() override;
    void OnDestroy() override;

    /// Replaces the table with the named one, or with the English one when the named table is
    /// missing, empty or not a table document at all; then the manager is ready.
    void LoadLocalizedText(const std::string& fileName);
    /// The text for the key, or missingTextString. The reference stays valid until the next load.
    const std::string& GetLocalizedValue(std::string_view key) const;
    bool GetIsReady() const { return isReady; }

private:
    /// The direct read of a table's text; nothing when missing, unreadable or empty.
    static std::optional<std::string> GetJsonDataAndroid(const std::string& fileName);
};
