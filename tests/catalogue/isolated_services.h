#pragma once

#include "app/session/content_asset_reader.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/services/device_services.h"
#include "platform/services/platform_services.h"
#include "platform/storage/content_store.h"
#include "platform/storage/memory_preference_store.h"
#include "tests/support/game_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

/// A bare runtime that reads pictures and sounds from a content folder of its own, with in-memory
/// preferences and null device services, installed as the session's services while it lives. For tests that need documents
/// the shipped content does not hold (broken, missing, oversized) without booting the game.
class IsolatedServices {
public:
    IsolatedServices()
        : content_(folder_.path(), [this](std::function<void()> callback) { runtime.Post(std::move(callback)); }),
          assets_(content_) {
        runtime.resources().SetReader(&assets_);
        saved_ = platform::PlatformServices::Current();
        auto& services = platform::PlatformServices::Current();
        services.preferences = &prefs;
        services.content = &content_;
        services.device = &device;
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            logLines.emplace_back(line);
        });
    }
    ~IsolatedServices() {
        engine::Log::SetSink(previousSink_);
        runtime.DestroyAll();
        runtime.resources().SetReader(nullptr);
        platform::PlatformServices::Current() = saved_;
    }
    IsolatedServices(const IsolatedServices&) = delete;
    IsolatedServices& operator=(const IsolatedServices&) = delete;

    void Write(const std::string& relativePath, const std::string& text) {
        const auto path = folder_.path() / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    const std::filesystem::path& root() const { return folder_.path(); }

    void Frame(float seconds = 1.0f / 60.0f) { runtime.Frame(seconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    bool Logged(const std::string& fragment) const {
        for (const auto& line : logLines) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    platform::MemoryPreferenceStore prefs;
    platform::NullDeviceServices device;
    engine::Runtime runtime;
    std::vector<std::string> logLines;

private:
    TemporaryFolder folder_;
    platform::ContentStore content_;
    app::ContentAssetReader assets_;
    platform::PlatformServices saved_;
    engine::Log::Sink previousSink_;
};

} // namespace testsupport
