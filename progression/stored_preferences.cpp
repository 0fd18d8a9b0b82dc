/*
 * Looks the session's store up on each call instead of holding on to it. Without one, callers
 * share a single static scratch store, and the error is logged only the first time.
 */
#include "progression/stored_preferences.h"

#include "engine/core/log.h"
#include "platform/services/platform_services.h"
#include "platform/storage/memory_preference_store.h"

platform::PreferenceStore& StoredPreferences::Store() {
    if (auto* store = platform::PlatformServices::Current().preferences) return *store;
    static platform::MemoryPreferenceStore scratch;
    static bool warned = false;
    if (!warned) {
        warned = true;
        engine::Log::Error("stored preferences used without a session: nothing will be kept");
    }
    return scratch;
}
