#pragma once

namespace platform {
class PreferenceStore;
}

/// The device's stored preferences of the running session, reached at the moment of use: the
/// player's state is never copied into memory, so every reader sees the last write.
class StoredPreferences {
public:
    /// Outside a session (a tool, a test that forgot to set one up) the answer is a scratch store
    /// that keeps nothing, with one error line, rather than a null dereference.
    static platform::PreferenceStore& Store();
};
