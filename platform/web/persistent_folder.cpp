/*
 * Passes mount and save requests to the browser glue, keeping the caller's callback on the heap
 * until the mount answers.
 */
#include "platform/web/persistent_folder.h"

#include "platform/web/browser_glue.h"

#include <memory>
#include <utility>

namespace platform {

namespace {
// Takes over the function Mount allocated and frees it on return, so it may run only once per
// mount.
void MountDone(int ok, void* context) {
    std::unique_ptr<std::function<void(bool)>> ready(static_cast<std::function<void(bool)>*>(context));
    (*ready)(ok != 0);
}
} // namespace

void PersistentFolder::Mount(const std::string& path, std::function<void(bool ok)> ready) {
    auto* context = new std::function<void(bool)>(std::move(ready));
    binwhirl_glue_mount_persistent_folder(path.c_str(), MountDone, context);
}

void PersistentFolder::Persist() { binwhirl_glue_persist_files(); }

} // namespace platform
