#include "platform/storage/file_preference_store.h"


#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCorruptMarker = ".corrupt-";

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

} // namespace

FilePreferenceStore::FilePreferenceStore(fs::path folder, PreferenceFileAccess& files)
    : folder_(folder.empty() ? fs::path(".") : std::move(folder)), files_(files) {
    Load();
}

int FilePreferenceStore::GetInt(const std::string& key) { return data_.GetInt(key); }
void FilePreferenceStore::SetInt(const std::string& key, int value) { Save(data_.SetInt(key, value)); }
float FilePreferenceStore::GetFloat(const std::string& key) { return data_.GetFloat(key); }
void FilePreferenceStore::SetFloat(const std::string& key, float value) { Save(data_.SetFloat(key, value)); }
std::string FilePreferenceStore::GetString(const std::string& key) { return data_.GetString(key); }
void FilePreferenceStore::SetString(const std::string& key, const std::string& value) {
    Save(data_.SetString(key, value));
}

void FilePreferenceStore::Load() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        engine::Log::Error("preferences: cannot create folder " + Quoted(folder_) + ": " + ec.message() +
                           "; changes will not be saved");
        writeFailureLogged_ = true;
        return;
    }

    // A writer killed between creating and renaming its temporary leaves it behind; it is never
    // the real file, so it is simply dropped.
    const std::string tempPrefix = std::string(kFileName) + PreferenceFileAccess::kTempMarker;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!StartsWith(name, tempPrefix)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) {
            engine::Log::Info("preferences: removed unfinished write " + Quoted(it->path()));
        }
    }

    const fs::path file = FilePath();
    std::string bytes;
    std::string problem;
    switch (files_.Read(file, &bytes, &problem)) {
    case PreferenceFileAccess::ReadStatus::Missing: return;  // first run: defaults
    case PreferenceFileAccess::ReadStatus::Failed:
        engine::Log::Warning("preferences: " + Quoted(file) + " " + problem +
                             "; using defaults, the file will be replaced on the next change");
        fileUpToDate_ = false;
        return;
    case PreferenceFileAccess::ReadStatus::Read: break;
    }

    if (auto parsed = PreferenceData::Parse(bytes, &problem)) {
        data_ = std::move(*parsed);
        return;
    }

    // Keep the bad file for inspection under a name nothing else uses, then start from defaults.
    const std::string asidePrefix =
        std::string(kFileName) + std::string(kCorruptMarker) + std::to_string(static_cast<long long>(std::time(nullptr)));
    fs::path aside = folder_ / asidePrefix;
    for (int n = 2; fs::exists(aside, ec) && n < 1000; ++n) aside = folder_ / (asidePrefix + "-" + std::to_string(n));
    std::string outcome;
    if (::rename(file.c_str(), aside.c_str()) == 0) {
        outcome = "moved it to " + Quoted(aside);
    } else {
        const int error = errno;
        outcome = "could not move it to " + Quoted(aside) + " (" + ErrnoText(error) +
                  "), it will be replaced on the next change";
        fileUpToDate_ = false;
    }
    engine::Log::Warning("preferences: " + Quoted(file) + " is corrupt (" + problem + "); " + outcome +
                         "; using defaults");
}

void FilePreferenceStore::Save(bool changed) {
    if (!changed && fileUpToDate_) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);  // cheap, and recovers if the folder was deleted meanwhile
    const std::string problem = files_.Replace(FilePath(), data_.Serialise());
    if (problem.empty()) {
        fileUpToDate_ = true;
        writeFailureLogged_ = false;
        return;
    }
    fileUpToDate_ = false;
    if (!writeFailureLogged_) {
        engine::Log::Error("preferences: cannot save " + Quoted(FilePath()) + ": " + problem +
                           " (values are kept in memory; will retry on the next change)");
        writeFailureLogged_ = true;
    }
}

fs::path FilePreferenceStore::DefaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "binwhirl";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "binwhirl";
    return fs::path(".") / "binwhirl-data";
}

} // namespace platform
