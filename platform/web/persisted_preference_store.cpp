#include "platform/web/persisted_preference_store.h"

#include "platform/storage/file_preference_store.h"
#include "platform/web/persistent_folder.h"

namespace platform {

int PersistedPreferenceStore::GetInt(const std::string& key) { return files_.GetInt(key); }
float PersistedPreferenceStore::GetFloat(const std::string& key) { return files_.GetFloat(key); }
std::string PersistedPreferenceStore::GetString(const std::string& key) { return files_.GetString(key); }

void PersistedPreferenceStore::SetInt(const std::string& key, int value) {
    const auto before = files_.Changes();
    files_.SetInt(key, value);
    CopyOnIfChanged(before);
}
void PersistedPreferenceStore::SetFloat(const std::string& key, float value) {
    const auto before = files_.Changes();
    files_.SetFloat(key, value);
    CopyOnIfChanged(before);
}
void PersistedPreferenceStore::SetString(const std::string& key, const std::string& value) {
    const auto before = files_.Changes();
    files_.SetString(key, value);
    CopyOnIfChanged(before);
}

void PersistedPreferenceStore::CopyOnIfChanged(std::uint64_t changesBefore) {
    // The file store writes nothing when the value is already there; then there is nothing to copy
    // either (games set the same value every frame more often than one would think).
    if (files_.Changes() == changesBefore) return;
    // The copy takes the file as it is, so it must hold the change first. Without threads the
    // store writes before Set returns and this costs nothing.
    files_.Flush();
    PersistentFolder::Persist();
}

} // namespace platform
