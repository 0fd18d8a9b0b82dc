#include "platform/storage/preference_file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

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

class DiskAccess final : public PreferenceFileAccess {
public:
    ReadStatus Read(const fs::path& path, std::string* bytes, std::string* problem) override {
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
            if (bytes->size() > kMaxFileBytes) break;
        }
        ::close(fd);
        return ReadStatus::Read;
    }

    std::string Replace(const fs::path& target, const std::string& bytes) override {
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        // The temporary lives in the same folder (rename is atomic only within one filesystem) and
        // carries the process id, so a leftover one is recognisable and never mistaken for the file.
        const fs::path temp = folder / (target.filename().string() + kTempMarker + std::to_string(::getpid()));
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
};

} // namespace

PreferenceFileAccess& PreferenceFileAccess::Disk() {
    static DiskAccess disk;
    return disk;
}

} // namespace platform
