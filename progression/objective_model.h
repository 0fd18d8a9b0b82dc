#pragma once

#include <array>
#include <string>

/// One challenge level: up to three objectives, their targets and the progress of the attempt
/// being played.
class ObjectiveModel {
public:
    int level = 0;
    int prizeId = 0;
    int coinPrize = 0;
    int difficulty = 0;
    std::string objective1;
    int objective1Tag = 0;
    int count1 = 0;
    std::string objective2;
    int objective2Tag = 0;
    int count2 = 0;
    std::string objective3;
    int objective3Tag = 0;
    int count3 = 0;
    std::string icon3;

    /// Kinds, targets and stored progress keys of the three objectives, in objective order.
    std::array<int, 3> objectives{};
    std::array<int, 3> counters{};
    std::array<std::string, 3> tags;
    /// 1 for each objective done in this attempt.
    std::array<int, 3> completed{};
    bool isComplete = false;
    bool isClaimed = false;
    bool isFinished = false;

    /// Fills objectives, counters and tags from the record's fields.
    void SetArrayControllers();
    /// Marks objective i done; the level is complete once all three are.
    void SetObjectiveCompleted(int index);
    /// Takes the stored progress as this attempt's. A level finished before is played again from
    /// scratch, except that a timer level only asks for its timer again.
    void SetDoneObjectves();
    /// All three stored progress keys were 1 when the progress was last taken.
    bool completion() const { return completion_; }

private:
    bool completion_ = false;
};
