// The state dump's writer, fed objects and stored strings with hostile names: whatever the names
// hold, what it prints must parse as JSON (bots and bug reports read it).
#include "app/session/game_session.h"
#include "app/session/state_dump.h"
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "platform/services/device_services.h"
#include "platform/storage/file_preference_store.h"
#include "tests/fuzz/fuzz_input.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

app::GameSession& Session() {
    static engine::NullRenderBackend backend(1080, 1920);
    static std::unique_ptr<app::GameSession> session = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "binwhirl-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        app::GameSession::Config config;
        config.dataDir = pattern;
        config.contentDir = BINWHIRL_CONTENT_DIR;
        std::string error;
        auto created = app::GameSession::Create(std::move(config), error);
        if (!created) std::abort();
        created->runtime().SetRenderBackend(&backend);
        created->Boot();
        return created;
    }();
    return *session;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    app::GameSession& session = Session();
    engine::Runtime& rt = session.runtime();
    // Lines of the input become an object's name, its tag, a stored key and a stored string.
    std::vector<std::string> parts(4);
    std::size_t part = 0;
    for (const char c : fuzz::Text(data, size)) {
        if (c == '\n' && part + 1 < parts.size()) {
            ++part;
        } else {
            parts[part] += c;
        }
    }
    engine::GameObject& object = rt.CreateObject(parts[0]);
    object.tag = parts[1];
    session.preferences().SetString(parts[2], parts[3]);
    const std::string text = app::StateText(app::DumpState(session));
    if (!nlohmann::json::accept(text)) std::abort();
    object.Destroy();
    rt.Frame(1.0f / 60.0f); // the destroyed object goes at the end of the frame
    return 0;
}
