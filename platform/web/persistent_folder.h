#pragma once

#include <functional>
#include <string>

namespace platform {

/// A folder of the browser's virtual file system whose files outlive the tab (kept in IndexedDB).
/// Files are written to memory as usual; Persist copies the changed ones to browser storage.
class PersistentFolder {
public:
    /// Mounts the folder and reads back what an earlier visit stored; `ready(ok)` runs once the
    /// files are there (ok false: storage is unavailable or unreadable and the folder starts empty).
    static void Mount(const std::string& path, std::function<void(bool ok)> ready);
    /// Starts writing the changed files to browser storage; returns at once.
    static void Persist();
};

} // namespace platform
