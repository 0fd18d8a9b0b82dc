#pragma once

#include "platform/storage/preference_store.h"

#include <cstdint>

namespace platform {

class FilePreferenceStore;

/// The browser's stored preferences: a FilePreferenceStore in a PersistentFolder, with each change
/// copied on to browser storage as soon as the file is written, as the desktop writes its disk.
class PersistedPreferenceStore final : public PreferenceStore {
public:
    /// The file store must live in a mounted PersistentFolder and outlive this.
    explicit PersistedPreferenceStore(FilePreferenceStore& files) : files_(files) {}

    int GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key) override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;

private:
    void CopyOnIfChanged(std::uint64_t changesBefore);

    FilePreferenceStore& files_;
};

} // namespace platform
