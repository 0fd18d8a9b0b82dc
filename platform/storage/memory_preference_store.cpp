/*
 * Passes each getter and setter straight to one PreferenceData, without a lock or a change count,
 * so a key that is absent or holds another type reads as 0, 0.0 or an empty string.
 */
#include "platform/storage/memory_preference_store.h"

namespace platform {

int MemoryPreferenceStore::GetInt(const std::string& key) { return data_.GetInt(key); }
void MemoryPreferenceStore::SetInt(const std::string& key, int value) { data_.SetInt(key, value); }
float MemoryPreferenceStore::GetFloat(const std::string& key) { return data_.GetFloat(key); }
void MemoryPreferenceStore::SetFloat(const std::string& key, float value) { data_.SetFloat(key, value); }
std::string MemoryPreferenceStore::GetString(const std::string& key) { return data_.GetString(key); }
void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    data_.SetString(key, value);
}

} // namespace platform
