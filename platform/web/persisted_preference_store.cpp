#include "platform/web/persisted_preference_store.h"

#include "platform/storage/file_preference_store.h"
#include "platform/web/persistent_folder.h"

#include <cstring>
#include <type_traits>

namespace platform {

namespace {
// As the file store decides "changed": floats by their bits, so -0 after 0 is a change.
bool SameValue(const PreferenceData::Value* before, const PreferenceData::Value& wanted) {
    if (!before || before->index() != wanted.index()) return false;
    if (const float* f = std::get_if<float>(before)) {
        const float g = std::get<float>(wanted);
        return std::memcmp(f, &g, sizeof g) == 0;
    }
    return *before == wanted;
}
} // namespace

int PersistedPreferenceStore::GetInt(const std::string& key) { return files_.GetInt(key); }
float PersistedPreferenceStore::GetFloat(const std::string& key) { return files_.GetFloat(key); }
std::string PersistedPreferenceStore::GetString(const std::string& key) { return files_.GetString(key); }

void PersistedPreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PersistedPreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PersistedPreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

template <typename T>
void PersistedPreferenceStore::Set(const std::string& key, const T& value) {
    // The file store writes nothing when the value is already there; then there is nothing to copy
    // either (games set the same value every frame more often than one would think).
    const bool unchanged = SameValue(files_.Data().Find(key), PreferenceData::Value{value});
    if constexpr (std::is_same_v<T, int>) files_.SetInt(key, value);
    if constexpr (std::is_same_v<T, float>) files_.SetFloat(key, value);
    if constexpr (std::is_same_v<T, std::string>) files_.SetString(key, value);
    if (!unchanged) PersistentFolder::Persist();
}

} // namespace platform
