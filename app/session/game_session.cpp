#include "app/session/game_session.h"

#include "app/dev/dev_screens.h"
#include "app/game_setup.h"
#include "app/session/content_asset_reader.h"
#include "app/session/settings_document.h"
#include "core/const_vars.h"
#include "engine/core/log.h"
#include "platform/http/null_http_client.h"
#include "platform/services/device_clock.h"
#include "platform/services/device_services.h"
#include "platform/services/platform_services.h"
#include "platform/storage/content_store.h"
#include "platform/storage/file_preference_store.h"
#include "platform/video/headless_video_player.h"
#include "progression/preference_merge.h"
#include "frontend/custom_splash.h"
#include "services/device_language.h"
#include "services/house_video_ad_service.h"
#include "services/local_games_service.h"

#include <nlohmann/json.hpp>

#include <system_error>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace app {

namespace {

/// The time service of the settings document; empty (and a log line) when it cannot be read, which
/// leaves the daily reward without a clock rather than stopping the game.
std::string SettingsTimeService(platform::ContentStore& content) {
    // Filled by whichever step fails, the read or the search for the service in the text; the
    // warning below falls back on a general sentence when neither gave a reason.
    std::string problem;
    if (const auto text = content.Read(SettingsDocument::kFileName, &problem)) {
        if (auto service = SettingsDocument::TimeService(*text, problem)) return std::move(*service);
    }
    engine::Log::Warning((problem.empty() ? std::string(SettingsDocument::kFileName) + ": cannot be read" : problem) +
                         "; the daily reward has no time service");
    return {};
}

} // namespace

// Looks beside the running program first: one at /opt/game/binwhirl gets /opt/game/content if that
// is a folder. The error code overloads keep a failed lookup from throwing, so it falls through to
// the path fixed at build time or, without one, to "content" under the working directory.
std::filesystem::path GameSession::DefaultContentDir() {
#if defined(__linux__)
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto beside = exe.parent_path() / "content";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
#endif
#ifdef BINWHIRL_SOURCE_CONTENT_DIR
    return BINWHIRL_SOURCE_CONTENT_DIR;
#else
    return "content";
#endif
}

std::unique_ptr<GameSession> GameSession::Create(Config config, std::string& error) {
    // The constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<GameSession> session(new GameSession());
    const auto contentDir = config.contentDir.empty() ? DefaultContentDir() : config.contentDir;
    if (std::string problem = platform::ContentStore::FolderProblem(contentDir); !problem.empty()) {
        error = std::move(problem);
        return nullptr;
    }
    engine::Runtime& rt = session->runtime_;
    // The callback holds a reference to the runtime inside the session; that stays valid when the
    // session is handed to the caller, since only the owning pointer moves.
    session->content_ = std::make_unique<platform::ContentStore>(
        contentDir, [&rt](std::function<void()> callback) { rt.Post(std::move(callback)); });
    session->assets_ = std::make_unique<ContentAssetReader>(*session->content_);
    rt.resources().SetReader(session->assets_.get());
    rt.random().Seed(config.seed);
    rt.SetWidestAspect(ConstVars::kWidestScreenAspect);

    const auto dataDir = config.dataDir.empty() ? platform::FilePreferenceStore::DefaultFolder() : config.dataDir;
    platform::FilePreferenceStore::Options storage;
    storage.merge = &PreferenceMerge::Combine;
    session->preferences_ = std::make_unique<platform::FilePreferenceStore>(dataDir, std::move(storage));
    if (config.preferenceLayer) session->preferenceLayer_ = config.preferenceLayer(*session->preferences_);
    session->device_ = config.device ? std::move(config.device) : std::make_unique<platform::NullDeviceServices>();
    session->http_ = config.http ? std::move(config.http) : std::make_unique<platform::NullHttpClient>();
    session->clock_ = config.clock ? std::move(config.clock) : std::make_unique<platform::SystemDeviceClock>();
    session->video_ = config.video ? std::move(config.video)
                                   : std::make_unique<platform::HeadlessVideoPlayerFactory>(*session->content_);
    session->skipIntroduction_ = config.skipIntroduction;
    // Needs device_ already set, as an empty configured language is worked out from the device's
    // language code.
    session->language_ =
        config.language.empty() ? DeviceLanguage::NameFromCode(session->device_->DeviceLanguageCode()) : config.language;

    auto& services = platform::PlatformServices::Current();
    // Must follow the making of the preference layer: gameStore() would otherwise give the bare
    // file, and the game's writes would pass the layer by.
    services.preferences = &session->gameStore();
    services.content = session->content_.get();
    services.device = session->device_.get();
    services.languageName = session->language_;
    services.http = session->http_.get();
    services.clock = session->clock_.get();
    services.video = session->video_.get();
    services.dataFolder = dataDir;
    // The settings document is searched only when no address was configured, so a run given one
    // never logs the warning about a missing time service.
    services.timeServiceUrl =
        config.timeServiceUrl.empty() ? SettingsTimeService(*session->content_) : std::move(config.timeServiceUrl);
    // games_ stays null when another service is already attached, which is how the destructor
    // knows to leave that one alone. videoAds_ below follows the same rule.
    if (!GamesService::IsAttached()) {
        session->games_ = std::make_unique<LocalGamesService>(rt, dataDir);
        GamesService::SetCurrent(session->games_.get());
    }
    // An unreadable document counts as empty text for both readers below instead of ending the
    // start.
    const auto settings = session->content_->Read(SettingsDocument::kFileName);
    GamesServiceIds::FromSettingsDocument(settings ? *settings : "");
    if (!RewardedVideoService::IsAttached()) {
        session->videoAds_ =
            std::make_unique<HouseVideoAdService>(rt, HouseVideoAdService::FromSettingsDocument(settings ? *settings : ""));
        RewardedVideoService::Attach(session->videoAds_.get());
    }
    GameRegistration registration = RegisterGame(rt);
    RegisterDevScreens(rt);
    session->firstScreen_ = std::move(registration.firstScreen);
    session->startScreen_ = std::move(config.startScreen);
    session->requiredDocuments_ = std::move(registration.requiredDocuments);
    return session;
}

GameSession::~GameSession() {
    // Components may still write preferences while the screen is torn down.
    runtime_.DestroyAll();
    if (preferences_) preferences_->Flush();  // null when Create gave up early
    if (games_) GamesService::SetCurrent(nullptr);
    if (videoAds_) RewardedVideoService::Attach(nullptr);
    // The function attached in Boot captures this session, so it has to go before the session
    // does.
    ConstVars::AttachScreen({});
    CustomSplash::endAtOnce = false;
    // Comes after DestroyAll and the flush, since components being torn down may still reach the
    // services through these pointers.
    platform::PlatformServices::Current() = {};
}

void GameSession::Step(float realSeconds) {
    http_->Pump();
    runtime_.Frame(realSeconds);
}

const engine::AssetReader& GameSession::assets() const { return *assets_; }

platform::PreferenceStore& GameSession::gameStore() {
    if (preferenceLayer_) return *preferenceLayer_;
    return *preferences_;
}

// Stops at the first document that fails, so error names one problem even when several exist.
bool GameSession::CheckContent(std::string& error) const {
    for (const std::string& file : requiredDocuments_) {
        std::string problem;
        const auto text = content_->Read(file, &problem);
        if (!text) {
            error = problem.empty() ? file + ": cannot be read" : problem;
            return false;
        }
        // The length test keeps size() - 5 from wrapping round on a short name, where compare
        // would throw. "localizedText_English.json" has 26 characters, so the comparison starts at
        // 21 and finds ".json".
        if (file.size() > 5 && file.compare(file.size() - 5, 5, ".json") == 0) {
            // Checks syntax only, without building the document or throwing; an empty file fails
            // here too.
            if (!nlohmann::json::accept(*text)) {
                error = (content_->Root() / file).string() + ": not valid JSON";
                return false;
            }
        }
    }
    return true;
}

void GameSession::SetApplicationPaused(bool paused) {
    // Components hear of the pause first and may store something as they do (the game pauses its
    // play); the flush comes after them so that it carries that too.
    runtime_.SetApplicationPaused(paused);
    if (paused) preferences_->Flush();
}

bool GameSession::Boot() {
    if (skipIntroduction_) {
        platform::PreferenceStore& store = gameStore();
        // Only a 0 is replaced; another value already stored is kept.
        if (store.GetInt(CustomSplash::kFirstTimeKey) == 0) store.SetInt(CustomSplash::kFirstTimeKey, 1);
        CustomSplash::endAtOnce = true;
    }
    // Attached before the screen loads, as its layout depends on it. The size is read from the
    // runtime at each call, so a later change of size is seen.
    ConstVars::AttachScreen([this] { return ConstVars::ScreenPixels{runtime_.screenWidth(), runtime_.screenHeight()}; });
    return runtime_.LoadScreenNow(startScreen_.empty() ? firstScreen_ : startScreen_);
}

} // namespace app
