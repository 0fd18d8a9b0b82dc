/*
 * Lines up the three objectives' tags and counts by index, builds level tags such as
 * "objective1_4" for level 4, and records completion.
 */
#include "hud/objective_model.h"

void ObjectiveModel::SetArrayControllers() {
    objectives = {objective1Tag, objective2Tag, objective3Tag};
    counters = {count1, count2, count3};
    const std::string number = std::to_string(level);
    tags = {"objective1_" + number, "objective2_" + number, "objective3_" + number};
}

void ObjectiveModel::SetObjectiveCompleted(int index) {
    // An index outside `completed` changes nothing.
    if (index < 0 || index >= static_cast<int>(completed.size())) return;
    completed[static_cast<std::size_t>(index)] = 1;
    isComplete = completed[0] == 1 && completed[1] == 1 && completed[2] == 1;
}
