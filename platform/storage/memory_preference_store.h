#pragma once

#include "platform/storage/preference_data.h"
#include "platform/storage/preference_store.h"

#include <utility>

namespace platform {

/// A PreferenceStore that keeps values in memory only (tests, and runs that must not touch disk).
class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;
    explicit MemoryPreferenceStore(PreferenceData initial) : data_(std::move(initial)) {}

    int GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key) override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;

    const PreferenceData& Data() const { return data_; }

private:
    PreferenceData data_;
};

} // namespace platform
