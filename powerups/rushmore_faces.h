#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

#include <array>
#include <string>
#include <vector>

/// The four carved faces of the first world's monument. During play (and on the menu afterwards)
/// each face now and then takes another expression; the recycle chain greys them.
class RushmoreFaces : public engine::Component {
public:
    /// The faces in the order of the face objects, left to right.
    enum class President { First = 0, Second = 1, Third = 2, Fourth = 3 };
    static constexpr int kFaces = 4;

    /// Objects drawing one face each, and each face's expressions (resource paths).
    std::array<engine::ObjectHandle, kFaces> presidents;
    std::array<std::vector<std::string>, kFaces> faceSprites;
    engine::ObjectHandle smoke;

    /// Seconds between expression changes.
    float initialTime = 2.0f;
    float changeTime = 2.0f;
    /// Once set, nothing stops the changes again.
    bool isChangeEnabled = false;
    /// The smoke has been moved for a long screen; it moves only once.
    bool smokeReposition = false;

    /// World units, whatever the scale the monument is fitted to the screen with.
    static constexpr engine::Vector3 kLongScreenSmokeShift{0.15f, -0.75f, 0.0f};

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void SetRushmoreFaceColor(engine::Color color);
    void HideSmoke(bool hide);
    void AdjusteSmokePositionForLongScreens();

    /// A picture drawn uniformly from the list; empty for an empty list.
    std::string getRandomFaceFromArray(const std::vector<std::string>& faces);
    void changePresidentSpriteFace(engine::GameObject& president, const std::string& face);
    /// Shows the picture with a chance of one in two.
    void binaryChangeFace(engine::GameObject& president, const std::string& face);
    /// One round of expression changes over the four faces.
    void changePresidentFace();

private:
    /// Where the smoke stands in the monument's frame before any shift.
    engine::Vector3 smokeRest_;

    void PlaceSmoke();
};
