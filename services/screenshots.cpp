#include "services/screenshots.h"

#include "engine/core/runtime.h"
#include "platform/services/platform_services.h"

#include <filesystem>
#include <system_error>

void Screenshots::Update() {
    if (!runtime().input().captureKeyPressed()) return;
    const std::filesystem::path folder = platform::PlatformServices::Current().dataFolder;
    if (folder.empty()) return;
    const std::filesystem::path file = folder / kFileName;
    // A capture that cannot be written must not leave the earlier one looking like the new one.
    std::error_code ec;
    std::filesystem::remove(file, ec);
    runtime().RequestScreenCapture(file.string());
}
