#include "platform/storage/file_preference_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMarker = ".tmp-";
constexpr std::string_view kCorruptMarker = ".corrupt-";

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

enum class ReadStatus { Read, Missing, Failed };

ReadStatus ReadWholeFile(const fs::path& path, std::string* bytes, std::string* problem) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) return ReadStatus::Missing;
        *problem = "cannot open it: " + ErrnoText(error);
        return ReadStatus::Failed;
    }
    bytes->clear();
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            const int error = errno;
            if (error == EINTR) continue;
            *problem = "cannot read it: " + ErrnoText(error);
            ::close(fd);
            return ReadStatus::Failed;
        }
        bytes->append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return ReadStatus::Read;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

/// Replaces `target` with `bytes` so that at every instant the file is either the old or the new
/// complete text, also across a power cut once this returns. Returns "" or the problem.
std::string WriteFileAtomically(const fs::path& folder, const fs::path& target, const std::string& bytes) {
    // The temporary lives in the same folder (rename is atomic only within one filesystem) and
    // carries the process id, so a leftover one is recognisable and never mistaken for the file.
    const fs::path temp = folder / (target.filename().string() + std::string(kTempMarker) + std::to_string(::getpid()));
    // Raw POSIX writes: no stdio buffer to fflush, so fsync alone puts the bytes on disk.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int error = errno;
    if (fd < 0) return "cannot create " + Quoted(temp) + ": " + ErrnoText(error);
    std::string step;
    if (!WriteAll(fd, bytes)) step = "write";
    else if (::fsync(fd) != 0) step = "sync";
    error = errno;
    if (::close(fd) != 0 && step.empty()) {
        error = errno;
        step = "close";
    }
    if (step.empty() && ::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        return "cannot rename " + Quoted(temp) + " over " + Quoted(target) + ": " + ErrnoText(error);
    }
    if (!step.empty()) {
        ::unlink(temp.c_str());
        return "cannot " + step + " " + Quoted(temp) + ": " + ErrnoText(error);
    }
    // The rename survives a power cut only once the folder entry itself is on disk.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    error = errno;
    if (dir < 0) return "cannot open folder " + Quoted(folder) + " to sync it: " + ErrnoText(error);
    const int synced = ::fsync(dir);
    error = errno;
    ::close(dir);
    // Some filesystems cannot sync a folder (EINVAL); the rename has happened, nothing more to do.
    if (synced != 0 && error != EINVAL) return "cannot sync folder " + Quoted(folder) + ": " + ErrnoText(error);
    return {};
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

} // namespace

FilePreferenceStore::FilePreferenceStore(fs::path folder)
    : folder_(folder.empty() ? fs::path(".") : std::move(folder)) {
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
    const std::string tempPrefix = std::string(kFileName) + std::string(kTempMarker);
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
    switch (ReadWholeFile(file, &bytes, &problem)) {
    case ReadStatus::Missing: return;  // first run: defaults
    case ReadStatus::Failed:
        engine::Log::Warning("preferences: " + Quoted(file) + " " + problem +
                             "; using defaults, the file will be replaced on the next change");
        fileUpToDate_ = false;
        return;
    case ReadStatus::Read: break;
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
    const std::string problem = WriteFileAtomically(folder_, FilePath(), data_.Serialise());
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
