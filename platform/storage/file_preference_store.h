#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/preference_data.h"
#include "platform/storage/preference_file_access.h"
#include "platform/storage/preference_store.h"

namespace platform {

/// A PreferenceStore kept in `<folder>/preferences.json` (format: PreferenceData::Serialise).
///
/// Every change rewrites the whole file through a temporary file in the same folder (write, fsync,
/// rename over the real file, fsync the folder), so a crash or SIGKILL at any instant leaves either
/// the old or the new complete file. Setting a value a key already holds writes nothing.
///
/// On construction the folder is created if needed and the file read: a missing file means
/// defaults; a file that does not parse is renamed aside to `preferences.json.corrupt-<unix
/// seconds>` (with a `-N` suffix if that name is taken), one warning is logged, and the store
/// starts from defaults. Temporary files left by a killed writer are removed.
///
/// A failed write is logged once (until a write succeeds again); the new value is still served
/// from memory and the next change retries the write. Main thread only; one store per folder.
class FilePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* kFileName = "preferences.json";

    explicit FilePreferenceStore(std::filesystem::path folder, PreferenceFileAccess& files = PreferenceFileAccess::Disk());
    FilePreferenceStore(const FilePreferenceStore&) = delete;
    FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

    int GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key) override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;

    const PreferenceData& Data() const { return data_; }
    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path FilePath() const { return folder_ / kFileName; }

    /// $XDG_DATA_HOME/binwhirl, else $HOME/.local/share/binwhirl, else ./binwhirl-data.
    /// (A relative $XDG_DATA_HOME is ignored, as the XDG spec asks.)
    static std::filesystem::path DefaultFolder();

private:
    void Load();
    void Save(bool changed);

    std::filesystem::path folder_;
    PreferenceFileAccess& files_;
    PreferenceData data_;
    bool fileUpToDate_ = true;     // the file holds data_ (or data_ is defaults and there is no file)
    bool writeFailureLogged_ = false;
};

} // namespace platform
