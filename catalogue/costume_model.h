#pragma once

#include <string>

/// One catalogue record: a costume of the thrower, a world or a power-up, as the content documents
/// describe it. Which fields matter depends on the document the record came from.
class CostumeModel {
public:
    /// The two picture paths of a costume; every other property starts empty, 0 or false.
    CostumeModel(std::string fr1, std::string fr2);

    /// Item number from 1; also the number of the ownership preference ("achievementKey" + id for a
    /// costume, "worldkey" + id for a world, "powerupkey" + id for a power-up) and of an achievement.
    int id = 0;
    /// Text key of the display name.
    std::string name;
    /// Text key of the unlock condition (costumes) or of the effect (power-ups).
    std::string description;
    /// Resource path of the idle picture.
    std::string frame1;
    /// Resource path of the jumping (throwing) picture.
    std::string frame2;
    /// How a costume is earned: "maxScoreKey1".."maxScoreKey4", "maxScoreKey", "daily", "random" or other.
    std::string tag;
    /// Resource path of the preview picture; plus ".png" it names the shareable copy.
    std::string preview;
    /// Daily costumes: the streak length that gives this costume.
    int days = 0;
    /// The thrower's face is drawn in front of the costume.
    bool faceLayerFront = false;
    /// Worlds and power-ups: price in coins.
    int Price = 0;
    /// Worlds: resource path of the play-field background.
    std::string Background;
    /// Worlds: carried from the document; nothing draws it.
    std::string SkyImage;

    bool operator==(const CostumeModel&) const = default;
};
