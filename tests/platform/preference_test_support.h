#pragma once

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "platform/storage/file_preference_store.h"
#include "platform/storage/preference_file_access.h"

namespace platform::testing {

/// A fresh folder under the test temp dir, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "binwhirl-prefs-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Captures warning and error lines for its lifetime.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
            if (level == engine::LogLevel::Error) errors.emplace_back(message);
        });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    engine::Log::Sink previous_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::vector<std::string> FilesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
}

/// The disk, except that while `unreadable` is set an existing preference file fails to open, as
/// it does for another user, after an I/O error or with every descriptor taken.
class UnreadableWhileSet final : public PreferenceFileAccess {
public:
    std::atomic<bool> unreadable{true};

    ReadStatus Read(const std::filesystem::path& file, std::string* bytes, std::string* problem) override {
        std::error_code ec;
        if (unreadable && std::filesystem::exists(file, ec)) {
            *problem = "cannot open it: Permission denied";
            return ReadStatus::Failed;
        }
        return Disk().Read(file, bytes, problem);
    }
    std::string Replace(const std::filesystem::path& target, const std::string& bytes) override {
        return Disk().Replace(target, bytes);
    }
};

/// 500 coins, 7 plays and a best of 321, as a player would have them after a few days.
inline void StoreASave(const std::filesystem::path& folder) {
    FilePreferenceStore store(folder);
    store.SetInt("ownedCoins", 500);
    store.SetInt("NumberOfPlays", 7);
    store.SetInt("maxScoreKey1", 321);
}


} // namespace platform::testing
