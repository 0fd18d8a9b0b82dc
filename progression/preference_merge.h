#pragma once

#include "platform/storage/preference_data.h"

#include <string>

/// How a value the game changed while its preference file could not be read joins the file's
/// value once the file reads again. The game ran from defaults meanwhile, so a plain "latest wins"
/// would throw away the file's coins for the few earned meanwhile:
/// - amounts earned or counted (the wallet, the score total, the play count) add what was gained
///   meanwhile to the file's amount;
/// - best scores keep the better one;
/// - unlock and once-only flags stay set when either side set them;
/// - choices (sound, level, costume, world, dates, timers) take the latest.
class PreferenceMerge {
public:
    static platform::PreferenceData::Value Combine(const std::string& key, const platform::PreferenceData::Value* inFile,
                                                   const platform::PreferenceData::Value* before,
                                                   const platform::PreferenceData::Value& now);
};
