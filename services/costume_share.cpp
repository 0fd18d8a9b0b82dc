/*
 * Hands a costume's picture to the share sheet as a file. ShareCostumeImage adds the extension and
 * asks getDataPath for a copy, which is read whole into memory, written to a part file and renamed
 * into place. An empty path stands for each failure along the way and ends the share quietly.
 */
#include "services/costume_share.h"

#include "engine/core/log.h"
#include "platform/services/platform_services.h"
#include "platform/storage/content_store.h"
#include "services/share_hand_over.h"

#include <filesystem>
#include <fstream>
#include <system_error>

void CostumeShare::ShareCostumeImage(engine::Runtime& runtime, const std::string& previewPath) {
    if (previewPath.empty()) return;
    const std::string path = getDataPath(previewPath + ".png");
    if (path.empty()) return;
    HandOverToShareSheet(runtime, path, "");
}

std::string CostumeShare::getDataPath(const std::string& filePath) {
    const auto& services = platform::PlatformServices::Current();
    if (!services.content || services.dataFolder.empty()) return {};
    std::string problem;
    const auto bytes = services.content->Read(filePath, &problem);
    if (!bytes) {
        engine::Log::Info("nothing to share: " + problem);
        return {};
    }
    std::error_code ec;
    // A folder that cannot be made shows up below, when the part file fails to open.
    std::filesystem::create_directories(services.dataFolder, ec);
    // The name is fixed, so each share replaces the last copy and pictures do not pile up.
    const std::filesystem::path target = services.dataFolder / kCopyName;
    // Written beside and renamed over the old copy, so that a sheet still reading the earlier
    // picture never sees half of the new one.
    const std::filesystem::path part = services.dataFolder / (std::string(kCopyName) + ".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        // Flushed before the test, so that an error held back by buffering is seen here and not
        // lost when the stream closes at the end of the block, ahead of the rename.
        out.flush();
        if (!out) {
            engine::Log::Warning(part.string() + ": cannot be written");
            std::filesystem::remove(part, ec);
            return {};
        }
    }
    std::filesystem::rename(part, target, ec);
    if (ec) {
        engine::Log::Warning(target.string() + ": " + ec.message());
        std::filesystem::remove(part, ec);
        return {};
    }
    return target.string();
}
