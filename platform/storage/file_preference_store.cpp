/*
 * Keeps the values in memory under one mutex and brings the file after them by counted requests. A
 * change or Flush raises requested_, and WriteOnce, on the writer thread or inline when there is
 * none, raises attempted_ to the request number it saw at its start. The counters tell only
 * whether an attempt is still owed; dirty_ and unreadable_ tell whether the file lags behind, so a
 * failed write ends its request and leaves dirty_ set for a later one. Log lines queue up under
 * the lock and go out when the constructor, Set, Flush or the destructor finishes.
 */
#include "platform/storage/file_preference_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

// substr clips to the text's length, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
    return text;
}

} // namespace

FilePreferenceStore::FilePreferenceStore(fs::path folder, PreferenceFileAccess& files)
    : FilePreferenceStore(std::move(folder), Options{&files, kCanWriteBehind, {}}) {}

FilePreferenceStore::FilePreferenceStore(fs::path folder, Options options)
    : folder_(folder.empty() ? fs::path(".") : std::move(folder)),
      files_(options.files ? *options.files : PreferenceFileAccess::Disk()),
      merge_(std::move(options.merge)) {
    // Load finishes before the thread starts, so the writer's first look at the counters already
    // covers a write that Load asked for.
    Load();
    if (options.writeBehind && kCanWriteBehind) writer_ = std::thread([this] { WriterLoop(); });
    Lock lock(mutex_);
    // Load raises requested_ only when it mended values, giving 1 against 0. If the writer has
    // taken that request before this lock, the counters are equal and nothing is left to do.
    if (requested_ > attempted_) {
        if (writer_.joinable()) wake_.notify_one();
        else WriteOnce(lock);
    }
    DrainLog(lock);
}

FilePreferenceStore::~FilePreferenceStore() {
    Flush();
    {
        // The lock is held only to set stop_. The writer needs the mutex to see it and return, so
        // holding it across join would deadlock.
        Lock lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (writer_.joinable()) writer_.join();
    Lock lock(mutex_);
    // Flush has just tried the file once more, so unreadable_ being set here means that this last
    // read failed too.
    if (unreadable_ && !changedMeanwhile_.empty()) {
        Report(Level::Info, "preferences: " + Quoted(FilePath()) + " still cannot be read and is kept as it was; " +
                                std::to_string(changedMeanwhile_.size()) + " values changed in this run are not saved");
    }
    DrainLog(lock);
}

int FilePreferenceStore::GetInt(const std::string& key) {
    Lock lock(mutex_);
    return data_.GetInt(key);
}
float FilePreferenceStore::GetFloat(const std::string& key) {
    Lock lock(mutex_);
    return data_.GetFloat(key);
}
std::string FilePreferenceStore::GetString(const std::string& key) {
    Lock lock(mutex_);
    return data_.GetString(key);
}
// The argument's own type picks the alternative of Value, and with it the section of the file the
// key lands in.
void FilePreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
void FilePreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void FilePreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

PreferenceData FilePreferenceStore::Data() const {
    Lock lock(mutex_);
    return data_;
}

std::uint64_t FilePreferenceStore::Changes() const {
    Lock lock(mutex_);
    return changes_;
}

void FilePreferenceStore::Set(const std::string& key, PreferenceData::Value value) {
    Lock lock(mutex_);
    std::optional<PreferenceData::Value> before;
    // The old value has to be copied before data_.Set overwrites it, and only at the first change:
    // a key going from 5 to 8 to 9 keeps 5 as its `before`.
    const bool firstChangeMeanwhile = unreadable_ && !changedMeanwhile_.contains(key);
    if (firstChangeMeanwhile) {
        if (const PreferenceData::Value* stored = data_.Find(key)) before = *stored;
    }
    if (!data_.Set(key, std::move(value))) return;
    ++changes_;
    dirty_ = true;
    // Recorded only once data_ has really changed. A Set that repeats the current value leaves the
    // key out, and the file's value wins when it can be read.
    if (firstChangeMeanwhile) changedMeanwhile_.emplace(key, std::move(before));
    RequestWrite(lock);
    DrainLog(lock);
}

bool FilePreferenceStore::Flush() {
    Lock lock(mutex_);
    // A failed attempt has already moved attempted_ up, say to 4 of 4, so a fresh request 5 is
    // needed to try again. While a write is under way dirty_ is false, but attempted_ still trails
    // requested_ and the wait below covers it.
    if (dirty_ || unreadable_) ++requested_;
    const std::uint64_t target = requested_;
    if (writer_.joinable()) {
        wake_.notify_one();
        written_.wait(lock, [&] { return attempted_ >= target; });
    } else if (attempted_ < target) {
        WriteOnce(lock);
    }
    // Taken before DrainLog, which lets go of the lock.
    const bool upToDate = !dirty_ && !unreadable_;
    DrainLog(lock);
    return upToDate;
}

void FilePreferenceStore::RequestWrite(Lock& lock) {
    ++requested_;
    if (writer_.joinable()) wake_.notify_one();
    else WriteOnce(lock);
}

void FilePreferenceStore::WriterLoop() {
    Lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || requested_ > attempted_; });
        // Owed work goes before stop_, so a stop never drops a request already made.
        if (requested_ > attempted_) {
            WriteOnce(lock);
        } else if (stop_) {
            return;
        }
    }
}

void FilePreferenceStore::WriteOnce(Lock& lock) {
    // Fixed before the lock is first released. If target is 3 and a change during the disk work
    // makes requested_ 4, attempted_ ends at 3 and the writer goes round again; several changes
    // made in that time share the one next attempt.
    const std::uint64_t target = requested_;
    if (unreadable_) ReadAgain(lock);
    if (!unreadable_ && dirty_) {
        // Written from a copy, so the game goes on changing values while the disk works; whatever
        // changes meanwhile sets dirty_ again and goes into the next write.
        const PreferenceData snapshot = data_;
        // Cleared while the lock is still held: done after the write, it would wipe out the mark
        // of a change made during it.
        dirty_ = false;
        lock.unlock();
        std::error_code ec;
        fs::create_directories(folder_, ec);  // cheap, and recovers if the folder was deleted meanwhile
        const std::string problem = files_.Replace(FilePath(), snapshot.Serialise());
        lock.lock();
        if (problem.empty()) {
            writeFailureLogged_ = false;
        } else {
            dirty_ = true;
            if (!writeFailureLogged_) {
                Report(Level::Error, "preferences: cannot save " + Quoted(FilePath()) + ": " + problem +
                                         " (values are kept in memory; will retry on the next change)");
                writeFailureLogged_ = true;
            }
        }
    }
    // Moves up after a failure as well, or Flush would go on waiting; dirty_ or unreadable_
    // carries the bad news instead.
    attempted_ = std::max(attempted_, target);
    written_.notify_all();
}

void FilePreferenceStore::ReadAgain(Lock& lock) {
    std::string bytes;
    std::string problem;
    lock.unlock();
    const auto status = files_.Read(FilePath(), &bytes, &problem);
    // unreadable_ stayed set during the read, so keys changed in that time are in
    // changedMeanwhile_ too and take part in the merge.
    lock.lock();
    if (status == PreferenceFileAccess::ReadStatus::Failed) return;  // the player was told once
    std::optional<PreferenceData> fromFile;
    if (status == PreferenceFileAccess::ReadStatus::Read) fromFile = TakeFileText(bytes, lock);
    const std::size_t meanwhile = changedMeanwhile_.size();
    if (fromFile) {
        for (const auto& [key, before] : changedMeanwhile_) {
            const PreferenceData::Value* now = data_.Find(key);
            if (!now) continue;
            const PreferenceData::Value* inFile = fromFile->Find(key);
            // With 100 in the file, no value before and 20 now, an empty merge_ stores 20, while a
            // rule sees all three and could answer 120.
            fromFile->Set(key, merge_ ? merge_(key, inFile, before ? &*before : nullptr, *now) : *now);
        }
        data_ = std::move(*fromFile);
        ++changes_;
        Report(Level::Info, "preferences: " + Quoted(FilePath()) + " can be read again; its values are back, with " +
                                std::to_string(meanwhile) + " changed meanwhile");
    }
    // Gone, or set aside as corrupt: what this run holds is all there is.
    unreadable_ = false;
    changedMeanwhile_.clear();
    // With unreadable_ cleared, this makes the calling WriteOnce go on to write within the same
    // attempt.
    dirty_ = true;
}

void FilePreferenceStore::Load() {
    Lock lock(mutex_);
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        Report(Level::Error, "preferences: cannot create folder " + Quoted(folder_) + ": " + ec.message() +
                                 "; changes will not be saved");
        // The message above stands for the write failures that follow, which stay quiet until a
        // write succeeds.
        writeFailureLogged_ = true;
        return;
    }

    // A writer killed between creating and renaming its temporary leaves it behind; it is never
    // the real file, so it is simply dropped.
    const std::string_view fileName = kFileName;
    const std::string_view tempMarker = PreferenceFileAccess::kTempMarker;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The first test must come first: it proves the name is long enough for the second substr,
        // which throws when its start lies past the end.
        if (!StartsWith(name, fileName) || !StartsWith(std::string_view(name).substr(fileName.size()), tempMarker)) {
            continue;
        }
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) {
            Report(Level::Info, "preferences: removed unfinished write " + Quoted(it->path()));
        }
    }

    std::string bytes;
    std::string problem;
    switch (files_.Read(FilePath(), &bytes, &problem)) {
    case PreferenceFileAccess::ReadStatus::Missing: return;  // first run: defaults
    case PreferenceFileAccess::ReadStatus::Failed:
        // It may hold weeks of progress, and the reason may pass (another user's run, a full
        // descriptor table): never write defaults over it.
        Report(Level::Warning, "preferences: " + Quoted(FilePath()) + " " + problem +
                                   "; it is kept as it is and the game runs on defaults until it can be read again");
        unreadable_ = true;
        return;
    case PreferenceFileAccess::ReadStatus::Read: break;
    }
    // A null result leaves data_ empty, and the getters then answer 0, 0.0 and an empty string.
    if (auto fromFile = TakeFileText(bytes, lock)) data_ = std::move(*fromFile);
}

// Shared by Load and ReadAgain. The mutex stays held through the parsing and through SetAside's
// file work, so getters wait for that long.
std::optional<PreferenceData> FilePreferenceStore::TakeFileText(const std::string& bytes, Lock&) {
    if (bytes.size() > PreferenceFileAccess::kMaxFileBytes) {
        // Rewriting it whole at every coin would cost more than the game; set aside, it stays whole.
        SetAside(bytes, /*keepFile=*/false,
                 "is larger than " + std::to_string(PreferenceFileAccess::kMaxFileBytes >> 20) +
                     " MB, far more than the game stores");
        return std::nullopt;
    }
    std::string problem;
    std::vector<std::string> mended;
    std::optional<PreferenceData> parsed = PreferenceData::Parse(bytes, &problem, &mended);
    if (!parsed) {
        SetAside(bytes, /*keepFile=*/false, "is corrupt (" + problem + ")");
        return std::nullopt;
    }
    if (!mended.empty()) {
        SetAside(bytes, /*keepFile=*/true, "had values that could not be kept as they were: " + Joined(mended));
        dirty_ = true;  // the file in place gets the mended values
        // After Load the constructor picks this request up. Under ReadAgain the running WriteOnce
        // has its target already, so it leads to one further attempt.
        ++requested_;
    }
    return parsed;
}

void FilePreferenceStore::SetAside(const std::string& bytes, bool keepFile, const std::string& why) {
    const fs::path file = FilePath();
    std::error_code ec;
    const std::string asidePrefix =
        std::string(kFileName) + std::string(kCorruptMarker) + std::to_string(static_cast<long long>(std::time(nullptr)));
    fs::path aside = folder_ / asidePrefix;
    // Tries the plain name, then -2, -3 and so on up to -999; an error from exists counts as a
    // free name and ends the search.
    for (int n = 2; fs::exists(aside, ec) && n < 1000; ++n) aside = folder_ / (asidePrefix + "-" + std::to_string(n));
    std::string outcome;
    if (keepFile) {
        // The good values stay in place; the copy is for whoever wants to see what was there.
        const std::string problem = files_.Replace(aside, bytes);
        outcome = problem.empty() ? "kept every other value, and a copy of the original at " + Quoted(aside)
                                  : "kept every other value; could not keep a copy of the original: " + problem;
    } else if (std::rename(file.c_str(), aside.c_str()) == 0) {
        outcome = "moved it to " + Quoted(aside) + "; using defaults";
    } else {
        // errno is saved first because building the message may overwrite it.
        const int error = errno;
        outcome = "could not move it to " + Quoted(aside) + " (" + ErrnoText(error) +
                  "), it will be replaced on the next change; using defaults";
        // From Load this sets no request, so the file in place stays until a change or Flush asks
        // for a write.
        dirty_ = true;
    }
    Report(Level::Warning, "preferences: " + Quoted(file) + " " + why + "; " + outcome);
}

void FilePreferenceStore::DrainLog(Lock& lock) {
    if (pendingLog_.empty()) return;
    // The queue is emptied before the lock goes, so the writer can add lines meanwhile; those wait
    // for the next drain.
    const auto lines = std::exchange(pendingLog_, {});
    lock.unlock();
    for (const auto& [level, text] : lines) {
        switch (level) {
        case Level::Info: engine::Log::Info(text); break;
        case Level::Warning: engine::Log::Warning(text); break;
        case Level::Error: engine::Log::Error(text); break;
        }
    }
    lock.lock();
}

// A variable set to nothing counts as unset. With XDG_DATA_HOME=data, which is relative, and
// HOME=/h the result is /h/.local/share/binwhirl.
fs::path FilePreferenceStore::DefaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "binwhirl";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "binwhirl";
    return fs::path(".") / "binwhirl-data";
}

} // namespace platform
