#pragma once

#include <string>

namespace platform {

/// Small typed key-value settings (volume, best score, last level...), read and written by the game.
///
/// A key holds one value of one of three types: 32-bit int, 32-bit float or string. Reading an
/// absent key, or a key that holds another type, gives 0, 0.0f or "". Keys are case-sensitive.
/// Writing a key replaces its value (and its type) at once for every later read; whether and when
/// the value reaches a disk is the implementation's business, there is no flush to call.
/// Implementations are used from the main thread only.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(const std::string& key) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

} // namespace platform
