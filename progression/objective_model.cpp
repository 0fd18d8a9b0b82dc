/*
 * Lines up a level's three objectives as parallel arrays and works out completion from their
 * flags. SetArrayControllers must run before SetDoneObjectves, which reads the preference keys
 * built there.
 */
#include "progression/objective_model.h"

#include "platform/storage/preference_store.h"
#include "progression/stored_preferences.h"

namespace {

/// The kind of the timer objective, the one a finished level keeps asking for.
constexpr int kTimerKind = 34;

} // namespace

void ObjectiveModel::SetArrayControllers() {
    objectives = {objective1Tag, objective2Tag, objective3Tag};
    counters = {count1, count2, count3};
    const std::string number = std::to_string(level);
    tags = {"objective1_" + number, "objective2_" + number, "objective3_" + number};
}

void ObjectiveModel::SetObjectiveCompleted(int index) {
    if (index < 0 || index >= static_cast<int>(completed.size())) return;
    completed[static_cast<std::size_t>(index)] = 1;
    isComplete = completed[0] == 1 && completed[1] == 1 && completed[2] == 1;
}

void ObjectiveModel::SetDoneObjectves() {
    platform::PreferenceStore& prefs = StoredPreferences::Store();
    for (std::size_t i = 0; i < completed.size(); ++i) completed[i] = prefs.GetInt(tags[i]);
    completion_ = completed[0] == 1 && completed[1] == 1 && completed[2] == 1;
    // completion_ already holds the finished state, so the attempt's flags can be reset: a
    // finished timer level restarts as {0, 1, 1}, another finished level as {0, 0, 0}.
    if (completion_) completed = objective1Tag == kTimerKind ? std::array<int, 3>{0, 1, 1} : std::array<int, 3>{};
    isComplete = false;
}
