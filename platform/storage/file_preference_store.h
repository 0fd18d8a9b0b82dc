#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/storage/preference_data.h"
#include "platform/storage/preference_file_access.h"
#include "platform/storage/preference_store.h"

namespace platform {

/// A PreferenceStore kept in `<folder>/preferences.json` (format: PreferenceData::Serialise).
///
/// Reads and writes work on memory at once. The file follows behind, on a writer thread of the
/// store's own: changes made while a write is under way are gathered into the next one, and each
/// write goes through a temporary file in the same folder (write, fsync, rename over the real file,
/// fsync the folder), so a crash or SIGKILL at any instant leaves either an older or a newer
/// complete file. Flush waits for the file to hold every change made so far; the owner calls it
/// where the program may be stopped without notice (going to the background) and the destructor
/// calls it on the way out. Setting a value a key already holds writes nothing.
///
/// On construction the folder is created if needed and the file read:
/// - a missing file means defaults;
/// - a file that exists but cannot be read (permissions, an I/O error, too many open files) is
///   never written over: the store runs on defaults, says so once, and tries to read it again at
///   each later write attempt; once it reads, its values come back, combined with the keys changed
///   meanwhile (the merge rule decides how; without one the change made meanwhile wins);
/// - a file with a few bad values keeps every good one, the bad ones mended or dropped
///   (PreferenceData::Parse), one warning names them, and a copy of the original is kept aside as
///   `preferences.json.corrupt-<unix seconds>` (with a `-N` suffix if that name is taken);
/// - a file that does not parse at all is renamed aside under that name, one warning is logged,
///   and the store starts from defaults.
/// Temporary files left by a killed writer are removed.
///
/// A failed write is logged once (until a write succeeds again); the value is still served from
/// memory, and the next change or flush retries it. Used from one thread (the game's); the writer
/// thread is the store's own business. One store per folder.
class FilePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* kFileName = "preferences.json";
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool kCanWriteBehind = false;
#else
    static constexpr bool kCanWriteBehind = true;
#endif

    /// How a key changed while the file could not be read joins the file's value once it can:
    /// `inFile` is the file's value, `before` the value the game started from (each null when the
    /// key was absent), `now` the game's latest value. Called on the writer thread.
    using MergeRule = std::function<PreferenceData::Value(const std::string& key, const PreferenceData::Value* inFile,
                                                          const PreferenceData::Value* before,
                                                          const PreferenceData::Value& now)>;

    struct Options {
        PreferenceFileAccess* files = nullptr;  ///< null: the disk
        /// False writes every change before Set returns: for a browser without threads, whose
        /// files are in memory anyway.
        bool writeBehind = kCanWriteBehind;
        MergeRule merge;  ///< empty: the change made meanwhile wins
    };

    explicit FilePreferenceStore(std::filesystem::path folder, PreferenceFileAccess& files = PreferenceFileAccess::Disk());
    FilePreferenceStore(std::filesystem::path folder, Options options);
    ~FilePreferenceStore() override;
    FilePreferenceStore(const FilePreferenceStore&) = delete;
    FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

    int GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key) override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;

    /// Returns once the file holds every change made before the call, or the write failed; an
    /// unreadable file is tried again first. True when the file is up to date.
    bool Flush();

    /// Every value, as the game sees them now.
    PreferenceData Data() const;
    /// Counts the changes that altered a value: a caller can tell whether a Set changed anything.
    std::uint64_t Changes() const;
    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path FilePath() const { return folder_ / kFileName; }

    /// $XDG_DATA_HOME/binwhirl, else $HOME/.local/share/binwhirl, else ./binwhirl-data.
    /// (A relative $XDG_DATA_HOME is ignored, as the XDG spec asks.)
    static std::filesystem::path DefaultFolder();

private:
    using Lock = std::unique_lock<std::mutex>;

    void Load();
    /// What the file's text holds, mended where it must be; null when it does not parse, after
    /// setting it aside. With the lock held.
    std::optional<PreferenceData> TakeFileText(const std::string& bytes, Lock& lock);
    /// Moves the file aside (or, with keepFile, writes a copy of `bytes` beside it) and says why.
    void SetAside(const std::string& bytes, bool keepFile, const std::string& why);
    void Set(const std::string& key, PreferenceData::Value value);
    void RequestWrite(Lock& lock);
    /// One write attempt of everything requested so far; called with the lock held, returns with it.
    void WriteOnce(Lock& lock);
    void ReadAgain(Lock& lock);
    void WriterLoop();
    enum class Level { Info, Warning, Error };
    /// Queues a log line; with the lock held. DrainLog writes the queue out on the game thread
    /// (the log is not for other threads), letting go of the lock while it does.
    void Report(Level level, std::string text) { pendingLog_.emplace_back(level, std::move(text)); }
    void DrainLog(Lock& lock);

    std::filesystem::path folder_;
    PreferenceFileAccess& files_;
    MergeRule merge_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;     // the writer: something to write, or stop
    std::condition_variable written_;  // Flush: an attempt finished
    PreferenceData data_;
    std::uint64_t changes_ = 0;
    std::uint64_t requested_ = 0;  // write attempts asked for
    std::uint64_t attempted_ = 0;  // the last request an attempt covered
    bool dirty_ = false;           // data_ holds changes the file does not
    bool unreadable_ = false;      // the file exists but could not be read: never write over it
    /// Keys changed while the file was unreadable, with the value each had before.
    std::map<std::string, std::optional<PreferenceData::Value>> changedMeanwhile_;
    bool writeFailureLogged_ = false;
    bool stop_ = false;
    /// Lines for the log, which belongs to the game thread: the writer leaves them here.
    std::vector<std::pair<Level, std::string>> pendingLog_;
    std::thread writer_;
};

} // namespace platform
